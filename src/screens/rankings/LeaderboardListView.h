#pragma once

#include "screens/players/PlayerView.h"
#include "social/leaderboards/LeaderboardData.h"

/// A row of the rankings: place or medal, picture, name, level and the experience that was ranked.
class LeaderboardListView : public PlayerView {
    Q_OBJECT
    QML_ELEMENT
    /// The list position that the lister gave the row; the first three get medals.
    Q_PROPERTY(int cellIndex MEMBER cellIndex NOTIFY changed)
    Q_PROPERTY(QString playerRank READ PlayerRank NOTIFY rankChanged)
    /// The art of a medal; empty for the default, which shows the place as a number.
    Q_PROPERTY(QString medal READ Medal NOTIFY rankChanged)
    Q_PROPERTY(QString expText READ ExpText NOTIFY changed)
    Q_PROPERTY(int playerLevel READ PlayerLevel NOTIFY changed)
public:
    static inline const QString FirstMedal = "medals/gold", SecondMedal = "medals/silver",
                                ThirdMedal = "medals/bronze", defaultMedal = "";

    /// Takes a row of a leaderboard; `rank` counts from 1.
    Q_INVOKABLE virtual void SetData(const QVariant& data, int rank);
    void AssignLeaderboardData(const KelvoPlugins::LeaderboardRowPtr& playerData, int recursionCount);
    Q_INVOKABLE virtual void SetRank(int rank);

    /// By list position, from 0.
    static QString GetMedal(int cell);
    /// By rank, from 1.
    static QString GetMyMedal(int rank);

    QString PlayerRank() const { return _playerRank; }
    QString Medal() const { return _medal; }
    QString ExpText() const { return QString::number(ClassicStats().xp); }
    int PlayerLevel() const;

    int cellIndex = -1;

signals:
    void rankChanged();

protected:
    void ShowRank(const QString& rank, const QString& medal);

private:
    QString _playerRank;
    QString _medal = defaultMedal;
};

namespace KelvoPluginImplementation::LeaderboardUI {

/// The own row, pinned below the list while the list's own row is out of sight.
class LeaderboardDockView : public LeaderboardListView {
    Q_OBJECT
    QML_ELEMENT
public:
    using LeaderboardListView::SetData;
    void SetData(const KelvoPlugins::LeaderboardRowPtr& leaderboardData);
    /// 0 for a player who is not listed.
    void SetRank(int rank) override;

protected:
    /// The own picture may have changed while the dock was hidden.
    void OnEnable() override;
};

} // namespace KelvoPluginImplementation::LeaderboardUI

using KelvoPluginImplementation::LeaderboardUI::LeaderboardDockView;
