#pragma once

#include "engine/time/Clock.h"
#include "services/login/LoginRecords.h"
#include "services/profile/Profile.h"

namespace KelvoPlugins::UserProfile::Profile_Package {

/// Serves the operations of Profile, and keeps the own profile in step with the login.
class ProfileController : public QObject {
    Q_OBJECT
public:
    void Init();

    ProfilePtr GetMyProfileData() const;
    /// A held profile is the result at once, without the callback. A downloaded one is not given to the holder.
    Future<ProfilePtr> GetMYProfileData_Async(Callback<ProfilePtr> profileFetchedAction, ErrorCallback onError,
                                              bool forceRefresh);
    void UpdatePlayerData(const ProfilePtr& profile);
    /// The held profile changes only once the server has accepted the change, or once its profile shows the change
    /// after a request that had no answer.
    void ChangeProfileName(const QString& newName);
    void ChangeAvatar(const QString& avatar);

    Future<ProfilePtr> GetProfileFromId_Async(const QString& id, Callback<ProfilePtr> profileFetchCompleteAction,
                                              ErrorCallback onError);
    Future<std::optional<ProfileList>>
    GetProfileListFromIDs_Async(const QStringList& ids, Callback<ProfileList> onFetched, ErrorCallback onError);

    Future<Sprite> GetProfileImageFromProfile_Async(const Models::PlayerData* profile,
                                                    Callback<Sprite> spriteReadyAction, ErrorCallback onError);
    Future<Sprite> GetProfileImageForId_Async(const QString& id, Callback<Sprite> spriteReadyAction,
                                              ErrorCallback onError);
    Future<Sprite> GetMyProfileImage_Async(Callback<Sprite> spriteReadyAction, ErrorCallback onError);

    static Career* GetStatsForGamemode(const QString& gameMode, const ProfilePtr& profile);

    void UpdateMyCurrentPresence(EPresenceStatus status);
    void ReUpdatePresence() { UpdateMyCurrentPresence(_currentPresenceStatus); }
    EPresenceStatus CurrentPresenceStatus() const { return _currentPresenceStatus; }
    void SetFriendIdsSource(FriendIdsSource source) { _friendIds = std::move(source); }

signals:
    void OnPlayerProfileUpdated(const KelvoPlugins::ProfilePtr& profile);
    void OnProfileFetched(const KelvoPlugins::ProfilePtr& profile);
    void OnProfileNameChangeFail(const KelvoPlugins::RequestError& error);
    void OnProfileAvatarChangeFail(const KelvoPlugins::RequestError& error);
    /// A change had no answer: the server's profile is read until it shows whether the change was made, which then
    /// comes as the profile or as the failure.
    void OnProfileNameChangeUnanswered();
    void OnProfileAvatarChangeUnanswered();
    void OnPresenceAnnounced(const std::vector<int>& friendIds, KelvoPlugins::EPresenceStatus status);

private:
    void HandleAuthenticated(AccountType type);
    void HandleLoggedIn(AccountType type);
    void HandleAccountLinked(AccountType type);
    void HandleSync(AccountType type, const PlayerSynAccountData& data);
    void RefreshMyProfile(bool forceRefresh);
    /// A change of the own name or avatar, followed after a request that had no answer.
    struct Change {
        TimerHandle nextRead;
        /// A later change of the same field takes the place of one that is still followed.
        int round = 0;
    };
    using ShowsChange = std::function<bool(const ProfileFullData&)>;
    /// The failure callback of a change: a refusal is told at once, no answer at all is looked into.
    ErrorCallback FollowChange(Change& change, ShowsChange made, void (ProfileController::*unanswered)(),
                               void (ProfileController::*failed)(const RequestError&));
    void LookForChange(Change& change, int round, const ShowsChange& made, const std::function<void()>& notMade,
                       size_t read);

    /// Receives the replies that change the own profile. It is replaced when the player leaves, so that a late reply
    /// changes nobody else's profile and does not store an erased one again.
    std::unique_ptr<QObject> _account = std::make_unique<QObject>();
    EPresenceStatus _currentPresenceStatus = EPresenceStatus::offline;
    FriendIdsSource _friendIds;
    Change _nameChange;
    Change _avatarChange;
};

} // namespace KelvoPlugins::UserProfile::Profile_Package
