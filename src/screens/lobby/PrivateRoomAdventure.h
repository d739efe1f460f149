#pragma once

#include "board/adventure/AdventureCharacters.h"
#include "engine/scene/SceneObjects.h"
#include "online/invites/FriendInviteSystem.h"
#include "online/rooms/GamePlayServerLoginSystem.h"
#include "screens/lobby/PrivateRoomLobby.h"
#include "screens/menu/UIManager.h"

namespace Networking {

/// Sends the character that the player picks in a private Adventure room.
class OnlineCharacterValidator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void SendCurrentSelectedCharacterNameToServer() {
        const auto* characters = FindComponent<AdventureCharacterManager>();
        if (characters && MultiplayerStatus::IsInRoom())
            SocketHandler::GetInstance()->SendSelectedCharacter(characters->GetCurrentSelectedItemName(0));
    }
};

/// The private room of the Adventure: two players, each with a character in place of a colour.
class PrivateRoomAdventure : public PrivateRoomLobby {
    Q_OBJECT
    QML_ELEMENT
signals:
    /// The room's first record has come, so the server can be told the stored character.
    void roomArrived();

protected:
    void OnStart() override {
        PrivateRoomLobby::OnStart();
        if (const FriendInviteSystem* invites = FriendInviteSystem::ExistingInstance())
            connect(invites, &FriendInviteSystem::AdventurePrivateRoomCreateRequestEvent, this,
                    &PrivateRoomAdventure::CreatePrivateRoom);
    }

    bool Serves(EGameName game) const override { return game == EGameName::SnakeAdventure; }
    int SeatLimit() const override { return 2; }

    void ShowGame(EGameName) override {
        if (UIManager::instance()->currentMainWindowType() != EWindowType::AdventureWindow)
            UIManager::instance()->OnSwitchModeAdventure();
    }

    void Join(const QString& roomName, EGameName) override {
        GamePlayServerLoginSystem::JoinPrivateRoomAdventure(roomName);
    }

    bool ShowChoices(RoomInfo& room) override {
        if (!std::exchange(_hasRoom, true))
            emit roomArrived();
        return room.equippedPawn.size() == 2 && !room.equippedPawn.contains(QString());
    }

    void ClearChoices() override { _hasRoom = false; }

private:
    bool _hasRoom = false;
};

} // namespace Networking
