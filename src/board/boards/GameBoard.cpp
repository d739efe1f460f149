/*
 * Holds the cell positions and a map from world index to the pawns standing there. Adding or
 * removing a pawn updates the map and then calls `OnBoardUpdateEvent`, which signals that the cell
 * needs a new layout. Since the cell is worked out from the pawn's current index, a pawn must be
 * removed before that index changes and added after it.
 */
#include "board/boards/GameBoard.h"

#include "board/setup/GameMaster.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/telemetry/TelemetryInit.h"

GameBoard* GameBoard::Instance() {
    return FindInstance<GameBoard>();
}

void GameBoard::OnCreate() {
    if (const GameMaster* master = GameMaster::GetInstance())
        connect(master, &GameMaster::PlayerInitializationCompleteEvent, this,
                &GameBoard::OnPlayerInitializationComplete);
    InitializeAllPlatforms();
    GenerateWaypoints();
}

void GameBoard::InitializeAllPlatforms() {
    for (const auto& [list, holder] :
         {std::pair{&rewardingPlatforms, _rewardingMovers}, std::pair{&unRewardingPlatforms, _unRewardingMovers}}) {
        for (AMover* mover : GetComponentsInChildren<AMover>(holder))
            list->platforms.append(mover);
        list->InitializePlatforms();
    }
}

int GameBoard::GetLastIndex() const {
    // Entry 0 is not a cell of its own, so 101 waypoints give a last index of 100.
    if (!waypoints.isEmpty())
        return static_cast<int>(waypoints.size()) - 1;
    TelemetryInit::CrashLog("SOME ISSUE WITH GENERATING WAYPOINT ");
    return 100;
}

QVector3D GameBoard::GetPosFromIndex(int index) const {
    return waypoints.isEmpty() ? QVector3D() : waypoints[std::clamp<qsizetype>(index, 0, waypoints.size() - 1)];
}

QVector3D GameBoard::GetPlayerSpawnPos(int index, const PlayerData&) const {
    return SeatSpotPosition(index);
}

float GameBoard::GetPlayerSpawnRot(int index, int totalPlayers, const PlayerData&) const {
    // The inner `max` keeps the upper bound at 0 when there are no players; `clamp` requires a
    // range that is not reversed.
    const SeatSpot* spot = _playerSpawnPos.value(std::clamp(index, 0, std::max(totalPlayers - 1, 0)));
    return spot ? spot->yaw : 0;
}

QVector3D GameBoard::SeatSpotPosition(int index) const {
    const SeatSpot* spot = _playerSpawnPos.value(index);
    return spot ? spot->Position() : QVector3D();
}

PawnList GameBoard::GetAllPawnsAtIndex(int index) const {
    PawnList pawns = _allPawnsLocation.value(index);
    // Null entries are dropped from the returned copy, not from the stored list.
    pawns.removeAll(nullptr);
    return pawns;
}

void GameBoard::AddPawnIndexInBoard(APawn* pawn) {
    if (!pawn->IsOnBoard())
        return;
    const int index = WorldIndexOf(*pawn);
    _allPawnsLocation[index].append(pawn);
    OnBoardUpdateEvent(index);
}

void GameBoard::RemovePawnsIndexFromBoard(APawn* pawn) {
    if (!pawn->IsOnBoard())
        return;
    const int index = WorldIndexOf(*pawn);
    PawnList& pawns = _allPawnsLocation[index];
    pawns.removeOne(pawn);
    // Erasing the entry ends the life of the list that `pawns` refers to, so it must not be used
    // below.
    if (pawns.isEmpty())
        _allPawnsLocation.remove(index);
    // Comes after the change to the map, because listeners read the cell's pawns back from it.
    OnBoardUpdateEvent(index);
}

void GameBoard::RefreshPositionAtIndex(const APawn* pawn) {
    // A pawn that is not on the board has no world cell, so its own index is passed on
    // unconverted.
    NotifyBoardUpdate(pawn->IsOnBoard() ? WorldIndexOf(*pawn) : pawn->CurrentBoardIndex);
}

int GameBoard::WorldIndexOf(const APawn& pawn) const {
    return GetLocalToWorldIndex(pawn.CurrentBoardIndex, pawn.OwnerPlayer);
}
