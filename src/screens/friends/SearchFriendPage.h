#pragma once

#include "engine/scene/SceneComponent.h"
#include "screens/players/RowList.h"
#include "services/records/ProfileFullData.h"

/// Lists the players whose name matches a text. Only the latest search fills the list.
class PlayerSearchLister : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowList* rows READ Rows CONSTANT)
    Q_PROPERTY(bool searching READ IsSearching NOTIFY changed)
    /// A search has ended, with or without results, since the list was last cleared.
    Q_PROPERTY(bool answered READ IsAnswered NOTIFY changed)
public:
    RowList* Rows() { return &_rows; }
    bool IsSearching() const { return _state == State::Searching; }
    bool IsAnswered() const { return _state == State::Answered; }

    Q_INVOKABLE void SearchPlayers(const QString& user);
    /// Also abandons a search that is under way.
    Q_INVOKABLE void ClearPreviousData() { Show(State::Idle, {}); }

signals:
    void changed();

private:
    enum class State { Idle, Searching, Answered };

    void Show(State state, const KelvoPlugins::ProfileList& players);

    RowList _rows{this};
    State _state = State::Idle;
    int _revision = 0;
};

namespace GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts {

/// The search of the add-friends window.
class SearchFriendPage : public PlayerSearchLister {
    Q_OBJECT
    QML_ELEMENT
public:
    /// An empty name searches for nothing.
    Q_INVOKABLE void Search(const QString& name);

protected:
    void OnStart() override;
};

} // namespace GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts
