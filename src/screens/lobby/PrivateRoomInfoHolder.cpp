/*
 * Loads the profile and picture of the player in one seat and keeps them in a cache that the cards
 * share. FetchProfileWithId shows a cached entry at once, or else starts the Fetch coroutine,
 * which fills the cache and then the card. Kick asks first, tells the server, and then reports to
 * the lobby through kickSent.
 */
#include "screens/lobby/PrivateRoomInfoHolder.h"

#include "board/items/AvatarFrameManager.h"
#include "economy/inventory/Inventory.h"
#include "engine/core/Log.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/match/PlayerData.h"
#include "online/socket/SocketHandler.h"
#include "screens/players/ProfileViewLoader.h"

using namespace KelvoPlugins;

namespace Networking {

void PrivateRoomInfoHolder::FetchProfileWithId(const QString& id, bool isHost, bool isLocalPlayer) {
    _profileId = id;
    _isHost = isHost;
    _isLocalPlayer = isLocalPlayer;
    // An unknown id yields an empty entry, which makes IsLoading true and so starts the fetch
    // below.
    _shown = _profileInfo.value(id);
    emit changed();
    if (IsLoading())
        RoutineHandle::Start(this, Fetch(id));
}

Routine PrivateRoomInfoHolder::Fetch(QString id) {
    Log::Info("fetch profile for id : " + id);
    // Read before the first co_await, since the card may be given another player while this waits.
    const bool isOwn = _isLocalPlayer;
    const auto profileRequest = Profile::GetProfileFromId_Async(id);
    const ProfilePtr profile = co_await profileRequest;
    if (!profile)
        co_return;
    const auto pictureRequest =
        isOwn ? Profile::GetMyProfileImage_Async() : Profile::GetProfileImageFromProfile_Async(profile.get());
    const QUrl picture = co_await pictureRequest;
    _profileInfo.insert(id, {profile, picture});
    // The answer is cached in any case but shown only if the card still has this id. If the card
    // went from A to B meanwhile, A's answer does not replace B.
    if (id == _profileId) {
        _shown = _profileInfo.value(id);
        emit changed();
    }
}

void PrivateRoomInfoHolder::Disable() {
    _profileId.clear();
    _shown = {};
    emit changed();
}

QString PrivateRoomInfoHolder::UserName() const {
    return _shown.profileFullData ? _shown.profileFullData->name : "loading user";
}

QString PrivateRoomInfoHolder::FrameId() const {
    if (!_shown.profileFullData)
        return {};
    // The own frame comes from what is equipped now, the others' from their fetched profiles.
    return AvatarFrameManager::Instance()->KnownFrameId(
        _isLocalPlayer ? EquippedIds::Current().frameId
                       : Inventory::GetEquippedItemIdentifierForCategory(_shown.profileFullData, "Frame"));
}

void PrivateRoomInfoHolder::OpenProfile() {
    if (_shown.profileFullData)
        ProfileViewLoader::Instance()->ShowProfileView(_shown.profileFullData);
    else
        Log::Info("profile currently fetching .....");
}

void PrivateRoomInfoHolder::Kick() {
    if (!CanKick())
        return;
    // The id is taken now: the card may show someone else by the time of the answer.
    const auto kick = [this, id = _profileId] {
        // The server is told first; on kickSent the lobby starts to wait for a record without this
        // player.
        SocketHandler::GetInstance()->KickUserFromLobby(id);
        emit kickSent(id);
    };
    DialougeManager::ShowAlertDialog("Kick User", "Are you sure you want to kick the user ?", true, true, {},
                                     {this, kick});
}

} // namespace Networking
