/*
 * Holds the values that QML shows for one player and announces them all through a single changed
 * signal. A seat's card is fed piece by piece through the setters, while a result row calls
 * FillUserInfo, which shows a stock portrait first and swaps in the room's picture if one arrives.
 */
#include "match/seats/PlayerInformationShowerUI.h"

#include "board/items/AvatarFrameManager.h"
#include "foundation/match/CurrentGame.h"
#include "match/seats/IRoomProfiles.h"
#include "match/seats/SeatFacts.h"

int PlayerInformationShowerUI::FindHueShitWithColor(EPlayerColor color) {
    using enum EPlayerColor;
    // Yellow is at 60 degrees, so green's 263 back gives 60 - 263 = -203, which is 157. Yellow's
    // 360 is a full circle, and an unlisted colour gets 0.
    return QMap<EPlayerColor, int>{{Red, 47}, {Green, 263}, {Yellow, 360}, {Blue, 198}}.value(color);
}

void PlayerInformationShowerUI::SetPlayerProfileImage(const Sprite& picture, const APlayer& seat) {
    _profileImage = picture;
    _colorIndex = std::max(seat.ColorIndex(), 0);
    SetBotImage(seat);
}

void PlayerInformationShowerUI::SetBotImage(const APlayer& seat) {
    _hsvShift = seat.IsBot() ? FindHueShitWithColor(seat.GetInfo().playerColor) : 0;
    // This emit also announces the picture and colour index that SetPlayerProfileImage has just
    // stored.
    emit changed();
}

void PlayerInformationShowerUI::SetPlayerName(const QString& name) {
    if (std::exchange(_profileName, name) != name)
        emit changed();
}

void PlayerInformationShowerUI::SetPlayerProgress(const QString& progress) {
    if (std::exchange(_progressText, progress) != progress)
        emit changed();
}

void PlayerInformationShowerUI::FillUserInfo(const APlayer& seat) {
    // A seat's own card has its frame from the seat; a row of the result only has this.
    if (CurrentGame::IsThisOnlineMode())
        _frameId = AvatarFrameManager::Instance()->KnownFrameId(seat.GetInfo().InventoryID.frameId);
    // This emits changed, so the frame id has to be set before it.
    SetPlayerProfileImage(PlayerProfileImageProvider::OfflineImage(seat.IsHuman()), seat);
    auto* room = FindComponent<IRoomProfiles>();
    if (!room || !CurrentGame::IsThisOnlineMode())
        return;
    const auto show = [this](const Sprite& picture) {
        // An empty answer leaves the stock portrait in place.
        if (picture.isEmpty())
            return;
        _profileImage = picture;
        emit changed();
    };
    room->GetProfileSpriteForId(seat.GetInfo().playerId, {this, show});
}
