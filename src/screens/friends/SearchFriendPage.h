#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/players/RowList.h"
#include "services/records/ProfileFullData.h"

/// Lists the players whose name matches a text. Only the latest search fills the list.
class PlayerSearchLister : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// A mouse area whose clicks search for the text of `searchField`, a text input.
    Q_PROPERTY(QQuickItem* searchButton MEMBER searchButton)
    Q_PROPERTY(QQuickItem* searchField MEMBER searchField)
    Q_PROPERTY(RowList* rows READ Rows CONSTANT)
    Q_PROPERTY(bool searching READ IsSearching NOTIFY changed)
    /// A search has ended, with or without results, since the list was last cleared.
    Q_PROPERTY(bool answered READ IsAnswered NOTIFY changed)
    /// The latest search got no answer from the server, which is not the same as finding nobody.
    Q_PROPERTY(bool failed READ HasFailed NOTIFY changed)
public:
    RowList* Rows() { return &_rows; }
    const KelvoPlugins::ProfileList& Generated() const { return generatedLists; }
    bool IsSearching() const { return _state == State::Searching; }
    bool IsAnswered() const { return _state == State::Answered; }
    bool HasFailed() const { return _failed; }

    /// Sends even an empty text.
    Q_INVOKABLE void SearchPlayers(const QString& user);
    /// Also abandons a search that is under way.
    Q_INVOKABLE void ClearPreviousData() { Show(State::Idle, {}); }
    /// Rows and list change together.
    void GeneratedSearchedUsers(const KelvoPlugins::ProfileList& users) { Show(State::Answered, users); }

signals:
    void changed();

protected:
    enum class State { Idle, Searching, Answered };

    void OnCreate() override;
    virtual void Show(State state, const KelvoPlugins::ProfileList& players);
    virtual void SearchFor(const QString& user) { SearchPlayers(user); }

    KelvoPlugins::ProfileList generatedLists;

private slots:
    void OnSearchButtonClicked();

private:
    QPointer<QQuickItem> searchButton;
    QPointer<QQuickItem> searchField;
    RowList _rows{this};
    State _state = State::Idle;
    bool _failed = false;
    int _revision = 0;
};

namespace GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts {

/// The search of the add-friends window.
class SearchFriendPage : public PlayerSearchLister {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* addFriendsPageAnimator MEMBER addFriendsPageAnimator)
    Q_PROPERTY(int cellViewSize READ GetCellViewSize CONSTANT)
    /// Nobody was found.
    Q_PROPERTY(bool noPlayerFound MEMBER noPlayerFound NOTIFY changed)
public:
    /// An empty name searches for nothing.
    Q_INVOKABLE void Search(const QString& name);
    Q_INVOKABLE void ClearSearch();
    /// Empties the results and the name.
    Q_INVOKABLE void ClearWholePage();
    Q_INVOKABLE void OpenPage();
    void CheckForEmptyData();

    int GetNumberOfCells() const { return int(generatedLists.size()); }
    int GetCellViewSize() const { return 192; }

signals:
    void inputCleared();

protected:
    void OnStart() override;
    void OnEnable() override { ClearPreviousData(); }

private:
    void Show(State state, const KelvoPlugins::ProfileList& players) override;
    void SearchFor(const QString& name) override { Search(name); }

    QPointer<TweenPanelAnimator> addFriendsPageAnimator;
    bool noPlayerFound = false;
};

} // namespace GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts
