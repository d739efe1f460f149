/*
 * Shows one tab's friends at a time and keeps apart an empty list, a list still loading and one
 * that failed to come. OpenFriendTab and the friends system's list signals both end in Update,
 * which drops lists of closed tabs, and then in GenerateFriendsInUI, which sets the list, rows and
 * flags together. An OptionalFriends without a value means that the list is not known. The invite
 * button shares through Facebook or logs in to it first, depending on the account.
 */
#include "screens/friends/FriendsLister.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObjects.h"
#include "screens/friends/FriendListView.h"
#include "services/login/Login.h"
#include "social/friends/Friends.h"
#include "tools/sharing/Sharing.h"

#include <array>

using namespace KelvoPlugins;

namespace KelvoPluginImplementation::FriendsUI {

namespace {

/// Where a tab's list comes from, indexed by EFriendTab.
constexpr std::array<OptionalFriends (*)(), 5> tabLists{Friends::GetAllFriends, Friends::GetFavouriteFriends,
                                                         Friends::GetNormalFriends, Friends::GetSentRequests,
                                                         Friends::GetReceivedRequests};
// One longer than tabLists: "none" has no list and also names any number out of range.
constexpr std::array tabNames{"all", "fav", "normal", "sent", "received", "none"};

bool IsFacebookAccount() {
    return Login::GetAuthenticatedType() == AccountType::fb;
}

QString CountOf(const OptionalFriends& list) {
    return list ? QString::number(list->size()) : QString();
}

} // namespace

void FriendsLister::OnCreate() {
    // The page may be made after a fetch that failed: a list that did not come then is not "no friends".
    _fetchFailed = Friends::FetchFailed();
    Log::Info("try opening ");
    // Works because currentTab starts as normal; had it started as all, this call would return at
    // once and show nothing. It reads _fetchFailed, so that is set before.
    OpenFriendTab(int(EFriendTab::all));
    const Friends* friends = Friends::Events();
    connect(friends, &Friends::onReceivedfriendsUpdated, this,
            [this](const FriendList& list) { UpdateReceivedFriends(list); });
    connect(friends, &Friends::onSentfriendsUpdated, this, [this](const FriendList& list) { UpdateSentFriends(list); });
    connect(friends, &Friends::onAllFriendsUpdated, this, [this](const FriendList& list) { UpdateAllFriends(list); });
    connect(friends, &Friends::onFavouriteFriendsUpdated, this,
            [this](const FriendList& list) { UpdateFavoriteFriends(list); });
    connect(friends, &Friends::onNormalFriendsUpdated, this,
            [this](const FriendList& list) { UpdateNormalFriends(list); });
    connect(friends, &Friends::OnFriendsFetchFailed, this, &FriendsLister::OnFetchFailed);
}

void FriendsLister::OnFetchFailed() {
    // Reading the list again here would fetch it again, and fail again.
    _fetchFailed = true;
    // A list already on show stays; only an unknown one turns into a failure.
    _failed = !_listKnown;
    _loading = false;
    emit listed();
}

void FriendsLister::Retry() {
    if (!_failed)
        return;
    _fetchFailed = false;
    _failed = false;
    _loading = true;
    emit listed();
    // Called after the flags are reset, so that whatever the fetch reports, even during this call,
    // is not overwritten.
    Friends::Init();
}

void FriendsLister::OnStart() {
    CheckForEmptyData();
    connect(Login::Events(), &Login::onAuthenticated, this, &FriendsLister::OnAuthenticated);
    SetFriendsInviteUI();
}

void FriendsLister::OpenFriendTab(int tab) {
    if (tab == int(currentTab))
        return;
    currentTab = EFriendTab(tab);
    Log::Info(QString("try opening tab is : %1").arg(tabNames.at(std::min(size_t(tab), tabNames.size() - 1))));
    // The cast makes a negative tab huge, so -1 as well as 5 (none) ends here and the rows are
    // left as they were.
    if (size_t(tab) >= tabLists.size()) {
        emit listed();
        return;
    }
    const OptionalFriends list = tabLists[size_t(tab)]();
    Update(currentTab, list);
    Log::Info(QString("%1 friends count : %2").arg(tabNames[size_t(tab)], CountOf(list)));
}

void FriendsLister::UpdateAllFriends(const OptionalFriends& list) {
    Update(EFriendTab::all, list);
}

void FriendsLister::UpdateFavoriteFriends(const OptionalFriends& list) {
    Update(EFriendTab::fav, list);
}

void FriendsLister::UpdateNormalFriends(const OptionalFriends& list) {
    Update(EFriendTab::normal, list);
}

void FriendsLister::UpdateSentFriends(const OptionalFriends& list) {
    Update(EFriendTab::sent, list);
}

void FriendsLister::UpdateReceivedFriends(const OptionalFriends& list) {
    Update(EFriendTab::received, list);
}

void FriendsLister::Update(EFriendTab tab, const OptionalFriends& list) {
    // A closed tab needs no update: its list is read afresh when it is opened.
    if (currentTab != tab)
        return;
    GenerateFriendsInUI(list ? list : tabLists[size_t(tab)]());
}

void FriendsLister::GenerateFriendsInUI(const OptionalFriends& users) {
    generatedLists = users.value_or(FriendList());
    // A list that is known is shown, even an old one; an unknown one after a failure is not "no friends".
    _listKnown = users.has_value();
    _failed = _fetchFailed && !users;
    // After Retry, loading is true: an unknown list without a failure keeps it so, while a known
    // list ends it, even with 0 entries.
    _loading = _loading && !users && !_failed;
    Log::Info(QString("trying to generate %1 users in UI").arg(generatedLists.size()));
    _rows.Show(generatedLists);
    CheckForEmptyData();
    emit listed();
}

void FriendsLister::CheckForEmptyData() {
    Log::Info("Cells are " + QString::number(GetNumberOfCells()));
    // An unknown list has no rows either, so this is true while loading or failed too.
    _noFriends = GetNumberOfCells() < 1;
    emit listed();
}

void FriendsLister::GetCellView(FriendListView* cell, int dataIndex) {
    if (cell && dataIndex >= 0 && dataIndex < GetNumberOfCells())
        cell->SetData(QVariant::fromValue(generatedLists[size_t(dataIndex)]));
}

void FriendsLister::SetFriendsInviteUI() {
    _friendsInviteText = IsFacebookAccount() ? "Invite Facebook Friends" : "Connect To Facebook";
    emit accountChanged();
}

void FriendsLister::OnAuthenticated(AccountType type) {
    SetFriendsInviteUI();
    // Ends the wait that InviteFriends began for a login to Facebook; other logins leave it
    // running.
    if (type == AccountType::fb)
        emit loadingEnded();
}

void FriendsLister::InviteFriends() {
    auto* share = GetComponent<FacebookShare>(Item());
    // Leaves before loadingStarted, as no share would ever end that wait.
    if (IsFacebookAccount() && !share)
        return;
    emit loadingStarted("Facebook invite failed", 5);
    if (IsFacebookAccount())
        share->ShareToFacebook({this, [this] { emit loadingEnded(); }});
    else
        Login::AuthenticateFacebook();
}

} // namespace KelvoPluginImplementation::FriendsUI
