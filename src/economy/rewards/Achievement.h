#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneComponent.h"
#include "services/Service.h"
#include "services/records/AchievementPush.h"

namespace KelvoPlugins {

/// Passes on the achievements that the presence server announces.
class Achievement : public QObject {
    Q_OBJECT
public:
    static Achievement* Events() { return &Service<Achievement>(); }
    static void Init();

signals:
    void onAchievementReceived(const CustomPackages::SocketConnections::Models::SE_AchievementClaimedDto& achievement);
};

} // namespace KelvoPlugins

namespace RewardsController {

/// Logs each achievement. Its rewards come with the next fetch of the inventory.
class AchievementsController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnStart() override {
        using KelvoPlugins::Achievement;
        connect(Achievement::Events(), &Achievement::onAchievementReceived, this,
                [](const auto& achievement) { Log::Info("Achievement Received " + achievement.identifier); });
    }
};

} // namespace RewardsController
