#pragma once

#include "engine/scene/SceneComponent.h"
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
        if (!_playerData)
            _playerData = PlayerDataHandler::GetPlayerData();
        return _playerData;
    }

    static void SetPlayerData(std::shared_ptr<::PlayerData> data) { _playerData = std::move(data); }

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
};
