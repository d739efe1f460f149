#include "match/seats/InGameProfileFrameUpdater.h"

#include "board/items/AvatarFrameManager.h"
#include "foundation/match/CurrentGame.h"

void InGameProfileFrameUpdater::OnStart() {
    _player = GetComponentInParent<APlayer>(Item());
    if (!_player)
        return;
    // An online seat learns its player, and with them the equipped items, from the room; that may come later.
    connect(_player, &APlayer::initialized, this, &InGameProfileFrameUpdater::ShowEquippedFrame);
    ShowEquippedFrame();
}

void InGameProfileFrameUpdater::ShowEquippedFrame() {
    if (!_player || !CurrentGame::IsThisOnlineMode() || !AvatarFrameManager::Instance())
        return;
    const QString frameId = _player->IsSeated() ? _player->GetInfo().InventoryID.frameId : QString();
    const QUrl frame = AvatarFrameManager::Instance()->GetAvatarFrameWithId(frameId);
    if (std::exchange(frameImage, frame) != frame)
        emit frameImageChanged();
}
