#pragma once

#include "engine/time/Future.h"
#include "services/pictures/Sprite.h"
#include "services/records/ProfileFullData.h"
#include "services/rest/RequestCallbacks.h"

#include <QObject>

#include <functional>

namespace KelvoPlugins {

namespace UserProfile::Profile_Package {
class ProfileController;
}

/// The ids of all friends; nothing while the list has not been loaded.
using FriendIdsSource = std::function<std::optional<QStringList>()>;

/// The door to the own profile, other players' profiles, their pictures and the own presence.
/// Every future ends, with a null or empty result after a failure.
class Profile : public QObject {
    Q_OBJECT
public:
    static Profile* Events();
    static void Init();

    /// Null before the first login on this device.
    static ProfilePtr GetMyProfileData();
    static bool IsThisMyProfile(const ProfileFullData& profile);
    /// Downloads the own profile only if none is held. The callback comes twice after a download, and with null
    /// after a failed one.
    static Future<ProfilePtr> GetMyProfileData_Async(Callback<ProfilePtr> profileFullDataFetchedAction = {},
                                                     ErrorCallback onError = {});
    /// Stores and announces an own profile that the caller has changed.
    static void UpdatePlayerData(const ProfilePtr& profile);
    static void ChangeProfileName(const QString& newName);
    static void ChangeAvatar(const QString& avatar);

    /// For an id that the server does not know, neither callback comes.
    static Future<ProfilePtr> GetProfileFromId_Async(const QString& id, Callback<ProfilePtr> onFetched = {},
                                                     ErrorCallback onError = {});
    static Future<std::optional<ProfileList>> GetProfileListFromIDs_Async(const QStringList& ids,
                                                                          Callback<ProfileList> onFetched = {},
                                                                          ErrorCallback onError = {});
    static Future<std::optional<ProfileList>> GetUsersFromName(const QString& name, Callback<ProfileList> onFound = {},
                                                               ErrorCallback onError = {});

    /// A built-in avatar is delivered at once.
    static Future<Sprite> GetProfileImageFromProfile_Async(const UserProfile::Models::PlayerData* profile,
                                                           Callback<Sprite> onReady = {}, ErrorCallback onError = {});
    static Future<Sprite> GetProfileImageForId_Async(const QString& id, Callback<Sprite> onReady = {},
                                                     ErrorCallback onError = {});
    static Future<Sprite> GetMyProfileImage_Async(Callback<Sprite> spriteReadyAction = {});

    /// Points into the profile; null when there is no profile or it has no such mode.
    static Career* GetStatsForGamemode(const QString& gameMode, const ProfilePtr& profile);
    static Career* GetMyStatsForGamemode(const QString& gameMode);

    static void UpdateMyCurrentPresence(EPresenceStatus status);
    static void ReUpdatePresence();
    static EPresenceStatus GetMyCurrentPresence();
    /// Tells whom the own presence is announced to.
    static void SetFriendIdsSource(FriendIdsSource source);

signals:
    void OnPlayerProfileUpdated(const KelvoPlugins::ProfilePtr& profile);
    /// Another player's profile has been fetched by id.
    void OnProfileFetched(const KelvoPlugins::ProfilePtr& profile);
    void OnProfileNameChangeFail(const KelvoPlugins::RequestError& error);
    void OnProfileImageChangeFail(const KelvoPlugins::RequestError& error);
    /// A change had no answer, and the server is asked whether it was made: the new profile or the failure follows.
    void OnProfileNameChangeUnanswered();
    void OnProfileImageChangeUnanswered();
    /// For the presence socket to send.
    void OnPresenceAnnounced(const std::vector<int>& friendIds, KelvoPlugins::EPresenceStatus status);

private:
    static UserProfile::Profile_Package::ProfileController& Controller();

    bool _isInitialized = false;
};

} // namespace KelvoPlugins
