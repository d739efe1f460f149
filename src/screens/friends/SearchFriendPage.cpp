#include "screens/friends/SearchFriendPage.h"

#include "services/login/Login.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

void PlayerSearchLister::SearchPlayers(const QString& user) {
    Show(State::Searching, {});
    Profile::GetUsersFromName(user).Then({this, [this, asked = _revision](const std::optional<ProfileList>& found) {
                                              if (asked == _revision)
                                                  Show(State::Answered, found.value_or(ProfileList()));
                                          }});
}

void PlayerSearchLister::Show(State state, const ProfileList& players) {
    ++_revision;
    _state = state;
    _rows.Show(players);
    emit changed();
}

namespace GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts {

void SearchFriendPage::OnStart() {
    connect(Login::Events(), &Login::onLogout, this, &SearchFriendPage::ClearPreviousData);
}

void SearchFriendPage::Search(const QString& name) {
    if (!name.isEmpty())
        SearchPlayers(name);
}

} // namespace GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts
