/*
 * Passes search results to a recycling row list and decides when to say that nobody was found; a
 * logout wipes the whole page, so results do not outlive the login.
 */
#include "screens/friends/SearchFriendPage.h"

#include "engine/core/Log.h"
#include "services/login/Login.h"

using namespace KelvoPlugins;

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
    // Reset by hand, because Show leaves it alone when the state is Idle.
    noPlayerFound = false;
    emit inputCleared();
    emit changed();
}

void SearchFriendPage::OpenPage() {
    if (addFriendsPageAnimator)
        addFriendsPageAnimator->Open();
}

void SearchFriendPage::Show(State state, const ProfileList& players) {
    searchedPlayerList = players;
    _rows.Show(players);
    PlayerNameSearch::Show(state, players);
    // Searching and Idle also come with an empty list; checking it then would report nobody found
    // before the server has answered.
    if (state == State::Answered)
        CheckForEmptyData();
}

void SearchFriendPage::CheckForEmptyData() {
    Log::Info("Cells are " + QString::number(GetNumberOfCells()));
    noPlayerFound = GetNumberOfCells() < 1;
    emit changed();
}

} // namespace GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts
