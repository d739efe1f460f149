#pragma once

#include "engine/scene/SceneComponent.h"

namespace Tracker::Scripts {

/// Records which control each tap ended on.
class TapListener : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Taps that follow a recorded one within this many seconds are ignored.
    Q_PROPERTY(double tapInterval MEMBER tapInterval)
public:
    /// When on, the controls beneath the topmost one are recorded too.
    static void ChangeToggleDetectMultiLevelUi(bool on) { _isReadMultiLevelElements = on; }

    void ReadTapState() { _isTapRead = true; }

protected:
    void OnStart() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RecordTap(QPointF windowPoint) const;

    static inline bool _isReadMultiLevelElements = false;

    double tapInterval = 0.3;
    bool _isTapRead = true;
};

} // namespace Tracker::Scripts
