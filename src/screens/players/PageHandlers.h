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
    Q_INVOKABLE void OnSortSwitched(int index) { SetCheckMarkOnSort(index); }
    /// Marks the button at `index`, and none of the others.
    Q_INVOKABLE void SetCheckMarkOnSort(int index) {
        _checkedSort = index;
        emit changed();
    }

signals:
    void changed();

private:
    int _checkedSort = 0;
};

/// Switches the title and look of the rankings between "Global" and "Friends".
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

    /// Turns the background over for the second tab.
    Q_INVOKABLE void OnTabSwitchedLeaderBoard(int index) {
        if (index == 0 || index == 1)
            _overlayTurned = index == 1;
        emit overlayChanged();
    }

    /// The rows come from the lister.
    Q_INVOKABLE void FeedData(bool /*found*/) {}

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
