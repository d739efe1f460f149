/*
 * Computes where seats and their pawns start. Ludo pawns take their spots from the board, while
 * classic pawns line up from one of two holder origins, chosen on first request from the height of
 * the seat. The static functions list places by seat for a whole match, with unused entries far
 * away.
 */
#include "board/seats/PositionProviders.h"

#include "board/boards/ClassicBoard.h"
#include "board/boards/LudoBoard.h"
#include "board/seats/APlayer.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/match/PlayerDataHandler.h"

namespace {

constexpr QVector3D far(farAway, farAway, farAway);

} // namespace

QVector3D LudoBoardPositionProvider::GetPawnSpawnPos(int index, int pawnIndex) {
    if (const auto* board = qobject_cast<LudoBoard*>(GameBoard::Instance()))
        return board->GetPawnSpawnPos(index).value(pawnIndex);
    Log::Error("ludo board not found , sending zero vector");
    return {};
}

void ClassicBoardPositionProvider::OnStart() {
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &ClassicBoardPositionProvider::OnGameOver);
}

void ClassicBoardPositionProvider::OnGameOver() {
    _markersShown = false;
    emit holderChanged();
}

// Spots run along x from the holder's origin, backwards for a mirrored seat: with a size of 0.5,
// pawn 2 stands 1 to the right, or 1 to the left when mirrored.
QVector3D ClassicBoardPositionProvider::GetPawnSpawnPos(int /*index*/, int pawnIndex) {
    if (!_holderOrigin)
        InitializePawnSpawnPos();
    const APlayer* seat = GetComponentInParent<APlayer>(Item());
    const float direction = seat && seat->IsMirrored() ? -1 : 1;
    const QVector3D origin = _holderOrigin ? _holderOrigin->Position() : QVector3D();
    return origin + QVector3D(_pawnSize * static_cast<float>(pawnIndex) * direction, 0, 0);
}

// The seat must already stand in its place, since its y picks the holder: y 8 takes the lower
// origin, y 2 the upper one. The choice is kept for later calls, so moving the seat afterwards
// does not change it.
void ClassicBoardPositionProvider::InitializePawnSpawnPos() {
    constexpr float middleOfBoard = 5;
    const auto* object = GetComponentInParent<APlayer>(Item())->Object();
    _holderOrigin = object->Position().y() > middleOfBoard ? _lowerOrigin : _upperOrigin;
    // Two matches the pawn count that GameMaster sets for an online game other than Ludo.
    _spotCount = CurrentGame::IsThisOnlineMode() ? 2 : PlayerDataHandler::GetPlayerData()->noOfPawns;
    emit holderChanged();
}

QList<QVector3D> ClassicBoardPositionProvider::GetAllPlayerSpawnPositions() {
    const PlayerData& match = *PlayerDataHandler::GetPlayerData();
    QList<QVector3D> places;
    for (const PlayerInfo& seat : match.playerInfos) {
        const bool isEmpty = seat.playerType == EPlayerType::Empty;
        // The list's size is the index of the seat being added. Empty seats count too, so results
        // can be looked up by turn index.
        places.append(isEmpty ? far : GameBoard::Instance()->GetPlayerSpawnPos(static_cast<int>(places.size()), match));
    }
    return places;
}

// Lists four places, padded with far ones, or nothing without a classic board. Two players get
// both centres; three get one centre and the regular spots 2 and 3.
QList<QVector3D> ClassicBoardPositionProvider::GetAllPlayerSpawnPositions_UpperPos(int totalPlayers) {
    const ClassicBoard* board = ClassicBoard::GetInstance();
    if (!board)
        return {};
    const auto spot = [board](int index) {
        return board->GetPlayerSpawnPos(index, *PlayerDataHandler::GetPlayerData());
    };
    if (totalPlayers == 2)
        return {board->GetCenterPos(true), board->GetCenterPos(false), far, far};
    if (totalPlayers == 3)
        return {board->GetCenterPos(true), spot(2), spot(3), far};
    return {spot(0), spot(1), spot(2), spot(3)};
}
