/*
 * Shows the own avatar, which is fetched asynchronously, and the identifier of the equipped frame.
 * A profile update starts a fetch; the answer is checked for being the latest, and then replaces
 * the picture or, when empty, schedules another fetch. The frame is read afresh whenever the
 * inventory reports a change.
 */
#include "screens/profile/ProfileImageUpdater_UI.h"

#include "economy/inventory/Inventory.h"
#include "engine/core/Log.h"
#include "foundation/match/PlayerData.h"
#include "foundation/timing/GameWait.h"
#include "services/pictures/AvatarHolder.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

namespace ExternalPlugin::KelvoPluginImplementation::PlayerUI {

// Gives the view a built-in picture until a fetch succeeds.
ProfileImageUpdater_UI::ProfileImageUpdater_UI() : _profileImage(Avatar::AvatarHolder::GetAvatarSpriteFromIndex(0)) {}

void ProfileImageUpdater_UI::OnStart() {
    const auto handleProfile = [this](const ProfilePtr& profile) {
        if (!profile)
            return;
        Log::Info("profile image updated " + profile->avatar);
        // Another player's picture must not stand beside this one's name while this one's is fetched.
        if (std::exchange(_playerId, profile->id) != profile->id && !_playerId.isEmpty()) {
            _profileImage = Avatar::AvatarHolder::GetAvatarSpriteFromIndex(0);
            emit changed();
        }
        FetchImage();
    };
    connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this, handleProfile);
    connect(Inventory::Events(), &Inventory::OnNewItemEquipped, this, &ProfileImageUpdater_UI::ShowFrame);
    connect(Inventory::Events(), &Inventory::OnAllInventoryItemUpdated, this, [this] {
        GameWait::Wait(
            this, "ShowFrame", [this] { ShowFrame(); }, 1);
    });
    ShowFrame();
    handleProfile(Profile::GetMyProfileData());
}

void ProfileImageUpdater_UI::ShowFrame() {
    _avatarFrame = EquippedIds::Current().frameId;
    emit changed();
}

void ProfileImageUpdater_UI::FetchImage() {
    // Each request keeps its own number: if request 2 starts before 1 answers, the late answer
    // compares 1 with 2 and is dropped.
    const auto showIfLatest = [this, request = ++_latestRequest](const Sprite& sprite) {
        if (request == _latestRequest)
            ShowImage(sprite);
    };
    Profile::GetMyProfileImage_Async().Then({this, showIfLatest});
}

void ProfileImageUpdater_UI::ShowImage(const Sprite& sprite) {
    // An answer makes a waiting retry needless; the name must equal the one given to Wait below.
    GameWait::CancleWait(this, "FetchImage");
    // The present picture stays while the retries go on, until one brings an image.
    if (sprite.isEmpty()) {
        GameWait::Wait(
            this, "FetchImage", [this] { FetchImage(); }, 2);
        return;
    }
    _profileImage = sprite;
    emit changed();
}

} // namespace ExternalPlugin::KelvoPluginImplementation::PlayerUI
