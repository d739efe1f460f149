/*
 * Turns the chosen configuration into a running match. OnCreate copies the configuration and,
 * offline, swaps in a saved match if there is one. OnStart then validates and arranges the seats,
 * spawns one object for each of them and announces the result. An exception on that path is logged
 * and quits the game. The seats point into the same match data, so it must be arranged before they
 * are spawned.
 */
#include "board/setup/GameMaster.h"

#include "board/adventure/SelectionHandler.h"
#include "board/boards/GameBoard.h"
#include "board/saves/GameStateSaver.h"
#include "board/saves/GameWinLoseInfo.h"
#include "board/saves/LocalWinLoseData.h"
#include "board/saves/OnBoardingChecker.h"
#include "board/saves/PlayerAddRemoveSystem.h"
#include "board/seats/PositionProviders.h"
#include "board/setup/PlayerProvider.h"
#include "board/setup/SeatArrangement.h"
#include "engine/world/WorldCamera.h"
#include "foundation/Constant.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/PlayerDataHandler.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/telemetry/CrashLog.h"

GameMaster* GameMaster::GetInstance() {
    return FindInstance<GameMaster>();
}

void GameMaster::OnCreate() {
    TelemetryInit::CrashLog("Game master initialized");
    TelemetryInit::CrashLog("Trying to load chosen data");
    // Works on a copy. Offline it is handed back through SetPlayerData; online the changes made
    // here stay in this object.
    _playerData = std::make_shared<PlayerData>(*PlayerDataHandler::GetPlayerData());
    if (_playerData->playerInfos.size() != seatCount)
        return; // OnStart sends the player back to the menu.
    TelemetryInit::AnalyticsLog("ColorPicked", Constant::Color, EnumName(_playerData->playerInfos[0].playerColor));
    Log::Info("Loaded Player Data before modifying is : " + Json::Write(_playerData));
    if (!CurrentGame::IsThisOnlineMode())
        LoadOfflineMatch();
}

// Prepares a new match first, then lets a save for the same mode and game replace it entirely.
// Progress and win or loss records are reset just for a new match, so a resumed one keeps its own.
void GameMaster::LoadOfflineMatch() {
    for (PlayerInfo& seat : _playerData->playerInfos)
        seat.InventoryID = EquippedIds::Current();
    // Stable, so seats that compare equal keep their order.
    std::stable_sort(_playerData->playerInfos.begin(), _playerData->playerInfos.end());

    if (GameStateSaver::IsSavePresent(_playerData->gameMode, _playerData->gameName)) {
        _playerData = GameStateSaver::LoadPlayerData(_playerData->gameMode, _playerData->gameName);
        PlayerDataHandler::SetPlayerData(_playerData);
        TelemetryInit::CrashLog("save file found");
    } else {
        GameWinLoseInfo::ResetProgress();
        LocalWinLoseData::Data().NotifyGameStarted();
    }
}

void GameMaster::OnStart() {
    // While this flag is set, OnDestroy discards the classic saves.
    _isOnboardingGame = OnBoardingChecker::Instance()->Data().firstGame;
    // A seat taken or given up reloads the scene to carry on from the save that holds the change: keep it.
    if (const auto* seats = FindComponent<PlayerAddRemoveSystem>(Inactive::Include)) {
        const auto carryOn = [this] { _isOnboardingGame = false; };
        connect(seats, &PlayerAddRemoveSystem::PlayerAddedEvent, this, carryOn);
        connect(seats, &PlayerAddRemoveSystem::PlayerRemovedEvent, this, carryOn);
    }
    try {
        ArrangeSeats();
        SpawnAllPlayers();
    } catch (const std::exception& failure) {
        QuitAfter(failure);
    }
}

// Leaves no classic save behind after the first game, in either offline mode, unless a seat change
// has cleared the flag.
void GameMaster::OnDestroy() {
    if (!_isOnboardingGame)
        return;
    GameStateSaver::ClearSave(EGameMode::Cpu, EGameName::SnakeClassic);
    GameStateSaver::ClearSave(EGameMode::Local, EGameName::SnakeClassic);
}

void GameMaster::QuitAfter(const std::exception& failure) {
    TelemetryInit::CrashExceptionLog(failure);
    CrashLog::SetKeyValueLog(
        "GameInitialization",
        QStringLiteral("Game initialization exception , could not fully load game and exception is %1")
            .arg(failure.what()));
    Log::Error(QStringLiteral("opps , error occured when loading scene \n %1").arg(failure.what()));
    SceneLoader::Instance()->QuitGame();
}

void GameMaster::ArrangeSeats() {
    PlayerData& match = *_playerData;
    // Checks the size first, because later steps index the seats up to seatCount. The save is
    // cleared before throwing, or the same unusable match would be loaded again next time.
    if (match.playerInfos.size() != seatCount || SeatArrangement::CountPlayers(match) == 0) {
        GameStateSaver::ClearSave(match.gameMode, match.gameName);
        throw std::runtime_error("exception occured when trying to count player , may be player is empty");
    }
    SeatArrangement::FixDuplicateColors(match);
    // Computer players are seated in a new match; a saved one already holds its seats.
    if (match.gameMode == EGameMode::Cpu && !GameStateSaver::IsSavePresent(match.gameMode, match.gameName))
        SeatArrangement::SeatComputerPlayers(match);
    if (match.gameName == EGameName::Ludo)
        SeatArrangement::ReArrangeColorForLudoGame(match);
}

void GameMaster::SpawnAllPlayers() {
    if (CurrentGame::IsThisOnlineMode())
        _playerData->noOfPawns = _playerData->gameName == EGameName::Ludo ? 4 : 2;
    else
        PlayerDataHandler::SetPlayerData(_playerData);
    TelemetryInit::CrashLog("try initializing all players");
    Log::Info(Json::Write(_playerData));

    // Counted before spawning, since the board's rotations and the pawns' setup need the total.
    _totalPlayer = SeatArrangement::CountPlayers(*_playerData);
    PlayerList players;
    // Two counters run here: turnIndex covers all seats, seated just the occupied ones. If seats 0
    // and 2 are occupied, the calls get (0, 0), (1, 1), (2, 1) and (3, 2), so the board places the
    // players without gaps.
    for (int turnIndex = 0, seated = 0; turnIndex < seatCount; ++turnIndex) {
        players.append(SpawnPlayer(turnIndex, seated));
        seated += players.last()->IsSeated();
    }
    // Assigned after the last seat, so a failure on the way leaves the public list empty rather
    // than half filled.
    _allPlayers = players;

    AnnouncePlayers();
    GameManager::ResumeGame();
    SetTelemetryEvents();
    TelemetryInit::CrashLog("Everything initialized");
    GameWinLoseInfo::GetWinLoseInfo().OnGameStarted();
}

// Throws when the scene lacks a board, camera, template holder or seat component; OnStart catches
// it and quits the game.
APlayer* GameMaster::SpawnPlayer(int turnIndex, int playableIndex) {
    const GameBoard* board = GameBoard::Instance();
    const PlayerProvider* templates = FindComponent<PlayerProvider>();
    if (!board || !templates || !WorldCamera::Main())
        throw std::runtime_error("A game scene needs a board, a camera and seat templates");

    // The seat shares its entry with the configuration, so that a change of name or type is saved with the game.
    const std::shared_ptr<PlayerInfo> info(_playerData, &_playerData->playerInfos[turnIndex]);
    auto* seat = GetComponent<APlayer>(
        Instantiate(templates->GetPlayerTemplate(info->playerType), WorldCamera::Main()->World()));
    if (!seat)
        throw std::runtime_error("A seat template has no seat");
    seat->SetYaw(board->GetPlayerSpawnRot(playableIndex, _totalPlayer, *_playerData));

    // An empty seat still exists and keeps its turn index, but it is parked far away, gets the
    // last playable index and has no pawns set up here.
    if (info->playerType == EPlayerType::Empty) {
        seat->Object()->SetPosition({0, farAway, 0});
        seat->Initialize(info, turnIndex, seatCount - 1);
    } else {
        // Position comes before InitializePawns, because pawn spots can depend on where the seat
        // stands.
        seat->Object()->SetPosition(board->GetPlayerSpawnPos(playableIndex, *_playerData));
        seat->Initialize(info, turnIndex, playableIndex);
        seat->InitializePawns(_playerData->noOfPawns, _totalPlayer);
    }
    return seat;
}

// Runs after the list is stored, so listeners can already query GetAllInitializePlayers. The hub
// hears it before this object's own signal, and the two online signals enclose both.
void GameMaster::AnnouncePlayers() {
    const bool isOnline = CurrentGame::IsThisOnlineMode();
    if (isOnline)
        emit onlineSeatsReady();
    GameManager::NotifyAllPlayersInitialized();
    emit PlayerInitializationCompleteEvent(_allPlayers);
    if (isOnline)
        emit onlineSeatsAnnounced();
    else
        CrashLog::SetKeyValueLog("GameMaster", "reconnection handler not found !!!!!!");
}

void GameMaster::SetTelemetryEvents() const {
    // Entry 0 exists, as ArrangeSeats has refused any other number of seats than seatCount.
    TelemetryInit::AnalyticsLog("ColorChoice", Constant::Color, EnumName(_playerData->playerInfos[0].playerColor));
    TelemetryInit::AnalyticsLog("PawnChoice", "TotalPawns", QString::number(_playerData->noOfPawns));
    TelemetryInit::AnalyticsLog("PlayerChoice", "TotalPlayers", QString::number(_totalPlayer));
    TelemetryInit::AnalyticsLog("MostPlayedGame", Constant::GameMode, EnumName(_playerData->gameMode));
    if (const auto* characters = FindComponent<SelectionHandler>())
        TelemetryInit::AnalyticsLog("OnCharacterSelected", "CharacterName", characters->GetCurrentSelectedItemName(0));
}

// The first seat that has pawns speaks for all; empty seats are passed over. Gives 0 before the
// seats are stored.
int GameMaster::GetTotalPawns() const {
    for (const APlayer* seat : _allPlayers) {
        if (seat && !seat->allPawns.isEmpty())
            return static_cast<int>(seat->allPawns.size());
    }
    return 0;
}
