/*
 * Builds the numbered cells and keeps their tiles in step with the pawns. Building picks the skin,
 * settles which match is played, shifts the board and then creates tiles and waypoints together,
 * so that both share one numbering. Afterwards occupancy changes and pawn steps reach the tile
 * through its cell number.
 */
#include "board/boards/ClassicBoard.h"

#include "board/items/BoardManager.h"
#include "board/saves/GameStateSaver.h"
#include "board/setup/SeatArrangement.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/match/PlayerDataHandler.h"
#include "foundation/telemetry/TelemetryInit.h"

void ClassicBoard::GenerateWaypoints() {
    const BoardManager* skins = BoardManager::Instance();
    // The skin has to be known before the loop below, as `InitializeBoardTile` leaves a tile unset
    // without it.
    _tileData =
        qobject_cast<SnakeTileData*>(skins->GetTemplateWithId(skins->GetCurrentEquippedId(), EGameName::SnakeClassic));
    emit skinChanged();
    TelemetryInit::CrashLog("trying to initialize game board");

    // The same rise goes to the board and to the waypoints; applying it to one alone would put the
    // pawns beside their cells.
    const QVector3D rise(0, LoadPlayerChosenData() == 2 ? 1 : 0, 0);
    if (auto* board = qobject_cast<WorldObject*>(Item()))
        board->SetPosition(board->Position() + rise);

    const QVector3D start = QVector3D(_boardStartLoc) + rise;
    // Entry 0 repeats the centre of cell 1, so that a cell's number is also its place in the list.
    // The list's size is then the number of the next cell.
    waypoints = {start};
    for (int row = 0; row < rows; ++row) {
        for (int step = 0; step < columns; ++step) {
            // Odd rows run backwards: cell 10 ends row 0 in column 9, and cell 11 begins row 1 in
            // column 9, right above it.
            const int column = row % 2 == 0 ? step : columns - 1 - step;
            const QVector3D centre = start + QVector3D(static_cast<float>(column), static_cast<float>(row), 0);
            InitializeBoardTile(static_cast<int>(waypoints.size()), centre);
            waypoints.append(centre);
        }
    }
    TelemetryInit::CrashLog("Board tile initialize complete !!");
}

int ClassicBoard::LoadPlayerChosenData() {
    std::shared_ptr<PlayerData> match = PlayerDataHandler::GetPlayerData();
    // An offline match with a save is replaced by the saved one, here and in `PlayerDataHandler`,
    // so the count fits the match being resumed.
    if (!CurrentGame::IsThisOnlineMode() && GameStateSaver::IsSavePresent(match->gameMode, match->gameName)) {
        match = GameStateSaver::LoadPlayerData(match->gameMode, match->gameName);
        PlayerDataHandler::SetPlayerData(match);
    }
    return SeatArrangement::CountPlayers(*match);
}

void ClassicBoard::InitializeBoardTile(int boardIndex, QVector3D boardPos) {
    auto* object = qobject_cast<WorldObject*>(Instantiate(_boardTileTemplate, _boardTilesParent));
    auto* tile = GetComponent<BoardTile>(object);
    if (!tile || !_tileData)
        return;
    object->SetPosition(boardPos);

    const SnakeTileData& skin = *_tileData;
    const bool isOdd = boardIndex % 2 == 1;
    // The corners are cells 1, 10, 91 and 100, giving 0 to 3. Another cell, such as 37, gives -1,
    // for which `value` falls back to the odd or even picture.
    const qsizetype corner = QList{1, columns, columns * rows - columns + 1, columns * rows}.indexOf(boardIndex);
    tile->Init(boardIndex, skin.cornerSpriteNormal.value(corner, isOdd ? skin.tile1 : skin.tile2),
               skin.cornerSpritePressed.value(corner, isOdd ? skin.tile1_pressed : skin.tile2_pressed), skin.lightColor,
               skin.darkColor);
    _boardTileDictionary.insert(boardIndex, tile);
}

void ClassicBoard::OnBoardUpdateEvent(int index) {
    GameBoard::OnBoardUpdateEvent(index);
    if (BoardTile* tile = _boardTileDictionary.value(index))
        tile->OnBoardTileUpdated(index, this);
}

void ClassicBoard::UpdateTileStatus(int index) {
    if (BoardTile* tile = _boardTileDictionary.value(index))
        tile->UpdateBoardTile(index, this);
}

QVector3D ClassicBoard::GetCenterPos(bool lowerCenter) const {
    const WorldObject* spot = lowerCenter ? _lowerCenter : _upperCenter;
    return spot ? spot->Position() : QVector3D();
}
