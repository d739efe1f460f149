#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneManager.h"
#include "foundation/match/PlayerDataHandler.h"

/// The main menu's door to the match configuration. It keeps the record that it first took, also when the holder's is
/// replaced, and the record stays readable after the menu is gone.
class PlayerDetailsManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Null outside the main menu.
    static PlayerDetailsManager* instance() { return _instance; }

    static std::shared_ptr<::PlayerData> PlayerData() {
        // A record taken under a scene manager that has gone belonged to an earlier engine.
        if (!_playerData || !_takenUnder)
            SetPlayerData(PlayerDataHandler::GetPlayerData());
        return _playerData;
    }

    static void SetPlayerData(std::shared_ptr<::PlayerData> data) {
        _playerData = std::move(data);
        _takenUnder = SceneManager::Events();
    }

protected:
    void OnCreate() override {
        if (_instance)
            return;
        _instance = this;
        _playerData = nullptr;
    }

private:
    static inline QPointer<PlayerDetailsManager> _instance;
    static inline std::shared_ptr<::PlayerData> _playerData;
    static inline QPointer<QObject> _takenUnder;
};
