#pragma once

#include "board/seats/APlayer.h"
#include "foundation/panels/TweenPanelAnimator.h"
#include "online/protocol/ResultRecords.h"

#include <QQmlComponent>

/// Shows the result of a match, row by row, and counts the player's wins towards the review prompt.
class GameoverUIManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* gameOverPanel MEMBER _gameOverPanel)
    /// In rank order; each holds a PlayerInformationShowerUI and starts at scale 0, like the buttons.
    Q_PROPERTY(QQmlListProperty<QQuickItem> allPlayerFields READ Rows)
    Q_PROPERTY(QQuickItem* trophyHolder MEMBER _trophyHolder)
    Q_PROPERTY(QQuickItem* winnerTextHolder MEMBER _winnerTextHolder)
    Q_PROPERTY(QQuickItem* restartButton MEMBER _restartButton)
    Q_PROPERTY(QQmlListProperty<QQuickItem> winnerFooterButtons READ FooterButtons)
    Q_PROPERTY(QQmlComponent* gameOverParticle MEMBER _gameOverParticle)
    Q_PROPERTY(QQuickItem* particleArea MEMBER _particleArea)
    Q_PROPERTY(QQuickItem* playerLeftUI MEMBER _playerLeftUI)
    Q_PROPERTY(TweenPanelAnimator* roomNotFoundPanel MEMBER _roomNotFoundPanel)
    Q_PROPERTY(bool showsCoins READ ShowsCoins CONSTANT)
    /// What each row has won, as markup.
    Q_PROPERTY(QStringList wonCoinsTxt MEMBER _wonCoinsTxt NOTIFY rewardsChanged)
public:
    /// Plays again: offline at once, online by way of a rematch.
    Q_INVOKABLE void Restart();
    void ContinueGame();

signals:
    void rewardsChanged();
    void restartRequested();
    void rematchRequested();

protected:
    void OnCreate() override;

private:
    static bool ShowsCoins();
    static void CheckForRatingPanel(const APlayer& winner);

    QQmlListProperty<QQuickItem> Rows() { return {this, &_rows}; }
    QQmlListProperty<QQuickItem> FooterButtons() { return {this, &_footerButtons}; }
    void OnGameComplete(const PlayerList& players);
    void FillRows(const PlayerList& ranked);
    Routine Reveal(qsizetype rowCount);
    void SpawnParticle();
    void SetRewards(const Networking::GameFinishReward& reward);
    void OnNoRoomFound();

    /// Whether the match was in a room, known before the room is left.
    bool _canRematch = false;
    QList<QQuickItem*> _rows;
    QList<QQuickItem*> _footerButtons;
    QQuickItem* _gameOverPanel = nullptr;
    QQuickItem* _trophyHolder = nullptr;
    QQuickItem* _winnerTextHolder = nullptr;
    QQuickItem* _restartButton = nullptr;
    QQuickItem* _particleArea = nullptr;
    QQmlComponent* _gameOverParticle = nullptr;
    QPointer<QQuickItem> _playerLeftUI;
    QPointer<TweenPanelAnimator> _roomNotFoundPanel;
    QStringList _wonCoinsTxt;
};
