#pragma once

#include "engine/time/Future.h"
#include "services/records/ProfileFullData.h"
#include "services/rest/RequestCallbacks.h"

namespace MainGameLogic::Profile_Package {

/// The client of the API's profile routes. A future ends after its callbacks, with a null or empty result on failure.
class PlayerAPI {
    using ErrorCallback = KelvoPlugins::ErrorCallback;
    using ProfilePtr = KelvoPlugins::ProfilePtr;
    using ProfileList = KelvoPlugins::ProfileList;

public:
    using ProfileFuture = Future<ProfilePtr>;
    using ListFuture = Future<std::optional<ProfileList>>;

    static void UpdateProfileName(const QString& profileName, Callback<> onProfileUpdated, ErrorCallback onError);
    static void UpdateAvatar(const QString& avatarName, Callback<> onAvatarChangeComplete, ErrorCallback onError);

    /// The own profile. Callers that arrive while it is being downloaded share that download.
    static ProfileFuture GetPlayerProfile(Callback<ProfilePtr> onFetched, ErrorCallback onError);
    /// A refusal, or a server that cannot be reached, ends the future without any callback.
    static ProfileFuture GetPlayerProfileById_Async(const QString& id, Callback<ProfilePtr> onFetched,
                                                    ErrorCallback onError);
    static ListFuture GetPlayerProfileByIdArray_Async(const QStringList& ids, Callback<ProfileList> onFetched,
                                                      ErrorCallback onError);
    static ListFuture GetProfilesByName_Async(const QString& name, Callback<ProfileList> onSearchedUsers,
                                              ErrorCallback onError);
};

} // namespace MainGameLogic::Profile_Package
