/*
 * Keeps the player's own profile current and fetches profiles and pictures of players by id. Login
 * signals wired in Init lead to a download through PlayerAPI or to a merge of the reply's fields,
 * and both end in ProfileDataHolder, whose update signal is passed on as OnPlayerProfileUpdated.
 * Name and avatar changes go to the server first; when no answer comes, FollowChange and
 * LookForChange read the profile back with growing pauses. Callbacks bound to _account lapse when
 * the player changes, while the round number in Change retires the follow-up of an older change.
 */
#include "services/profile/ProfileController.h"

#include "engine/core/Log.h"
#include "foundation/net/InternetConnectionTester.h"
#include "services/login/Login.h"
#include "services/pictures/ProfileImageProvider.h"
#include "services/profile/PlayerAPI.h"
#include "services/profile/ProfileDataHolder.h"

#include <algorithm>

namespace KelvoPlugins::UserProfile::Profile_Package {
namespace {

using MainGameLogic::Profile_Package::PlayerAPI;

/// Seconds between the reads of the own profile after a change that had no answer: the server may still carry out a
/// request that the app has given up on.
constexpr double readAgainDelays[] = {2, 4, 8, 16};

ProfileDataHolder& Holder() {
    return ProfileDataHolder::Instance();
}

// An empty field in a sync reply counts as "no news": a held name "Ann" stays when data.name is
// empty. A sync can therefore replace a field but not clear it.
void CopyUnlessEmpty(QString& target, const QString& source) {
    if (!source.isEmpty())
        target = source;
}

// An empty picture counts as a failure, so one call here leads to exactly one of the two
// callbacks.
void DeliverPicture(const Sprite& picture, const Callback<Sprite>& onReady, const ErrorCallback& onError,
                    const QString& failure) {
    if (picture.isEmpty())
        onError(DeviceError(failure));
    else
        onReady(picture);
}

} // namespace

// Has to run once: a second call would connect the signals again, and each handler would then run
// twice per signal.
void ProfileController::Init() {
    const Login* login = Login::Events();
    connect(&Holder(), &ProfileDataHolder::OnProfileInformationUpdated, this,
            &ProfileController::OnPlayerProfileUpdated);
    connect(login, &Login::onLogin, this, &ProfileController::HandleLoggedIn);
    connect(login, &Login::onLinkSuccess, this, &ProfileController::HandleAccountLinked);
    connect(login, &Login::onSyncSuccess, this, &ProfileController::HandleSync);
    // Shares its signal with HandleAccountLinked, which was connected earlier and so is called
    // first.
    connect(login, &Login::onLinkSuccess, this, &ProfileController::HandleSync);
    connect(login, &Login::onAuthenticated, this, &ProfileController::HandleAuthenticated);
    connect(login, &Login::onAccountSwitched, this, [this] { _account = std::make_unique<QObject>(); });
    // Other kinds of logout keep the receiver, so a reply still under way is then taken as usual.
    connect(login, &Login::onLogout, this, [this](LogoutType type) {
        if (type == LogoutType::reloginNotAllowed)
            _account = std::make_unique<QObject>();
    });
}

void ProfileController::HandleAuthenticated(AccountType type) {
    // The other logins bring the profile with them.
    if (type == AccountType::token)
        RefreshMyProfile(/*forceRefresh=*/true);
}

void ProfileController::HandleLoggedIn(AccountType type) {
    if (type != AccountType::token)
        return;
    Log::Info("login complete with account " + ToString(type));
    // The forced read of a token login is the task of HandleAuthenticated; this one asks the
    // server only while no profile is held.
    if (!GetMyProfileData())
        RefreshMyProfile(/*forceRefresh=*/false);
}

void ProfileController::HandleAccountLinked(AccountType type) {
    Log::Info("account linked , " + ToString(type));
    if (type != AccountType::fb)
        return;
    Log::Info("login complete with account " + ToString(type));
    // With a held profile this makes no request: the held one is stored and announced again. Only
    // without one is the profile downloaded.
    RefreshMyProfile(/*forceRefresh=*/false);
}

void ProfileController::HandleSync(AccountType, const PlayerSynAccountData& data) {
    const ProfilePtr profile = GetMyProfileData();
    if (!profile)
        return;
    // The fields are written into the shared held object, so whoever keeps that pointer sees them
    // before the signal comes. The id matters beyond display: RefreshMyProfile and LookForChange
    // compare later replies with it.
    CopyUnlessEmpty(profile->id, data.id);
    CopyUnlessEmpty(profile->name, data.name);
    CopyUnlessEmpty(profile->avatar, data.avatar);
    CopyUnlessEmpty(profile->avatar_urls.sm, data.avatar_urls.sm);
    CopyUnlessEmpty(profile->avatar_urls.md, data.avatar_urls.md);
    CopyUnlessEmpty(profile->avatar_urls.lg, data.avatar_urls.lg);
    Holder().SetProfileData(profile);
    Log::Info("profile sync complete");
}

void ProfileController::RefreshMyProfile(bool forceRefresh) {
    GetMYProfileData_Async({}, {}, forceRefresh).Then({_account.get(), [](const ProfilePtr& profile) {
                                                           // A server's error or someone else's record, read as a
                                                           // profile, would take the player's place.
                                                           const ProfilePtr held = Holder().profileFullData();
                                                           // With "17" held, a reply with id "18" is dropped
                                                           // and "17" stays. When nothing is held there is
                                                           // nothing to compare with, and the first profile
                                                           // that arrives is taken. A null reply passes this
                                                           // check and is ignored by the holder.
                                                           if (profile && held && profile->id != held->id) {
                                                               Log::Error("the own profile's reply was another's");
                                                               return;
                                                           }
                                                           Holder().SetProfileData(profile);
                                                       }});
}

ProfilePtr ProfileController::GetMyProfileData() const {
    return Holder().profileFullData();
}

Future<ProfilePtr> ProfileController::GetMYProfileData_Async(Callback<ProfilePtr> profileFetchedAction,
                                                             ErrorCallback onError, bool forceRefresh) {
    if (const ProfilePtr held = GetMyProfileData(); held && !forceRefresh)
        return Future<ProfilePtr>::Resolved(held);
    return PlayerAPI::GetPlayerProfile(profileFetchedAction, onError);
}

void ProfileController::UpdatePlayerData(const ProfilePtr& profile) {
    Holder().SetProfileData(profile);
}

void ProfileController::ChangeProfileName(const QString& newName) {
    const auto made = [newName](const ProfileFullData& profile) { return profile.name == newName; };
    // FollowChange is an argument, so it has ended the follow-up of an earlier name change before
    // this request goes out. The success callback hangs on _account and is dropped once the player
    // has left.
    PlayerAPI::UpdateProfileName(newName, {_account.get(), [newName] { Holder().UpdateName(newName); }},
                                 FollowChange(_nameChange, made, &ProfileController::OnProfileNameChangeUnanswered,
                                              &ProfileController::OnProfileNameChangeFail));
}

void ProfileController::ChangeAvatar(const QString& avatar) {
    const auto made = [avatar](const ProfileFullData& profile) { return profile.avatar == avatar; };
    // The avatar has its own Change, so a new avatar does not stop the follow-up of a name change.
    PlayerAPI::UpdateAvatar(avatar, {_account.get(), [avatar] { Holder().UpdateAvatar(avatar); }},
                            FollowChange(_avatarChange, made, &ProfileController::OnProfileAvatarChangeUnanswered,
                                         &ProfileController::OnProfileAvatarChangeFail));
}

ErrorCallback ProfileController::FollowChange(Change& change, ShowsChange made, void (ProfileController::*unanswered)(),
                                              void (ProfileController::*failed)(const RequestError&)) {
    // The pending read is cancelled, but a read already sent can't be recalled; the new round
    // number makes its reply void.
    change.nextRead.Cancel();
    const int round = ++change.round;
    // Without a network the request does not go out.
    const bool sent = InternetConnectionTester::IsInternetConnectionAvailable();
    // The Change is captured by reference because the callback must see later increments of round;
    // a copy would always match. It is a member, so it lives as long as the controller that
    // receives the callback.
    return {this, [=, this, &change](const RequestError& error) {
                // Code -1 on a request that went out is the only case that is looked into. This
                // test comes before the one for the round, so a refusal is reported even if a
                // later change has begun.
                if (error.GetErrorCode() != -1 || !sent) {
                    emit(this->*failed)(error);
                    return;
                }
                // If change 1 stays unanswered after change 2 has begun, round is 1 and
                // change.round is 2: the outcome of change 1 no longer matters and no signal is
                // raised.
                if (round != change.round)
                    return;
                // Without an answer the server may have made the change all the same, or may still make it.
                emit(this->*unanswered)();
                const auto notMade = [this, failed, error] { emit(this->*failed)(error); };
                LookForChange(change, round, made, notMade, 0);
            }};
}

// Schedules one read of the server's profile; its reply either settles the change or calls this
// method again with the next index. The read must be below the number of delays, as it indexes
// readAgainDelays.
void ProfileController::LookForChange(Change& change, int round, const ShowsChange& made,
                                      const std::function<void()>& notMade, size_t read) {
    QObject* account = _account.get();
    const auto take = [=, this, &change](const ProfilePtr& profile) {
        // Checked again on the reply, since a new change may have begun while the read was under
        // way.
        if (round != change.round)
            return;
        const ProfilePtr held = Holder().profileFullData();
        // The id is compared with the profile held now, and a null or foreign reply settles
        // nothing: it only uses up one read.
        const bool own = profile && held && profile->id == held->id;
        if (own && made(*profile))
            Holder().SetProfileData(profile);
        else if (read + 1 < std::size(readAgainDelays))
            LookForChange(change, round, made, notMade, read + 1);
        // By the last read a request that was given up on is no longer carried out; without a read nothing is known.
        else if (own)
            notMade();
    };
    const auto ask = [account, take] { PlayerAPI::GetPlayerProfile({}, {}).Then({account, take}); };
    // Both the timer and the reply are bound to the account of this moment, so the chain ends when
    // the player leaves.
    change.nextRead = Clock::After(readAgainDelays[read], {account, ask}, TimeBase::Real);
}

Future<ProfilePtr> ProfileController::GetProfileFromId_Async(const QString& id,
                                                             Callback<ProfilePtr> profileFetchCompleteAction,
                                                             ErrorCallback onError) {
    const auto announce = [this, profileFetchCompleteAction](const ProfilePtr& profile) {
        emit OnProfileFetched(profile);
        profileFetchCompleteAction(profile);
    };
    return PlayerAPI::GetPlayerProfileById_Async(id, {this, announce}, onError);
}

Future<std::optional<ProfileList>> ProfileController::GetProfileListFromIDs_Async(const QStringList& ids,
                                                                                  Callback<ProfileList> onFetched,
                                                                                  ErrorCallback onError) {
    const auto announce = [this, onFetched](const ProfileList& profiles) {
        // The whole list goes to the callback before the signal is raised per entry; for a single
        // profile the signal comes first.
        onFetched(profiles);
        for (const ProfilePtr& profile : profiles)
            emit OnProfileFetched(profile);
    };
    return PlayerAPI::GetPlayerProfileByIdArray_Async(ids, {this, announce}, onError);
}

Future<Sprite> ProfileController::GetProfileImageFromProfile_Async(const Models::PlayerData* profile,
                                                                   Callback<Sprite> spriteReadyAction,
                                                                   ErrorCallback onError) {
    // The returned future carries an empty picture as it is, so a caller that uses only the future
    // has to test isEmpty itself.
    const auto future = ProfileImageProvider::GetImageSpriteFromProfileDataAsync(profile);
    future.Then({this, [=](const Sprite& picture) {
                     DeliverPicture(picture, spriteReadyAction, onError, "couldn't get profile image ");
                 }});
    return future;
}

Future<Sprite> ProfileController::GetProfileImageForId_Async(const QString& id, Callback<Sprite> spriteReadyAction,
                                                             ErrorCallback onError) {
    // The lambdas hold copies of this future that share one result, which is how the caller's copy
    // is resolved later.
    const Future<Sprite> future;
    const auto onPicture = [=](const Sprite& picture) {
        DeliverPicture(picture, spriteReadyAction, onError, "couldn't get sprite for id " + id);
        future.Resolve(picture);
    };
    const auto onProfile = [this, future, onPicture](const ProfilePtr& profile) {
        // The inner calls get empty callbacks because onPicture reports the outcome. Without a
        // profile the future is resolved with an empty sprite, so that its users are not left
        // waiting.
        if (profile)
            GetProfileImageFromProfile_Async(profile.get(), {}, {}).Then({this, onPicture});
        else
            future.Resolve({});
    };
    GetProfileFromId_Async(id, {}, {}).Then({this, onProfile});
    return future;
}

Future<Sprite> ProfileController::GetMyProfileImage_Async(Callback<Sprite> spriteReadyAction, ErrorCallback onError) {
    const auto future = GetProfileImageFromProfile_Async(GetMyProfileData().get(), spriteReadyAction, onError);
    future.Then(spriteReadyAction);
    return future;
}

// The result points into profile->stats: it is valid only while the profile lives and that vector
// is not changed. Null means no profile or no entry for the mode; of several entries the first
// counts.
Career* ProfileController::GetStatsForGamemode(const QString& gameMode, const ProfilePtr& profile) {
    if (!profile)
        return nullptr;
    const auto career = std::ranges::find(profile->stats, gameMode, &Career::mode);
    return career == profile->stats.end() ? nullptr : &*career;
}

void ProfileController::UpdateMyCurrentPresence(EPresenceStatus status) {
    // Stored before the friends are looked up, so that ReUpdatePresence can announce it later if
    // the list is not available yet.
    _currentPresenceStatus = status;
    const auto friendIds = _friendIds ? _friendIds() : std::nullopt;
    if (!friendIds)
        return;
    std::vector<int> numbers;
    for (const QString& id : *friendIds) {
        bool isNumber = false;
        numbers.push_back(id.toInt(&isNumber));
        // One id that is no int, such as "12a", stops the announcement for all friends, and the
        // kept status falls back to offline. An empty list passes and is announced with no
        // numbers.
        if (!isNumber) {
            _currentPresenceStatus = EPresenceStatus::offline;
            Log::Error("presence update failed");
            return;
        }
    }
    emit OnPresenceAnnounced(numbers, status);
}

} // namespace KelvoPlugins::UserProfile::Profile_Package
