/*
 * Reads the level and progress from the player's Classic statistics at the start and after each
 * profile update. Both fields are written before their shared signal goes out, so that bindings
 * read a matching pair.
 */
#pragma once

#include "engine/scene/SceneComponent.h"
#include "services/profile/LevelStats.h"
#include "services/profile/Profile.h"

/// The player's own level, kept current; 0 while it is unknown.
class LevelUIUpdater : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level MEMBER _level NOTIFY changed)
    Q_PROPERTY(double progress MEMBER _progress NOTIFY changed)
signals:
    void changed();

protected:
    void OnStart() override {
        using KelvoPlugins::Profile;
        connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this, &LevelUIUpdater::UpdateLevel);
        // The profile may have arrived before the connection was made.
        if (Profile::GetMyProfileData())
            UpdateLevel();
    }

private:
    void UpdateLevel() {
        using namespace KelvoPlugins;
        const auto stats = LevelStats::GetLevelStats(Profile::GetMyStatsForGamemode("Classic"));
        _level = stats.currentLevel;
        _progress = stats.levelProgress;
        emit changed();
    }

    int _level = 0;
    double _progress = 0;
};
