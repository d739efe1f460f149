#pragma once

#include "board/seats/APlayer.h"
#include "foundation/panels/TweenPanelAnimator.h"

/// Lets a player join or leave an offline match. A change is saved with the game, and the scene resumes from there.
class PlayerAddRemoveSystem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// One entry for each colour, in the order of EPlayerColor: `name`, `canAdd`, `showRemove` and `canRemove`.
    Q_PROPERTY(QVariantList rows MEMBER _rows NOTIFY changed)
    /// False while the question is being asked.
    Q_PROPERTY(bool listShown MEMBER _listShown NOTIFY changed)
    Q_PROPERTY(TweenPanelAnimator* confirmationPanel MEMBER _confirmationPanel)
    /// The question, as a localisation key and its dynamic values.
    Q_PROPERTY(QString confirmationKey MEMBER _confirmationKey NOTIFY changed)
    Q_PROPERTY(QVariantMap confirmationValues MEMBER _confirmationValues NOTIFY changed)
public:
    /// Pauses the game and works out the rows.
    Q_INVOKABLE void ShowPlayerAddRemovePanel();
    Q_INVOKABLE void ShowAddConfirmation(int color);
    Q_INVOKABLE void ShowRemoveConfirmation(int color);
    /// Makes the change that was asked about, once.
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void OpenConfirmationPanel();
    /// Goes back to the list.
    Q_INVOKABLE void CLoseConfirmationPanel();

    void AddNewPlayer(EPlayerColor color);
    void RemoveExistingPlayer(EPlayerColor color);
    /// The first seat of that colour; 0 when there is none.
    static int GetIndexFromColor(EPlayerColor color);
    static int GetTotalHumanPlayers(const PlayerData& playerData);

signals:
    void PlayerAddedEvent(int turnIndex);
    void PlayerRemovedEvent(int turnIndex);
    /// The window has done its job and can close.
    void confirmed();
    void changed();

private:
    using Change = void (PlayerAddRemoveSystem::*)(EPlayerColor);

    void Ask(const QString& key, Change change, EPlayerColor color);

    QVariantList _rows;
    bool _listShown = true;
    QPointer<TweenPanelAnimator> _confirmationPanel;
    QString _confirmationKey;
    QVariantMap _confirmationValues;
    std::function<void()> _pendingChange;
};
