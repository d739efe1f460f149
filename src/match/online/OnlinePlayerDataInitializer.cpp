/*
 * Turns the server's room record into the local match configuration: which seats are taken, and
 * each player's id, colour and items. A game start waits a second, fills the configuration and
 * opens the game's scene once the matchmaking display has had its time. A resumed room is filled
 * in much the same way but loads no scene here, since PreviousOnlineGameChecker does that.
 */
#include "match/online/OnlinePlayerDataInitializer.h"

#include "foundation/match/PlayerDataHandler.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/timing/GameWait.h"
#include "match/online/DiceReroll.h"
#include "match/online/NetworkIndexProvider.h"
#include "online/MultiplayerStatus.h"
#include "online/ProfileInfoHolder.h"
#include "online/socket/SocketHandler.h"

namespace {

constexpr int seats = PlayerData::seatCount;
constexpr double matchmakingShowTime = 4;

PlayerInfo& SeatOf(int serverSeat) {
    const int seat = NetworkIndexProvider::GetInstance()->GetModifiedTurnIndex(serverSeat);
    return PlayerDataHandler::GetPlayerData()->playerInfos.at(seat);
}

void OpenSeats(const RoomInfo& room) {
    PlayerData& match = *PlayerDataHandler::GetPlayerData();
    match.gameMode = EGameMode::Online;
    match.gameName = room.gameName;
    for (int seat = 0; seat < seats; ++seat)
        match.playerInfos.at(seat).playerType =
            seat < room.roomPlayers.size() ? EPlayerType::Human : EPlayerType::Empty;
}

// Everyone keeps the colour that they asked for, yet all see the same distances between the corners.
void SpreadLudoColors(int players) {
    const int own = NetworkIndexProvider::GetInstance()->GetMyNetworkIndex();
    // The clamp keeps an undefined colour from upsetting the arithmetic below. With 4 seats, 4
    // players, own server seat 1 and own colour 2, server seats 0 to 3 get colours 1, 2, 3 and 0.
    // With 2 players the other one lands two colours away.
    const int ownColor = std::clamp(static_cast<int>(SeatOf(own).playerColor), 0, seats - 1);
    const int step = players == 2 ? 2 : 1;
    for (int serverSeat = 0; serverSeat < players; ++serverSeat)
        SeatOf(serverSeat).playerColor = EPlayerColor((ownColor + (serverSeat - own) * step + seats) % seats);
}

void SeatPlayers(const RoomInfo& room) {
    const int players = static_cast<int>(room.roomPlayers.size());
    for (int serverSeat = 0; serverSeat < players; ++serverSeat) {
        PlayerInfo& seat = SeatOf(serverSeat);
        // The id doubles as the name. OnlineLudoTurnHandler later finds a seat by this playerId.
        seat.playerName = seat.playerId = room.roomPlayers[serverSeat];
        // The colour list may be shorter than the player list; a seat beyond its end keeps the
        // colour it had.
        if (serverSeat < std::ssize(room.roomColors))
            seat.playerColor = room.roomColors[serverSeat];
    }
    if (room.isPublic && room.gameName == EGameName::Ludo)
        SpreadLudoColors(players);
}

void HandOutItems(const RoomInfo& room) {
    for (int serverSeat = 0; serverSeat < room.roomPlayers.size(); ++serverSeat) {
        SeatOf(serverSeat).InventoryID = {room.equippedPawn.value(serverSeat), room.equippedDice.value(serverSeat),
                                          room.equippedFrame.value(serverSeat)};
    }
}

bool IsCurrentRoom(const RoomInfo& room) {
    const auto current = MultiplayerStatus::CurrentRoomInfo();
    return current && current->roomName == room.roomName;
}

} // namespace

void OnlinePlayerDataInitializer::OnStart() {
    const SocketHandler* socket = SocketHandler::GetInstance();
    if (!socket)
        return;
    connect(socket, &SocketHandler::gameStartEvent, this, [this](const RoomInfo& room) {
        GameWait::Wait(
            this, "StartGame", [this, room] { StartGame(room); }, 1);
    });
    connect(socket, &SocketHandler::gameStartEvent, this, &DiceReroll::ResetRerollCount);
    connect(socket, &SocketHandler::previousRoomFoundEvent, this, &OnlinePlayerDataInitializer::ResumeGame);
}

void OnlinePlayerDataInitializer::StartGame(const RoomInfo& room) {
    if (!IsCurrentRoom(room))
        return;
    OpenSeats(room);
    SeatPlayers(room);
    HandOutItems(room);
    // Asks for the room again because the player may have left or changed rooms during the wait.
    // The lambda holds its own copy of the record, which outlives the signal's argument.
    const auto openScene = [room] {
        if (IsCurrentRoom(room))
            SceneLoader::Instance()->LoadScene(static_cast<int>(room.gameName));
    };
    GameWait::SimpleWait(this, openScene, matchmakingShowTime);
}

void OnlinePlayerDataInitializer::ResumeGame(const Networking::ReconnectInfo& record) {
    const auto room = record.room;
    if (!room || room->roomPlayers.isEmpty() || room->roomPlayers.size() > seats || !IsDefined(room->gameName))
        return;
    OpenSeats(*room);
    if (!room->roomPlayers.contains(ProfileInfoHolder::GetPlayerId()))
        return;
    // Names, ids and colours follow half a second later, while the items are set at once. The two
    // write different fields, so neither relies on the other's order.
    GameWait::Wait(
        this, "SeatPlayers", [room] { SeatPlayers(*room); }, 0.5);
    HandOutItems(*room);
}
