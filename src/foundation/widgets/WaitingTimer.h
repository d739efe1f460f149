/*
 * Each enabling restarts the countdown; every frame takes off the elapsed time and rewrites the
 * text until nothing is left.
 */
#pragma once

#include "foundation/localisation/LocalizationManager.h"
#include "foundation/widgets/TextWidget.h"

/// Counts down the wait for other players, and stays at 1.
class WaitingTimer : public TextWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double timeRemaining MEMBER timeRemaining)
protected:
    void OnEnable() override {
        _currentTime = timeRemaining;
        SetFrameUpdates(true);
    }

    void OnFrame() override {
        _currentTime = std::clamp(_currentTime - Clock::DeltaTime(), 0.0, timeRemaining);
        Show();
        // Frames stop at zero, and the last text stays until the next enabling.
        SetFrameUpdates(_currentTime > 0);
    }

    void OnDisable() override { _currentTime = timeRemaining; }

private:
    void Show() {
        // Adding 1 before the cut makes 24.98 show 25 and 0 show 1.
        SetText(QStringLiteral("%1 (%2s)")
                    .arg(LocalizationManager::GetCurrentLanguageText("Waiting for other players"))
                    .arg(int(_currentTime + 1) % 60));
    }

    double timeRemaining = 25;
    double _currentTime = 0;
};
