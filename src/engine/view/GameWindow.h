#pragma once

#include "engine/time/Clock.h"

#include <QQuickItem>
#include <QQuickWindow>

/// The portrait window. It keeps the stage, which has the design size, centred and as large as fits.
class GameWindow : public QQuickWindow {
    Q_OBJECT
public:
    GameWindow();

    QQuickItem* Stage() const { return _stage; }

signals:
    /// A key that no text field took.
    void keyPressed(int key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitStage();
    void PublishPixelRatio();

    QQuickItem* _stage;
    QQuickItem* _backdrop;
    TimerHandle _resizeSettled;
};
