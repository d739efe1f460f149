/*
 * Leads the player from the main menu back into an online match that was stored earlier. The
 * server is asked about the stored room, its answer is written into the match and room settings,
 * and the game's scene is loaded once the room's player data has been fetched. When that scene
 * announces its seats, the match is reconnected and the player is asked whether to go on. Flags
 * carry the resume across the scene change and are used up or cleared on the way, so that a later
 * match is not mistaken for it.
 */
#include "match/online/PreviousOnlineGameChecker.h"

#include "board/setup/GameMaster.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/match/PlayerDataHandler.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/scenes/TransitionUI.h"
#include "match/online/RoomPlayerHandler.h"
#include "online/resume/ReconnectionHandler.h"
#include "online/resume/StoredRoom.h"
#include "online/socket/SocketHandler.h"

namespace Networking {
namespace {

bool IsResumable(const ReconnectInfo& record) {
    const RoomInfo* room = record.room.get();
    // Guards what HandleAnswer builds from the record: a match needs at least 2 players and no
    // more than there are seats.
    return room && record.isPlaying && !room->gameCompleted && IsDefined(room->gameName) && IsDefined(record.color) &&
           room->roomPlayers.size() >= 2 && room->roomPlayers.size() <= PlayerData::seatCount;
}

} // namespace

bool PreviousOnlineGameChecker::IsPreviousOnlineGameSaved() {
    return StoredRoom::Record().has_value();
}

void PreviousOnlineGameChecker::OnCreate() {
    connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, &PreviousOnlineGameChecker::HandleSceneLoaded);
    const SocketHandler* socket = SocketHandler::GetInstance();
    // The check also runs at start and after each scene load; outside the main menu it does
    // nothing.
    connect(socket, &SocketHandler::OnLogInEvent, this, &PreviousOnlineGameChecker::CheckForPreviousGame);
    connect(socket, &SocketHandler::previousRoomFoundEvent, this, &PreviousOnlineGameChecker::HandleAnswer);
}

void PreviousOnlineGameChecker::OnStart() {
    CheckForPreviousGame();
}

void PreviousOnlineGameChecker::CheckForPreviousGame() {
    if (!CurrentGame::IsThisMainMenu())
        return;
    Log::Info(" searching for previous game");
    // The server is asked only if a room is stored, and the record is cleared only if the call
    // returns true. Otherwise it stays for the next login or scene load to try again.
    if (IsPreviousOnlineGameSaved() &&
        SocketHandler::GetInstance()->CheckForPreviousMultiplayerGame(StoredRoom::Name())) {
        loadingPreviousOnlineGame = true;
        StoredRoom::Clear();
    }
}

void PreviousOnlineGameChecker::HandleAnswer(const ReconnectInfo& record) {
    // The player may have left the menu before the answer came. loadingPreviousOnlineGame is not
    // reset here; HandleSceneLoaded clears it when a game scene that is no resume loads.
    if (!CurrentGame::IsThisMainMenu() || !IsResumable(record)) {
        Log::Info("something error on trying to continue previous game");
        return;
    }
    RoomInfo& room = *record.room;
    _gameName = room.gameName;
    _roomName = room.roomName;
    const auto match = std::make_shared<PlayerData>(record.maxPawns, static_cast<int>(room.roomPlayers.size()),
                                                    EGameMode::Online, room.gameName);
    // Only the first local seat gets its colour here. OnlinePlayerDataInitializer fills in the
    // taken seats from the same signal, half a second later.
    match->playerInfos[0].playerColor = record.color;
    PlayerDetailsLoader::SavePlayerDetail(match);

    // The record's room is changed in place and then becomes the current room, so these lists are
    // what the rest of the program sees.
    room.players = room.roomPlayers;
    room.color = record.previousUsedColors;
    MultiplayerStatus::SetCurrentRoomInfo(record.room);
    MultiplayerStatus::MaxPlayerAllowed = record.maxplayers;
    MultiplayerStatus::PlayerColor = record.color;

    Log::Info("previous game found");
    ContinuePreviousGame();
    previousOnlineGameLoadd = true;
}

void PreviousOnlineGameChecker::ContinuePreviousGame() {
    PlayerDataHandler::GetPlayerData()->noOfPawns = _gameName == EGameName::Ludo ? 4 : 2;
    _tryingToloadPreviousGame = true;
    TryLoadingPreviousGame();
}

void PreviousOnlineGameChecker::TryLoadingPreviousGame() {
    // Drops a retry that is still pending, so there is one chain of attempts at a time. It repeats
    // every 2 seconds, without a limit, until the data is there or the player has left the menu or
    // the room.
    CancelInvoke();
    if (!CurrentGame::IsThisMainMenu() || !MultiplayerStatus::CurrentRoomInfo())
        // The player has moved on during the wait.
        _tryingToloadPreviousGame = loadingPreviousOnlineGame = previousOnlineGameLoadd = false;
    else if (RoomPlayerHandler::Instance()->DataFetched())
        SceneLoader::Instance()->LoadScene(static_cast<int>(_gameName));
    else
        Invoke(
            "TryLoadingPreviousGame", [this] { TryLoadingPreviousGame(); }, 2);
}

void PreviousOnlineGameChecker::HandleSceneLoaded(int index) {
    Log::Info(
        QStringLiteral("trying to start previous game is : %1").arg(_tryingToloadPreviousGame ? "True" : "False"));
    disconnect(_askWhenUncovered); // The question belonged to the scene before.
    CheckForPreviousGame();
    const GameMaster* master = GameMaster::GetInstance();
    if (!master)
        return;
    // A game scene is open, so a retry still waiting must not load another one over it.
    CancelInvoke();
    // Done for every game scene, resumed or not, so that this match can be found again later.
    connect(master, &GameMaster::onlineSeatsReady, this, &StoredRoom::SaveCurrentMultiplayerData);
    connect(master, &GameMaster::onlineSeatsAnnounced, this, &PreviousOnlineGameChecker::HandleSeatsAnnounced);

    // Only the scene that a resume loads asks whether to go on: any other game scene is a match of its own, and a
    // question left over from a resume that never got its scene would interrupt it.
    const auto room = MultiplayerStatus::CurrentRoomInfo();
    // The exchange stands first so that the flag is used up even if a later condition fails. The
    // scene, the mode and the room's name must all fit the answer that began the resume.
    const bool resumed = std::exchange(_tryingToloadPreviousGame, false) && index == static_cast<int>(_gameName) &&
                         CurrentGame::IsThisOnlineMode() && room && room->roomName == _roomName;
    if (!resumed) {
        loadingPreviousOnlineGame = previousOnlineGameLoadd = false;
        return;
    }
    // A resumed Ludo scene skips this step, but its flags stay set for HandleSeatsAnnounced as
    // well.
    if (index != Constant::Ludo_Scene) {
        SocketHandler::GetInstance()->InitializeQueueEvents();
        SocketHandler::GetInstance()->JoinReconnectRoom(_gameName);
    }
}

void PreviousOnlineGameChecker::HandleSeatsAnnounced() {
    // Each exchange lets its step happen once per resume, even if the seats are announced again.
    // Reconnecting comes first and does not wait for the player's answer.
    if (std::exchange(loadingPreviousOnlineGame, false)) {
        if (auto* reconnection = FindComponent<ReconnectionHandler>())
            reconnection->ReconnectToRoom();
    }
    if (!std::exchange(previousOnlineGameLoadd, false))
        return;
    // The cover is looked up even if inactive, and may be missing. If it hides the scene, the
    // question waits for it to lift; the connection is kept so that HandleSceneLoaded can drop it
    // when the scene changes first.
    const TransitionUI* cover = FindComponent<TransitionUI>(Inactive::Include);
    if (cover && cover->IsCovering())
        _askWhenUncovered = connect(cover, &TransitionUI::uncovered, this, &PreviousOnlineGameChecker::AskToContinue,
                                    Qt::SingleShotConnection);
    else
        AskToContinue();
}

void PreviousOnlineGameChecker::AskToContinue() {
    Log::Info("previous room info is : " + MultiplayerStatus::CurrentRoomName);
    // Only leaving needs a callback: the match has already been reconnected behind the question,
    // so going on takes no further step.
    const auto leave = [] {
        SceneLoader::Instance()->LoadScene(Constant::MAIN_MENU_SCENE);
        SocketHandler::GetInstance()->LeaveRoom();
    };
    DialougeManager::ShowAlertDialog("Online Game Found", "Do you wish to continue the last game?", true, true,
                                     {this, leave});
}

} // namespace Networking
