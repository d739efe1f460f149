#pragma once

#include "tools/tracker/LogTrackManager.h"

namespace Tracker::Scripts {

/// The button of the panel that asks a tester for their id.
class LoginManager : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(TesterLoginManager)
public:
    Q_INVOKABLE void LogIn(const QString& testerId) {
        if (testerId.isEmpty())
            Log::Warning("User Name is empty");
        else if (LogTrackManager::Instance())
            LogTrackManager::Instance()->SavePlayerId(testerId);
    }
};

} // namespace Tracker::Scripts
