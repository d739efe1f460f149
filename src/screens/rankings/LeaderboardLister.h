#pragma once

#include "engine/scene/SceneComponent.h"
#include "screens/players/RowList.h"
#include "screens/rankings/LeaderboardListView.h"
#include "social/friends/FriendEvent.h"

/// Feeds the rankings with the players who have the most experience, and pins the own row while it is out of sight.
/// Among friends, the own player and their friends are ranked by the same experience.
class LeaderboardLister : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowList* rows READ Rows CONSTANT)
    /// It may come after the start, when the page is first shown: it is then given the own row at once.
    Q_PROPERTY(LeaderboardDockView* playerLeaderboardItem READ PlayerLeaderboardItem WRITE SetPlayerLeaderboardItem
                   NOTIFY dockChanged)
    Q_PROPERTY(int cellViewSize READ GetCellViewSize CONSTANT)
    /// Counted from 1; 0 when the own player is not listed.
    Q_PROPERTY(int ownRank MEMBER _ownRank NOTIFY listed)
    /// The pinned own row is shown.
    Q_PROPERTY(bool dockShown MEMBER _dockShown NOTIFY dockChanged)
    /// The list has no rows to show.
    Q_PROPERTY(bool emptyDataMessage MEMBER _emptyDataMessage NOTIFY listed)
    Q_PROPERTY(bool friendsOnly READ FriendsOnly WRITE SetFriendsOnly NOTIFY listed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY progressChanged)
    Q_PROPERTY(bool failed MEMBER _failed NOTIFY progressChanged)
public:
    RowList* Rows() { return &_rows; }
    LeaderboardDockView* PlayerLeaderboardItem() const { return playerLeaderboardItem; }
    void SetPlayerLeaderboardItem(LeaderboardDockView* dock);
    bool IsLoading() const { return _requests > 0; }
    bool FriendsOnly() const { return _friendsOnly; }
    void SetFriendsOnly(bool friendsOnly);

    int GetNumberOfCells() const { return int(generatedLists.size()); }
    int GetCellViewSize() const { return 130; }
    /// Fills a row of the list, and hides the pinned own row when the row is the own.
    Q_INVOKABLE void GetCellView(LeaderboardListView* cell, int dataIndex);
    /// A row went out of use: the pinned own row comes back when it was the own.
    Q_INVOKABLE void CellViewRecycled(int dataIndex);
    Q_INVOKABLE void CellViewVisibilityChanged(int dataIndex, bool active);

    /// Shows a kept leaderboard, or fetches it first.
    void OpenLeaderboardTab(const QString& leaderboardTab, KelvoPlugins::ELeaderboardType leaderboardType);
    /// Shows the kept leaderboard while the game server is connected, or fetches it first.
    Q_INVOKABLE void FetchLeaderboard();
    /// Asks the server again, whatever is kept; what is shown stays until it has answered.
    Q_INVOKABLE void RefreshLeaderboard();
    void HandleLeaderboardUpdated(const QString& gameMode, KelvoPlugins::ELeaderboardType leaderboardType,
                                  const KelvoPlugins::LeaderboardPtr& data);
    void GenerateLeaderboard(const KelvoPlugins::LeaderboardPtr& leaderboardData);
    void CheckForEmptyData();

    const std::vector<KelvoPlugins::LeaderboardRowPtr>& Generated() const { return generatedLists; }

signals:
    void listed();
    /// The rows are new: the list starts again from its top.
    void reloaded();
    void dockChanged();
    void progressChanged();

protected:
    void OnStart() override;

private:
    std::vector<KelvoPlugins::LeaderboardRowPtr> FriendsRanking(const KelvoPlugins::LeaderboardPtr& global) const;
    bool IsOwnRow(int dataIndex) const;
    void ShowDock(bool shown);
    /// The pinned row shows the own player, listed or not.
    void FillDock(const KelvoPlugins::LeaderboardRowPtr& own);
    void FinishRequest(bool failed);

    std::vector<KelvoPlugins::LeaderboardRowPtr> generatedLists;
    QPointer<LeaderboardDockView> playerLeaderboardItem;
    QString playerID;
    KelvoPlugins::LeaderboardPtr _leaderboardData;
    RowList _rows{this};
    int _ownRank = 0;
    bool _dockShown = false;
    bool _ownInSight = false;
    bool _emptyDataMessage = true;
    bool _friendsOnly = false;
    int _requests = 0;
    bool _failed = false;
};
