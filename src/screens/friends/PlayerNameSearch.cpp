/*
 * Runs a name search as Idle, Searching, Answered, where each Show raises _revision and so makes
 * earlier requests stale.
 */
#include "screens/friends/PlayerNameSearch.h"

#include "engine/core/Log.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

void PlayerNameSearch::OnCreate() {
    // Connected by name, since the signal belongs to a QML mouse area; OnSearchButtonClicked must
    // therefore stay a slot.
    if (searchButton)
        connect(searchButton, SIGNAL(clicked(QQuickMouseEvent*)), this, SLOT(OnSearchButtonClicked()));
}

void PlayerNameSearch::OnSearchButtonClicked() {
    const QString user = searchField ? searchField->property("text").toString() : QString();
    Log::Info("search for user : " + user);
    SearchFor(user);
}

void PlayerNameSearch::SearchPlayers(const QString& user) {
    Show(State::Searching, {});
    Profile::GetUsersFromName(user).Then({this, [this, asked = _revision, user](const std::optional<ProfileList>& found) {
                                              // The number was taken after Show raised it. Two
                                              // quick searches from the start hold 1 and 2; when
                                              // the first is answered, 1 is not 2 and it is
                                              // dropped.
                                              if (asked != _revision)
                                                  return;
                                              if (!found)
                                                  Log::Warning("The search for " + user + " failed");
                                              else if (found->empty())
                                                  Log::Info("No result for " + user + " found");
                                              Show(State::Answered, found.value_or(ProfileList()));
                                              // Set after Show, which resets it to false.
                                              _failed = !found;
                                              emit changed();
                                          }});
}

void PlayerNameSearch::Show(State state, const ProfileList&) {
    ++_revision;
    _state = state;
    _failed = false;
    emit changed();
}
