#pragma once

#include "screens/players/PlayerView.h"

/// A row of the rankings; the pinned own row is one too.
class LeaderboardListView : public PlayerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant entry READ Entry WRITE SetData NOTIFY changed)
    /// Counted from 1; 0 for a player who is not listed.
    Q_PROPERTY(int rank MEMBER _rank NOTIFY rankChanged)
    Q_PROPERTY(QString playerRank READ PlayerRank NOTIFY rankChanged)
    /// The art of the first three places; empty for the others.
    Q_PROPERTY(QString medal READ Medal NOTIFY rankChanged)
    Q_PROPERTY(int xp READ Xp NOTIFY changed)
    Q_PROPERTY(int playerLevel READ PlayerLevel NOTIFY changed)
public:
    QVariant Entry() const { return QVariant::fromValue(Player()); }
    /// Takes a ProfilePtr.
    void SetData(const QVariant& entry);

    QString PlayerRank() const { return _rank > 0 ? QString::number(_rank) : "--"; }
    QString Medal() const { return QStringList{"medals/gold", "medals/silver", "medals/bronze"}.value(_rank - 1); }
    int Xp() const { return ClassicStats().xp; }
    int PlayerLevel() const;

signals:
    void rankChanged();

private:
    int _rank = 0;
};
