#include "board/seats/ClassicPlayer.h"

#include "board/seats/PositionProviders.h"

void ClassicPlayer::InitializePawns(int noOfPawns, int /*totalPlayers*/) {
    const QVector3D place = ClassicBoardPositionProvider::GetAllPlayerSpawnPositions().value(turnIndex);
    Object()->SetPosition(place);
    SetYaw(place.x() > 0 ? 180 : 0);
    Log::Info(QStringLiteral("%1  pos : %2  %3").arg(PlayerMask()).arg(place.x()).arg(Yaw()));
    SpawnPawns(noOfPawns, EGameName::SnakeClassic);
}
