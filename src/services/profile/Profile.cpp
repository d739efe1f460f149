/*
 * Forwards static calls to the one ProfileController, except the search by name, which goes
 * straight to PlayerAPI. Init connects the controller's signals to the facade's own, so listeners
 * need to know only the object from Events, and then starts the controller. Reading the own
 * profile and setting the own presence check the initialized flag first: before Init the one gives
 * null and the other does nothing.
 */
#include "services/profile/Profile.h"

#include "services/Service.h"
#include "services/profile/PlayerAPI.h"
#include "services/profile/ProfileController.h"

namespace KelvoPlugins {

using MainGameLogic::Profile_Package::PlayerAPI;
using UserProfile::Profile_Package::ProfileController;

Profile* Profile::Events() {
    return &Service<Profile>();
}

ProfileController& Profile::Controller() {
    return Service<ProfileController>();
}

void Profile::Init() {
    Profile* facade = Events();
    // A second call must stop here, since connecting again would deliver each signal twice. The
    // flag is already set while the controller starts, so a listener that asks for the own profile
    // during that time reaches the controller.
    if (std::exchange(facade->_isInitialized, true))
        return;
    ProfileController* controller = &Controller();
    connect(controller, &ProfileController::OnPlayerProfileUpdated, facade, &Profile::OnPlayerProfileUpdated);
    connect(controller, &ProfileController::OnProfileAvatarChangeFail, facade, &Profile::OnProfileImageChangeFail);
    connect(controller, &ProfileController::OnProfileNameChangeFail, facade, &Profile::OnProfileNameChangeFail);
    connect(controller, &ProfileController::OnProfileAvatarChangeUnanswered, facade,
            &Profile::OnProfileImageChangeUnanswered);
    connect(controller, &ProfileController::OnProfileNameChangeUnanswered, facade,
            &Profile::OnProfileNameChangeUnanswered);
    connect(controller, &ProfileController::OnProfileFetched, facade, &Profile::OnProfileFetched);
    connect(controller, &ProfileController::OnPresenceAnnounced, facade, &Profile::OnPresenceAnnounced);
    // Comes after the connections, so that signals emitted while the controller starts are passed
    // on.
    controller->Init();
}

ProfilePtr Profile::GetMyProfileData() {
    return Events()->_isInitialized ? Controller().GetMyProfileData() : nullptr;
}

bool Profile::IsThisMyProfile(const ProfileFullData& profile) {
    const ProfilePtr mine = GetMyProfileData();
    // Compares ids, not objects, so another copy of the own profile also counts. With no own
    // profile held, the answer is false.
    return mine && mine->id == profile.id;
}

Future<ProfilePtr> Profile::GetMyProfileData_Async(Callback<ProfilePtr> profileFullDataFetchedAction,
                                                   ErrorCallback onError) {
    const auto future =
        Controller().GetMYProfileData_Async(profileFullDataFetchedAction, onError, /*forceRefresh=*/false);
    // The controller has been given the same callback, so it must cope with running twice. It must
    // also accept null, which is how the future ends after a failure.
    future.Then(profileFullDataFetchedAction);
    return future;
}

void Profile::UpdatePlayerData(const ProfilePtr& profile) {
    Controller().UpdatePlayerData(profile);
}

// Returns nothing to the caller. Failures and unanswered changes are announced by the signals of
// the object from Events.
void Profile::ChangeProfileName(const QString& newName) {
    Controller().ChangeProfileName(newName);
}

void Profile::ChangeAvatar(const QString& avatar) {
    Controller().ChangeAvatar(avatar);
}

Future<ProfilePtr> Profile::GetProfileFromId_Async(const QString& id, Callback<ProfilePtr> onFetched,
                                                   ErrorCallback onError) {
    return Controller().GetProfileFromId_Async(id, onFetched, onError);
}

Future<std::optional<ProfileList>>
Profile::GetProfileListFromIDs_Async(const QStringList& ids, Callback<ProfileList> onFetched, ErrorCallback onError) {
    return Controller().GetProfileListFromIDs_Async(ids, onFetched, onError);
}

Future<std::optional<ProfileList>> Profile::GetUsersFromName(const QString& name, Callback<ProfileList> onFound,
                                                             ErrorCallback onError) {
    return PlayerAPI::GetProfilesByName_Async(name, onFound, onError);
}

Future<Sprite> Profile::GetProfileImageFromProfile_Async(const UserProfile::Models::PlayerData* profile,
                                                         Callback<Sprite> onReady, ErrorCallback onError) {
    return Controller().GetProfileImageFromProfile_Async(profile, onReady, onError);
}

Future<Sprite> Profile::GetProfileImageForId_Async(const QString& id, Callback<Sprite> onReady, ErrorCallback onError) {
    return Controller().GetProfileImageForId_Async(id, onReady, onError);
}

Future<Sprite> Profile::GetMyProfileImage_Async(Callback<Sprite> spriteReadyAction) {
    // No error callback is passed on, so a failure shows only as an empty sprite.
    return Controller().GetMyProfileImage_Async(spriteReadyAction, {});
}

Career* Profile::GetStatsForGamemode(const QString& gameMode, const ProfilePtr& profile) {
    return ProfileController::GetStatsForGamemode(gameMode, profile);
}

Career* Profile::GetMyStatsForGamemode(const QString& gameMode) {
    // The ProfilePtr made here is gone when the call returns. The pointer handed back is good only
    // while something else keeps that profile alive, so it should not be stored.
    return GetStatsForGamemode(gameMode, GetMyProfileData());
}

void Profile::UpdateMyCurrentPresence(EPresenceStatus status) {
    if (Events()->_isInitialized)
        Controller().UpdateMyCurrentPresence(status);
}

void Profile::ReUpdatePresence() {
    Controller().ReUpdatePresence();
}

EPresenceStatus Profile::GetMyCurrentPresence() {
    return Controller().CurrentPresenceStatus();
}

void Profile::SetFriendIdsSource(FriendIdsSource source) {
    // The source is a function and not a list, so it can give other ids later without being set
    // again.
    Controller().SetFriendIdsSource(std::move(source));
}

} // namespace KelvoPlugins
