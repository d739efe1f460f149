#pragma once

#include "engine/scene/SceneComponent.h"
#include "screens/players/RowList.h"
#include "social/leaderboards/LeaderboardData.h"

/// Feeds the rankings with the players who have the most experience, and finds the own row among them.
class LeaderboardLister : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowList* rows READ Rows CONSTANT)
    Q_PROPERTY(QVariant ownEntry MEMBER _ownEntry NOTIFY listed)
    /// Counted from 1; 0 when the player is not listed, and -1 while there is no own row to show.
    Q_PROPERTY(int ownRank MEMBER _ownRank NOTIFY listed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY progressChanged)
    Q_PROPERTY(bool failed MEMBER _failed NOTIFY progressChanged)
public:
    RowList* Rows() { return &_rows; }
    bool IsLoading() const { return _requests > 0; }

    /// Asks the server; what is shown stays until it has answered.
    Q_INVOKABLE void FetchLeaderboard();

signals:
    void listed();
    void progressChanged();

protected:
    void OnStart() override;

private:
    void HandleLeaderboardUpdated(const QString& gameMode, KelvoPlugins::ELeaderboardType type,
                                  const KelvoPlugins::LeaderboardPtr& data);
    void FinishRequest(bool failed);

    RowList _rows{this};
    QVariant _ownEntry;
    int _ownRank = -1;
    int _requests = 0;
    bool _failed = false;
};
