#include "screens/friends/FriendsLister.h"

#include "engine/scene/SceneObjects.h"
#include "services/login/Login.h"
#include "social/friends/Friends.h"
#include "tools/sharing/Sharing.h"

#include <array>

using namespace KelvoPlugins;

namespace KelvoPluginImplementation::FriendsUI {

namespace {

/// Where a tab's list comes from.
struct TabSource {
    OptionalFriends (*list)();
    decltype(&Friends::onAllFriendsUpdated) updated;
};

/// Indexed by EFriendTab.
constexpr std::array<TabSource, 5> tabSources{{
    {Friends::GetAllFriends, &Friends::onAllFriendsUpdated},
    {Friends::GetFavouriteFriends, &Friends::onFavouriteFriendsUpdated},
    {Friends::GetNormalFriends, &Friends::onNormalFriendsUpdated},
    {Friends::GetSentRequests, &Friends::onSentfriendsUpdated},
    {Friends::GetReceivedRequests, &Friends::onReceivedfriendsUpdated},
}};

bool IsFacebookAccount() {
    return Login::GetAuthenticatedType() == AccountType::fb;
}

} // namespace

void FriendsLister::OnCreate() {
    for (size_t tab = 0; tab < tabSources.size(); ++tab) {
        connect(Friends::Events(), tabSources[tab].updated, this, [this, tab](const FriendList& list) {
            if (_currentTab == EFriendTab(tab))
                _rows.Show(list);
        });
    }
    connect(Login::Events(), &Login::onAuthenticated, this, &FriendsLister::accountChanged);
    connect(Login::Events(), &Login::onAuthenticated, this, [this](AccountType type) {
        if (type == AccountType::fb)
            emit loadingEnded();
    });
    ShowCurrentTab();
}

void FriendsLister::OpenFriendTab(int tab) {
    if (std::exchange(_currentTab, EFriendTab(tab)) != EFriendTab(tab))
        ShowCurrentTab();
}

void FriendsLister::ShowCurrentTab() {
    if (const auto tab = size_t(_currentTab); tab < tabSources.size())
        _rows.Show(tabSources[tab].list().value_or(FriendList()));
}

QString FriendsLister::FriendsInviteText() const {
    return IsFacebookAccount() ? "Invite Facebook Friends" : "Connect To Facebook";
}

void FriendsLister::InviteFriends() {
    auto* share = GetComponent<FacebookShare>(Item());
    if (IsFacebookAccount() && !share)
        return;
    emit loadingStarted("Facebook invite failed", 5);
    if (IsFacebookAccount())
        share->ShareToFacebook({this, [this] { emit loadingEnded(); }});
    else
        Login::AuthenticateFacebook();
}

} // namespace KelvoPluginImplementation::FriendsUI
