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
    /// Whether what the stage shows now covers all of it, as every screen does. Until then the backdrop shows through.
    void SetStageFilled(bool filled);

signals:
    /// A key that no text field took.
    void keyPressed(int key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitStage();
    void PublishPixelRatio();
    void PlaceBackdrop();

    QQuickItem* _stage;
    QQuickItem* _backdrop;
    bool _stageFilled = false;
    TimerHandle _resizeSettled;
};
