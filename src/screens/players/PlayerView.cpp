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

PlayerView::PlayerView() : _profileImage(DefaultPicture()) {}

bool PlayerView::IsMine() const {
    return Profile::IsThisMyProfile(*_player);
}

QString PlayerView::FrameId() const {
    const AvatarFrameManager* frames = AvatarFrameManager::ExistingInstance();
    if (!frames)
        return {};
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

void PlayerView::ShowPlayer(const ProfilePtr& player) {
    _player = player;
    FetchPicture();
    emit changed();
}

void PlayerView::FetchPicture() {
    // A recycled row may show somebody else by the time a picture arrives.
    const auto showIfLatest = [this, request = ++_latestRequest](const Sprite& picture) {
        if (request != _latestRequest)
            return;
        _profileImage = picture.isEmpty() ? DefaultPicture() : picture;
        _loading = false;
        emit pictureChanged();
    };
    const auto picture =
        IsMine() ? Profile::GetMyProfileImage_Async() : Profile::GetProfileImageFromProfile_Async(_player.get());
    if (!picture.IsReady()) {
        _profileImage = DefaultPicture();
        _loading = true;
        emit pictureChanged();
    }
    picture.Then({this, showIfLatest});
}
