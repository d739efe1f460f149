/*
 * Fits the general private lobby to Adventure rooms and sends the picked character to the server.
 * PrivateRoomLobby drives the room class through its overrides: Serves filters the events,
 * ShowGame and Join enter the room, and ShowChoices judges each record. The validator works beside
 * it and shares no state with it beyond the socket and MultiplayerStatus.
 */
#pragma once

#include "board/adventure/AdventureCharacters.h"
#include "engine/scene/IEventRegistrationHandler.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "online/invites/FriendInviteSystem.h"
#include "online/rooms/GamePlayServerLoginSystem.h"
#include "screens/lobby/PrivateRoomLobby.h"
#include "screens/menu/UIManager.h"

namespace Networking {

/// Sends the character that the player picks in a private Adventure room.
class OnlineCharacterValidator : public SceneComponent, public IEventRegistrationHandler {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void SendCurrentSelectedCharacterNameToServer() {
        const auto* characters = FindComponent<AdventureCharacterManager>();
        // Without a room there is nobody to tell, so a pick made outside one is not sent.
        if (characters && MultiplayerStatus::IsInRoom())
            SocketHandler::GetInstance()->SendSelectedCharacter(characters->GetCurrentSelectedItemName(0));
    }

    void RegisterEvents() override {
        // The lobby reads the characters from the room records.
        if (_socketHandler)
            connect(_socketHandler, &SocketHandler::OnRoomUpdateEvent, this, &OnlineCharacterValidator::OnRoomUpdated,
                    Qt::UniqueConnection);
    }

    void UnRegisterEvents() override {
        if (_socketHandler)
            disconnect(_socketHandler, &SocketHandler::OnRoomUpdateEvent, this, &OnlineCharacterValidator::OnRoomUpdated);
    }

protected:
    void OnCreate() override {
        _socketHandler = SocketHandler::GetInstance();
        RegisterEvents();
    }
    void OnDestroy() override { UnRegisterEvents(); }

private:
    void OnRoomUpdated() { Log::Info("not using adventure character selection now"); }

    QPointer<SocketHandler> _socketHandler;
};

/// The private room of the Adventure: two players, each with a character in place of a colour.
class PrivateRoomAdventure : public PrivateRoomLobby {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The server could not make the room.
    void ShowErrorMessage() {
        Log::Info("Could no create room !!");
        TelemetryInit::CrashLog("could not create room");
        DialougeManager::ShowAlertDialog("Error", "Room error", true, false);
    }

signals:
    /// The room's first record has come, so the server can be told the stored character.
    void roomArrived();

protected:
    void OnStart() override {
        // The base connects the lobby to the room events. Without it no record would reach
        // ShowChoices.
        PrivateRoomLobby::OnStart();
        if (const FriendInviteSystem* invites = FriendInviteSystem::ExistingInstance())
            connect(invites, &FriendInviteSystem::AdventurePrivateRoomCreateRequestEvent, this,
                    &PrivateRoomAdventure::CreatePrivateRoom);
        if (const SocketHandler* socket = SocketHandler::GetInstance())
            connect(socket, &SocketHandler::errorRoomEvent, this, &PrivateRoomAdventure::ShowErrorMessage);
    }

    bool Serves(EGameName game) const override { return game == EGameName::SnakeAdventure; }
    int SeatLimit() const override { return 2; }

    void ShowGame(EGameName) override {
        // The mode is switched only from another window, so a link that arrives in the Adventure
        // window leaves it as it is.
        if (UIManager::instance()->currentMainWindowType() != EWindowType::AdventureWindow)
            UIManager::instance()->OnSwitchModeAdventure();
    }

    void Join(const QString& roomName, EGameName) override {
        GamePlayServerLoginSystem::JoinPrivateRoomAdventure(roomName);
    }

    // The result decides whether the host may start. Two names such as "a" and "b" give true; "a"
    // and an empty name, or a single name, give false.
    bool ShowChoices(RoomInfo& room) override {
        // The exchange returns the old flag, so roomArrived goes out with the first record and not
        // with the later ones.
        if (!std::exchange(_hasRoom, true))
            emit roomArrived();
        return room.equippedPawn.size() == 2 && !room.equippedPawn.contains(QString());
    }

    // OpenCreateLobby calls this for each lobby it opens, so the first record of the next room
    // emits roomArrived again.
    void ClearChoices() override { _hasRoom = false; }

private:
    bool _hasRoom = false;
};

} // namespace Networking
