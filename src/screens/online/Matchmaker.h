#pragma once

#include "foundation/panels/TweenPanelAnimator.h"
#include "online/protocol/GameData.h"
#include "screens/online/BetUI.h"
#include "screens/online/MatchmakingGroup.h"

/// One card of the matchmaking panel. Card 0 is the player's own.
class MatchmakingSeat : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER index NOTIFY changed)
    Q_PROPERTY(bool searching MEMBER searching NOTIFY changed)
    Q_PROPERTY(QString playerName MEMBER playerName NOTIFY changed)
    Q_PROPERTY(QUrl picture MEMBER picture NOTIFY changed)
    Q_PROPERTY(QString frameId MEMBER frameId NOTIFY changed)
public:
    int index = 0;
    bool searching = false;
    QString playerName;
    QUrl picture;
    QString frameId;
    /// Whom the card shows; a late profile or picture of anyone else is dropped.
    QString playerId;

signals:
    void changed();
};

/// The panel of a public search: waits for opponents, shows who they are, and moves the stakes into the pot.
class Matchmaker : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* matchMakingPanel MEMBER _panel)
    /// The two windows that it takes the place of.
    Q_PROPERTY(TweenPanelAnimator* classicOnlineWindow MEMBER _classicOnlineWindow)
    Q_PROPERTY(TweenPanelAnimator* adventureOnlineWindow MEMBER _adventureOnlineWindow)
    Q_PROPERTY(BetUI* targetBetUI MEMBER _pot)
    Q_PROPERTY(QQuickItem* vsImage MEMBER _vsImage)
    /// Shown with the search and put away when it is cancelled, which closes any toast.
    Q_PROPERTY(MatchmakingGroup* matchmakingGroup MEMBER _group)
    Q_PROPERTY(int seatCount MEMBER _seatCount NOTIFY changed)
    Q_PROPERTY(bool canCancel MEMBER _canCancel NOTIFY changed)
    /// The cancel button takes the place of the play button: it waits a moment after the search opens, so that
    /// a slow second tap on play does not cancel the search it has just started.
    Q_PROPERTY(bool cancelReady MEMBER _cancelReady NOTIFY changed)
public:
    /// Opens the search, or says why not.
    Q_INVOKABLE void OnMatchMakingStart();
    /// False for a moment after a cancel, while the play button comes back under the finger that tapped cancel: a
    /// slow second tap there does not start the search again.
    Q_INVOKABLE bool MayStartSearch() const;
    /// The cancel button: leaves the room and goes back to the online window.
    Q_INVOKABLE void leaveRoom();
    void LeaveCurrentRoom();

signals:
    void changed();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    TweenPanelAnimator* OnlineWindow() const;
    MatchmakingSeat* Card(int index) const;
    void ResetSeats();
    void SetCanCancel(bool canCancel);
    Routine ReadyCancel();
    void OnMatchFound(const RoomInfo& room);
    void OnReconnected(const GameData& snapshot);
    void OnGroupDisabled();
    void ShowGroup(bool shown);
    Routine ShowPlayers(RoomInfo room);
    void ShowPlayer(MatchmakingSeat& card, const QString& playerId, const QString& frameId);
    Routine PayStake(QPointer<BetUI> stake);
    Routine FillPot(int amount);

    QPointer<TweenPanelAnimator> _panel;
    QPointer<TweenPanelAnimator> _classicOnlineWindow;
    QPointer<TweenPanelAnimator> _adventureOnlineWindow;
    QPointer<BetUI> _pot;
    QPointer<QQuickItem> _vsImage;
    QPointer<MatchmakingGroup> _group;
    int _seatCount = 2;
    bool _canCancel = true;
    bool _cancelReady = false;
    double _cancelledAt = -1e9;
    bool _currentlyMatchmaking = false;
};
