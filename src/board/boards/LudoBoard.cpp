/*
 * Derives the whole board from one quarter: track, home columns and yards are quarter turns of the
 * bottom left seat's cells about the centre. `ToWorldIndex` maps a seat's own count to world
 * indices, and `GenerateWaypoints` must append positions in exactly that numbering. The art's
 * angle plays no part in these positions.
 */
#include "board/boards/LudoBoard.h"

#include "board/items/BoardManager.h"
#include "board/seats/APlayer.h"

namespace {

constexpr int quarterLength = LudoBoard::trackLength / seatCount;

// The bottom left seat's part of the board, in cells from the centre. The others are quarter turns of it.
constexpr QPoint quarterOfTrack[quarterLength] = {{-1, -6}, {-1, -5}, {-1, -4}, {-1, -3}, {-1, -2}, {-2, -1}, {-3, -1},
                                                  {-4, -1}, {-5, -1}, {-6, -1}, {-7, -1}, {-7, 0},  {-7, 1}};
constexpr QPoint firstHomeCell(0, -6);
constexpr QPointF yardSpots[] = {{-5.4, -3.6}, {-3.6, -3.6}, {-5.4, -5.4}, {-3.6, -5.4}};

QVector3D TurnedClockwise(QPointF point, int quarters) {
    // One clockwise turn takes (-1, -6) to (-6, 1).
    for (; quarters > 0; --quarters)
        point = {point.y(), -point.x()};
    return QVector3D(point);
}

/// Turn indices go counter-clockwise, and the pawns clockwise.
int QuarterOf(int turnIndex) {
    // Turn index 1 lies three clockwise quarters on; the remainder brings turn index 0 back to
    // quarter 0.
    return (seatCount - turnIndex) % seatCount;
}

} // namespace

int LudoBoard::ToWorldIndex(int localIndex, int turnIndex) {
    if (localIndex < 0)
        return localIndex;
    const int quarter = QuarterOf(turnIndex);
    // Home columns follow the track, six cells per quarter. For turn index 1, local 57 gives 5 + 6
    // * 3 + 52 + 1 = 76, and for turn index 0, local 52 gives 53.
    if (localIndex >= trackLength)
        return localIndex % trackLength + homeColumnLength * quarter + trackLength + 1;
    const int index = (localIndex + quarterLength * quarter) % trackLength;
    // The track counts from 1, so a remainder of 0 means cell 52: local 13 of turn index 1 gives
    // (13 + 39) % 52 = 0. Local 0 of turn index 0 stays 0.
    return index == 0 && localIndex > 0 ? trackLength : index;
}

int LudoBoard::GetLocalToWorldIndex(int localIndex, const APlayer* ownerPlayer) const {
    return ToWorldIndex(localIndex, ownerPlayer ? ownerPlayer->turnIndex : 0);
}

void LudoBoard::GenerateWaypoints() {
    // An extra entry 0, equal to cell 1, makes list places match world indices.
    waypoints = {Centre() + TurnedClockwise(quarterOfTrack[0], 0)};
    for (int index = 0; index < trackLength; ++index)
        waypoints.append(Centre() + TurnedClockwise(quarterOfTrack[index % quarterLength], index / quarterLength));
    // Goes by clockwise quarter, not by turn index, as `ToWorldIndex` does. Each column runs from
    // the outside towards the centre.
    for (int quarter = 0; quarter < seatCount; ++quarter) {
        for (int step = 0; step < homeColumnLength; ++step)
            waypoints.append(Centre() + TurnedClockwise(firstHomeCell + QPoint(0, step), quarter));
    }

    const BoardManager* skins = BoardManager::Instance();
    _ludoTileData =
        qobject_cast<LudoTileData*>(skins->GetTemplateWithId(skins->GetCurrentEquippedId(), EGameName::Ludo));
    emit skinChanged();
}

QVector3D LudoBoard::GetPlayerSpawnPos(int index, const PlayerData& playerData) const {
    Log::Info(QStringLiteral("ludo holder pos index : %1").arg(index));
    for (int place = 0; place < std::ssize(playerData.playerInfos); ++place) {
        // Only occupied places use up `index`, as the test for an empty one stops before the
        // decrement. With places filled, empty, filled, index 1 leads to place 2. If too few are
        // filled, the first spot is used.
        if (playerData.playerInfos[place].playerType != EPlayerType::Empty && index-- == 0)
            return SeatSpotPosition(place);
    }
    return SeatSpotPosition(0);
}

float LudoBoard::GetPlayerSpawnRot(int index, int, const PlayerData& playerData) const {
    // Seats to the right of x = 0 are turned half round; the others keep 0.
    return GetPlayerSpawnPos(index, playerData).x() > 0 ? 180 : 0;
}

QList<QVector3D> LudoBoard::GetPawnSpawnPos(int index) const {
    QList<QVector3D> spots;
    for (const QPointF spot : yardSpots)
        spots.append(Centre() + TurnedClockwise(spot, QuarterOf(index)));
    return spots;
}

void LudoBoard::OnPlayerInitializationComplete(const PlayerList& players) {
    // Needs at least one player, since `first` may not be called on an empty list.
    const EPlayerColor firstColor = players.first()->GetInfo().playerColor;
    Log::Info("board should be rotated , and color is " + EnumName(firstColor));
    RotateBoard(firstColor);
}

void LudoBoard::RotateBoard(EPlayerColor startColor) {
    static const std::map<EPlayerColor, double> angles{
        {EPlayerColor::Red, 180}, {EPlayerColor::Green, 90}, {EPlayerColor::Yellow, 0}, {EPlayerColor::Blue, 270}};
    Log::Info("should Rotate Board");
    // Without the art, or for a colour not in the table, the angle is left as it is.
    if (_boardObj && angles.contains(startColor))
        _boardObj->SetAngle(angles.at(startColor));
}

QVector3D LudoBoard::Centre() const {
    return _boardObj ? _boardObj->Position() : QVector3D();
}
