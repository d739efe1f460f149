#include "engine/view/GameWindow.h"

#include "engine/view/Viewport.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr QSize designSize(Viewport::width, Viewport::height);

QSize OpeningSize(const QScreen* screen) {
    const QSize preferred = designSize / 2;
    const QSize room = screen->availableSize() * 0.92; // Leaves space for the title bar.
    return preferred.scaled(preferred.boundedTo(room), Qt::KeepAspectRatio);
}

} // namespace

GameWindow::GameWindow() : _stage(new QQuickItem(contentItem())) {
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
}

void GameWindow::PublishPixelRatio() {
    Viewport::Instance()->SetPixelRatio(_stage->scale() * devicePixelRatio());
}
