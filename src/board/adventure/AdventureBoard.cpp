/*
 * Reads the path, the finish and the home spots of an adventure map from marker items in the
 * scene, and turns directions into angles for the figures. The order of the child items is
 * therefore the order of the cells. Seats are found through GameMaster and their dice buttons by
 * object name.
 */
#include "board/adventure/AdventureBoard.h"

#include "board/setup/GameMaster.h"

#include <QtMath>

namespace {

QList<QVector3D> MarkersOf(const QQuickItem* parent) {
    QList<QVector3D> positions;
    // No parent gives an empty list. Children that are not world objects are skipped and take no
    // number.
    for (const QQuickItem* child : parent ? parent->childItems() : QList<QQuickItem*>()) {
        if (const auto* marker = qobject_cast<const WorldObject*>(child))
            positions.append(marker->Position());
    }
    return positions;
}

} // namespace

double GetAngleFromDirection(QVector2D direction) {
    if (direction.length() < 0.00001f)
        return 0;
    // The clamp keeps a rounding error from pushing acos out of its range into NaN. Examples: (1,
    // 0) gives 0, (0, -1) gives 90 and (0, 1) gives -90.
    const double angle = qRadiansToDegrees(std::acos(std::clamp<double>(direction.normalized().x(), -1, 1)));
    return direction.y() <= 0 ? angle : -angle;
}

void AdventureBoard::GenerateWaypoints() {
    waypoints = MarkersOf(_waypointsParent);
}

QVector3D AdventureBoard::GetFinalPawnPos() const {
    return _finishPosForPawns ? _finishPosForPawns->Position() : GetPosFromIndex(GetLastIndex());
}

std::optional<QVector3D> AdventureBoard::GetHomeSpot(int number) const {
    const QList<QVector3D> spots = MarkersOf(_homeSpotsParent);
    // Numbers wrap round, so with 4 spots number 5 takes spot 1. The test for an empty list also
    // prevents a division by zero.
    return spots.isEmpty() ? std::nullopt : std::optional(spots[number % spots.size()]);
}

double AdventureBoard::YawAlong(QVector3D direction) const {
    if (use2dMap)
        return GetAngleFromDirection(direction.toVector2D());
    // On the ground of a solid map, a figure that is not turned looks along z.
    return qRadiansToDegrees(std::atan2(direction.x(), direction.z()));
}

QQuickItem* AdventureBoard::SeatItem(int index) {
    const GameMaster* master = GameMaster::GetInstance();
    // An index outside the list yields null, which both lookups pass on.
    const APlayer* seat = master ? master->GetAllInitializePlayers().value(index) : nullptr;
    return seat ? seat->Item() : nullptr;
}

QQuickItem* AdventureBoard::GetButtonForIndex(int index) const {
    const QQuickItem* seat = SeatItem(index);
    return seat ? seat->findChild<QQuickItem*>(QStringLiteral("diceButton_%1").arg(index)) : nullptr;
}

QVector3D AdventurePositionProvider::GetPawnSpawnPos(int /*index*/, int pawnIndex) {
    const AdventureBoard* board = AdventureBoard::GetInstance();
    const APlayer* seat = GetComponentInParent<APlayer>(Item());
    constexpr int pawnsPerSeat = 2;
    // Each seat owns a run of spots: seat 1 with pawn 1 asks for number 3. When the board, the
    // seat or the spots are missing, an error is logged and the origin is returned.
    const auto spot = board && seat ? board->GetHomeSpot(seat->PlayableIndex * pawnsPerSeat + pawnIndex) : std::nullopt;
    if (!spot)
        Log::Error("pawn provider comented for adv mode");
    return spot.value_or(QVector3D());
}
