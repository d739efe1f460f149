/*
 * The setters that announce a change store the static value first and then emit through the one
 * Events() object, so a directly connected slot already reads the new state.
 */
#include "online/MultiplayerStatus.h"

#include "foundation/match/CurrentGame.h"
#include "online/socket/SocketHandler.h"

namespace Networking {

MultiplayerStatus* MultiplayerStatus::Events() {
    static MultiplayerStatus events;
    return &events;
}

void MultiplayerStatus::SetCurrentRoomInfo(std::shared_ptr<RoomInfo> room) {
    if (room)
        CurrentRoomName = room->roomName;
    // Copies the room, which is still tested below, and stores it before LeaveRoom runs. Clearing
    // twice leaves once: the second call finds hadRoom false.
    const bool hadRoom = std::exchange(_currentRoomInfo, room) != nullptr;
    if (SocketHandler* socket = SocketHandler::GetInstance(); socket && hadRoom && !room)
        socket->LeaveRoom();
}

void MultiplayerStatus::SetIsInRoom(bool inRoom) {
    _isInRoom = inRoom;
    if (CurrentGame::IsThisGameScene())
        emit Events()->OnInsideRoom(inRoom);
}

void MultiplayerStatus::SetServerConstant(const Networking::ServerConstant& constants) {
    _serverConstant = constants;
    emit Events()->OnServerConstantUpdated(constants);
}

void MultiplayerStatus::SetIsAutoMoveEnabled(bool enabled) {
    _isAutoMoveEnabled = enabled;
    emit Events()->OnAutoMoveEnabled(enabled);
}

void MultiplayerStatus::ResetMatchFlags() {
    RerollActive = false;
    diceDataSendPending = false;
    // Written directly, not through the setter, so OnAutoMoveEnabled is not emitted here.
    _isAutoMoveEnabled = false;
}

} // namespace Networking
