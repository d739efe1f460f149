#pragma once

#include "engine/scene/SceneComponent.h"

#include <stdexcept>

namespace TelemetryRelated {

/// Throws in its first frame and in every 61st after it, to try out crash reporting.
class CrashReportTester : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnFrame() override {
        if (--updatesBeforeException >= 0)
            return;
        updatesBeforeException = 60;
        throw std::runtime_error("test exception please ignore");
    }

private:
    int updatesBeforeException = 0;
};

} // namespace TelemetryRelated
