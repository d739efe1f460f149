#include "screens/friends/SearchFriendPage.h"

#include "engine/core/Log.h"
#include "services/login/Login.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

void PlayerSearchLister::OnCreate() {
    if (searchButton)
        connect(searchButton, SIGNAL(clicked(QQuickMouseEvent*)), this, SLOT(OnSearchButtonClicked()));
}

void PlayerSearchLister::OnSearchButtonClicked() {
    const QString user = searchField ? searchField->property("text").toString() : QString();
    Log::Info("search for user : " + user);
    SearchFor(user);
}

void PlayerSearchLister::SearchPlayers(const QString& user) {
    Show(State::Searching, {});
    Profile::GetUsersFromName(user).Then({this, [this, asked = _revision, user](const std::optional<ProfileList>& found) {
                                              if (asked != _revision)
                                                  return;
                                              if (!found || found->empty())
                                                  Log::Info("No result for " + user + " found");
                                              GeneratedSearchedUsers(found.value_or(ProfileList()));
                                              _failed = !found;
                                              emit changed();
                                          }});
}

void PlayerSearchLister::Show(State state, const ProfileList& players) {
    ++_revision;
    _state = state;
    _failed = false;
    generatedLists = players;
    _rows.Show(players);
    emit changed();
}

namespace GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts {

void SearchFriendPage::OnStart() {
    connect(Login::Events(), &Login::onLogout, this, &SearchFriendPage::ClearWholePage);
}

void SearchFriendPage::Search(const QString& name) {
    if (!name.isEmpty())
        SearchPlayers(name);
}

void SearchFriendPage::ClearSearch() {
    ClearPreviousData();
    CheckForEmptyData();
}

void SearchFriendPage::ClearWholePage() {
    ClearPreviousData();
    noPlayerFound = false;
    emit inputCleared();
    emit changed();
}

void SearchFriendPage::OpenPage() {
    if (addFriendsPageAnimator)
        addFriendsPageAnimator->Open();
}

void SearchFriendPage::Show(State state, const ProfileList& players) {
    PlayerSearchLister::Show(state, players);
    if (state == State::Answered)
        CheckForEmptyData();
}

void SearchFriendPage::CheckForEmptyData() {
    Log::Info("Cells are " + QString::number(GetNumberOfCells()));
    noPlayerFound = GetNumberOfCells() < 1;
    emit changed();
}

} // namespace GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts
