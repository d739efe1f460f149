#include "engine/Engine.h"
#include "support/TestScene.h"

#include <QQuickWindow>

namespace {

QImage Grab() {
    return Engine::Instance()->Window().grabWindow();
}

// Where the straight parts of a rounded rectangle meet its corners, in window pixels: a line across each end of the
// item, half a radius in from its edge and reaching into both corners. Lines across the item go first.
QList<std::pair<QPoint, QPoint>> CornerLines(const QQuickItem* item) {
    const qreal r = item->property("radius").toReal();
    const qreal w = item->width();
    const qreal h = item->height();
    const auto at = [item](qreal x, qreal y) { return item->mapToScene({x, y}).toPoint(); };
    return {{at(0.6 * r, 0.5 * r), at(w - 0.6 * r, 0.5 * r)},
            {at(0.6 * r, h - 0.5 * r), at(w - 0.6 * r, h - 0.5 * r)},
            {at(0.5 * r, 0.6 * r), at(0.5 * r, h - 0.6 * r)},
            {at(w - 0.5 * r, 0.6 * r), at(w - 0.5 * r, h - 0.6 * r)}};
}

int Difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The pixels of the line from `from` to `to` (along one axis) that differ from `from` by more than a shade.
QStringList Seams(const QImage& image, QPoint from, QPoint to) {
    QStringList seams;
    const QPoint step = from.y() == to.y() ? QPoint(1, 0) : QPoint(0, 1);
    const QRgb expected = image.pixel(from);
    for (QPoint at = from; at != to + step; at += step) {
        if (Difference(image.pixel(at), expected) > 6)
            seams.append(QString("%1,%2").arg(at.x()).arg(at.y()));
    }
    return seams;
}

} // namespace

TEST(RoundRect, IsOnePieceInsideAtEveryScale) {
    struct Look {
        const char* name;
        QByteArray qml;
        bool uniform; // False where the fill changes from top to bottom.
    };
    const Look looks[] = {
        {"plain", "color: 'white'", true},
        {"bordered", "color: '#fff6dc'; border.width: 8; border.color: '#3fb950'", true},
        {"shaded",
         "gradient: Gradient { GradientStop { position: 0; color: '#ffd36b' } "
         "GradientStop { position: 1; color: '#f08a12' } }",
         false},
    };
    const QSize sizes[] = {{768, 1024}, {600, 1000}, {700, 1100}, {540, 960}};
    // Tiles of several sizes at uneven places, so that their edges fall at all sorts of fractions of a pixel.
    const int tiles = 12;
    for (const Look& look : looks) {
        LoadTestScene("Item { Repeater { model: " + QByteArray::number(tiles) +
                      "; RoundRect { required property int index; objectName: 'tile_' + index; "
                      "x: 20 + (index % 4) * 263.3 + index * 3.7; y: 40 + Math.floor(index / 4) * 310.9 + index * 5.3; "
                      "width: 180 + index * 4.9; height: 132 + index * 7.1; radius: 36; " +
                      look.qml + " } } }");
        for (const QSize size : sizes) {
            Screen::Resize(size);
            // The first frame paints each shape in place, the next copies the picture kept of it: both alike.
            const QImage image = Grab();
            for (int tile = 0; tile < tiles; ++tile)
                Named(QString("tile_%1").arg(tile))->update();
            const QImage again = Grab();
            for (int tile = 0; tile < tiles; ++tile) {
                SCOPED_TRACE(QString("%1 tile %2 at %3 x %4")
                                 .arg(look.name)
                                 .arg(tile)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .toStdString());
                const auto lines = CornerLines(Named(QString("tile_%1").arg(tile)));
                for (int line = 0; line < (look.uniform ? 4 : 2); ++line) {
                    EXPECT_THAT(Seams(image, lines[line].first, lines[line].second), testing::IsEmpty()) << line;
                    EXPECT_THAT(Seams(again, lines[line].first, lines[line].second), testing::IsEmpty()) << line;
                }
            }
            int differing = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    differing += Difference(image.pixel(x, y), again.pixel(x, y)) > 2;
            EXPECT_EQ(differing, 0) << look.name << " at " << size.width() << " x " << size.height();
        }
    }
}

TEST(RoundRect, RepaintsWhenItsColourOrCornersChange) {
    LoadTestScene("Item { RoundRect { objectName: 'slab'; x: 100; y: 100; width: 300; height: 150; radius: 40; "
                  "color: 'white' } }");
    Screen::Resize({768, 1024});
    QQuickItem* slab = Named("slab");
    // Each look asks for a frame, which paints the shape again although nothing about it changed.
    const auto middle = [&] {
        slab->update();
        return QColor(Grab().pixel(slab->mapToScene({slab->width() / 2, slab->height() / 2}).toPoint()));
    };
    EXPECT_EQ(middle(), QColor("white"));
    EXPECT_EQ(middle(), QColor("white")); // Now copied from the picture kept of it.

    // A kept picture follows the shape when it moves, by whole pixels or by a fraction.
    for (const qreal x : {300.0, 140.4}) {
        slab->setX(x);
        EXPECT_EQ(middle(), QColor("white")) << x;
        EXPECT_EQ(middle(), QColor("white")) << x;
        const QImage image = Grab();
        const QPoint right = slab->mapToScene({slab->width() + 2, slab->height() / 2}).toPoint();
        EXPECT_NE(QColor(image.pixel(right)), QColor("white")) << x;
    }

    slab->setProperty("color", QColor("#3fb950"));
    EXPECT_EQ(middle(), QColor("#3fb950"));
    EXPECT_EQ(middle(), QColor("#3fb950"));
    slab->setProperty("radius", 0);
    slab->setProperty("color", QColor("#2a6fdb"));
    EXPECT_EQ(middle(), QColor("#2a6fdb"));
    slab->setProperty("radius", 30);
    slab->setProperty("color", QColor("#e5484d"));
    EXPECT_EQ(middle(), QColor("#e5484d"));
}
