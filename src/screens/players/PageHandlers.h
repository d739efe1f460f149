#pragma once

// The headers of the Rankings and Friends pages.

#include "engine/core/Log.h"
#include "engine/scene/SceneComponent.h"

namespace UI::Tab_Related::Tab_Pages {

/// Remembers which of a header's buttons is marked.
class FriendsPageHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int checkedSort MEMBER _checkedSort NOTIFY changed)
public:
    Q_INVOKABLE void OnSortSwitched(int index) {
        _checkedSort = index;
        emit changed();
    }

signals:
    void changed();

private:
    int _checkedSort = 0;
};

/// Switches the look of the rankings between "Global" and "Friends". The rows are the same in both.
class LeaderboardPageHandler : public FriendsPageHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString leaderboardTypeText MEMBER _leaderboardTypeText NOTIFY modeLoaded)
    Q_PROPERTY(bool overlayTurned MEMBER _overlayTurned NOTIFY overlayChanged)
public:
    Q_INVOKABLE void LoadLeaderboadMode(int modeIndex) {
        _leaderboardTypeText = QStringList{"Global", "Friends"}.value(modeIndex - 1, _leaderboardTypeText);
        emit modeLoaded();
    }

    Q_INVOKABLE void OnTabSwitchedLeaderBoard(int index) {
        if (index == 0 || index == 1)
            _overlayTurned = index == 1;
        emit overlayChanged();
    }

signals:
    /// The list should scroll to its top.
    void modeLoaded();
    void overlayChanged();

private:
    QString _leaderboardTypeText = "Global";
    bool _overlayTurned = false;
};

/// Notes in the log which kind of friends was asked for.
class FriendsPageManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void ShowAllFriends() { Log::Info("Show All friends here"); }
    Q_INVOKABLE void ShowFacebookFriends() { Log::Info("Show facebook friends here"); }
};

} // namespace UI::Tab_Related::Tab_Pages
