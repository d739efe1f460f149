/*
 * Replaces all row objects on each change of search state, old ones out before new ones in, and
 * then lets the base class record the state.
 */
#include "screens/friends/PlayerSearchLister.h"

#include "engine/scene/SceneObjects.h"
#include "screens/friends/PlayerSearched.h"

using namespace KelvoPlugins;

void PlayerSearchLister::Show(State state, const ProfileList& players) {
    DestroyRows();
    GeneratedSearchedUsers(players);
    PlayerNameSearch::Show(state, players);
}

void PlayerSearchLister::DestroyRows() {
    // The member is emptied first, so Count never includes rows being destroyed.
    for (const QPointer<QQuickItem>& row : std::exchange(generatedLists, {})) {
        // Hidden at once, so that the holder lays out the new rows without the old ones.
        SetActive(row, false);
        Destroy(row);
    }
}

void PlayerSearchLister::GeneratedSearchedUsers(const ProfileList& users) {
    if (!rowTemplate || !searchedItemsHolder)
        return;
    for (const ProfilePtr& user : users) {
        if (!user)
            continue;
        QQuickItem* row = Instantiate(rowTemplate, searchedItemsHolder);
        if (!row)
            return;
        // Inactive ones are included, or a row that starts hidden would stay without its player.
        if (auto* view = GetComponentInChildren<ProfileListView>(row, Inactive::Include))
            view->AssignProfileData(user);
        generatedLists.append(row);
    }
    emit changed();
}
