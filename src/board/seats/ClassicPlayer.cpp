/*
 * Seats a classic player: the place is looked up by turn index, the yaw becomes 180 where x is
 * positive, and the pawns are spawned after that.
 */
#include "board/seats/ClassicPlayer.h"

#include "board/seats/PositionProviders.h"

void ClassicPlayer::InitializePawns(int noOfPawns, int /*totalPlayers*/) {
    TakePlace(*this);
    SpawnPawns(noOfPawns, EGameName::SnakeClassic);
}

void ClassicPlayer::TakePlace(APlayer& seat) {
    const QVector3D place = ClassicBoardPositionProvider::GetAllPlayerSpawnPositions().value(seat.turnIndex);
    seat.Object()->SetPosition(place);
    seat.SetYaw(place.x() > 0 ? 180 : 0);
    Log::Info(QStringLiteral("%1  pos : %2  %3").arg(seat.PlayerMask()).arg(place.x()).arg(seat.Yaw()));
}
