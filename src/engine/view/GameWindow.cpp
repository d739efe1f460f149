#include "engine/view/GameWindow.h"

#include "engine/view/Viewport.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QScreen>

namespace {

constexpr QSize designSize(Viewport::width, Viewport::height);

QSize OpeningSize(const QScreen* screen) {
    const QSize preferred = designSize / 2;
    const QSize room = screen->availableSize() * 0.92; // Leaves space for the title bar.
    return preferred.scaled(preferred.boundedTo(room), Qt::KeepAspectRatio);
}

// What shows beside the stage on a window wider or taller than the game: a dusk sky with a sparse lattice of faint
// stars. It is painted once for each window size and is otherwise still.
class Backdrop : public QQuickPaintedItem {
public:
    explicit Backdrop(QQuickItem* parent) : QQuickPaintedItem(parent) {
        setZ(-1);
        setOpaquePainting(true);
    }

    void SetUnit(qreal unit) {
        if (qFuzzyCompare(_unit, unit))
            return;
        _unit = unit;
        update();
    }

    void paint(QPainter* painter) override {
        const QRectF area(0, 0, width(), height());
        QLinearGradient sky(area.topLeft(), area.bottomLeft());
        sky.setColorAt(0, QColor(0x2a, 0x1c, 0x78));
        sky.setColorAt(1, QColor(0x16, 0x0f, 0x3d));
        painter->fillRect(area, sky);

        const qreal step = std::max(12.0, 90 * _unit);
        const qreal dot = std::max(1.0, 5 * _unit);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 22));
        int row = 0;
        for (qreal y = step / 2; y < height(); y += step, ++row)
            for (qreal x = (row % 2 ? step : step / 2); x < width(); x += step)
                painter->drawEllipse(QPointF(x, y), dot, dot);
    }

private:
    qreal _unit = 0.5;
};

} // namespace

GameWindow::GameWindow() : _stage(new QQuickItem(contentItem())) {
    _backdrop = new Backdrop(contentItem());
    _stage->setSize(designSize);
    _stage->setTransformOrigin(QQuickItem::TopLeft);
    _stage->setClip(true);
    setColor(QColor(0x12, 0x0c, 0x2e));
    setMinimumSize(designSize / 6);
    resize(QGuiApplication::platformName() == "offscreen" ? designSize / 2 : OpeningSize(screen()));
    FitStage();
    PublishPixelRatio();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    FitStage();
    // Every picture is drawn anew for a new ratio, which is too slow to do while an edge is being dragged.
    _resizeSettled.Cancel();
    _resizeSettled = Clock::After(0.2, {this, &GameWindow::PublishPixelRatio}, TimeBase::Real);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    QQuickWindow::keyPressEvent(event);
    if ((!event->isAccepted() || activeFocusItem() == contentItem()) && !event->isAutoRepeat())
        emit keyPressed(event->key());
}

void GameWindow::FitStage() {
    const QSizeF fitted = QSizeF(designSize).scaled(size(), Qt::KeepAspectRatio);
    _stage->setScale(fitted.width() / designSize.width());
    _stage->setPosition(QPointF(qRound((width() - fitted.width()) / 2), qRound((height() - fitted.height()) / 2)));
    static_cast<Backdrop*>(_backdrop)->SetUnit(_stage->scale());
    PlaceBackdrop();
}

void GameWindow::SetStageFilled(bool filled) {
    _stageFilled = filled;
    PlaceBackdrop();
}

void GameWindow::PlaceBackdrop() {
    // Behind a filled stage that covers the whole window the backdrop would never show, and its picture, as large as
    // the window, is not kept: an item without a size holds none.
    const QRectF staged(_stage->position(), _stage->size() * _stage->scale());
    const bool hidden = _stageFilled && staged.contains(QRectF(QPointF(), size()));
    _backdrop->setSize(hidden ? QSizeF() : QSizeF(size()));
}

void GameWindow::PublishPixelRatio() {
    Viewport::Instance()->SetPixelRatio(_stage->scale() * devicePixelRatio());
}
