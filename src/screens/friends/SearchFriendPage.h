/*
 * Puts the rules of the add-friends page on top of the base search: empty names are refused, and
 * results are kept both as a list and as rows. Every change of results passes through Show, which
 * updates the two together.
 */
#pragma once

#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/friends/PlayerNameSearch.h"
#include "screens/players/RowList.h"

namespace GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts {

/// The search of the add-friends window, in a list that recycles its rows.
class SearchFriendPage : public PlayerNameSearch {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowList* rows READ Rows CONSTANT)
    Q_PROPERTY(TweenPanelAnimator* addFriendsPageAnimator MEMBER addFriendsPageAnimator)
    Q_PROPERTY(int cellViewSize READ GetCellViewSize CONSTANT)
    /// Nobody was found.
    Q_PROPERTY(bool noPlayerFound MEMBER noPlayerFound NOTIFY changed)
public:
    RowList* Rows() { return &_rows; }
    const KelvoPlugins::ProfileList& Generated() const { return searchedPlayerList; }

    /// An empty name searches for nothing.
    Q_INVOKABLE void Search(const QString& name);
    Q_INVOKABLE void ClearSearch();
    /// Empties the results and the name.
    Q_INVOKABLE void ClearWholePage();
    Q_INVOKABLE void OpenPage();
    void CheckForEmptyData();

    int GetNumberOfCells() const { return int(searchedPlayerList.size()); }
    int GetCellViewSize() const { return 192; }

signals:
    void inputCleared();

protected:
    void OnStart() override;
    // Drops old results and any search under way when the page is enabled again, but leaves the
    // typed name, as inputCleared is not emitted.
    void OnEnable() override { ClearPreviousData(); }

private:
    void Show(State state, const KelvoPlugins::ProfileList& players) override;
    // The search button comes through here, so that it too refuses an empty name, which
    // SearchPlayers would send.
    void SearchFor(const QString& name) override { Search(name); }

    KelvoPlugins::ProfileList searchedPlayerList;
    RowList _rows{this};
    QPointer<TweenPanelAnimator> addFriendsPageAnimator;
    bool noPlayerFound = false;
};

} // namespace GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts
