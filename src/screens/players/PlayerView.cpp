/*
 * Binds a row or card to one player and gathers what it shows from the profile, the inventory and
 * the picture service. ShowPlayer is the way in: it swaps the player, starts the picture and then
 * announces the change. A picture that arrives later is announced by a signal of its own.
 */
#include "screens/players/PlayerView.h"

#include "board/items/AvatarFrameManager.h"
#include "economy/inventory/Inventory.h"
#include "screens/players/ProfileViewLoader.h"
#include "services/pictures/AvatarHolder.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

namespace {

Sprite DefaultPicture() {
    return Avatar::AvatarHolder::GetAvatarSpriteFromIndex(0);
}

} // namespace

PlayerView::PlayerView() : _picture(new NetworkImage) {
    _picture->setParent(this);
    _picture->setProperty("defaultSprite", DefaultPicture());
    _picture->ApplyDefaultSpriteIfNull();
    connect(_picture, &NetworkImage::changed, this, &PlayerView::pictureChanged);
}

bool PlayerView::IsMine() const {
    return Profile::IsThisMyProfile(*_player);
}

QString PlayerView::FrameId() const {
    const AvatarFrameManager* frames = AvatarFrameManager::ExistingInstance();
    if (!frames)
        return {};
    // The local player's frame comes from the frame manager, anyone else's from the inventory in
    // their profile.
    return frames->KnownFrameId(IsMine() ? frames->GetCurrentEquippedFrameId()
                                         : Inventory::GetEquippedItemIdentifierForCategory(_player, "Frame"));
}

Career PlayerView::ClassicStats() const {
    const Career* career = Profile::GetStatsForGamemode("Classic", _player);
    return career ? *career : Career();
}

void PlayerView::OpenProfile() {
    if (auto* loader = ProfileViewLoader::ExistingInstance())
        loader->ShowProfileView(_player);
}

// The player must not be null, since the getters dereference it.
void PlayerView::ShowPlayer(const ProfilePtr& player) {
    _player = player;
    FetchPicture();
    emit changed();
}

void PlayerView::FetchPicture() {
    // A recycled row may show somebody else by the time a picture arrives: the image keeps only the latest.
    const auto picture =
        IsMine() ? Profile::GetMyProfileImage_Async() : Profile::GetProfileImageFromProfile_Async(_player.get());
    // Without this the previous player's picture would stay in a reused row until the new one
    // arrives.
    if (!picture.IsReady())
        _picture->SetSource(DefaultPicture());
    _picture->AssignNetworkImage(picture);
}
