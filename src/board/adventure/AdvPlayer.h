#pragma once

#include "board/seats/APlayer.h"

/// Says under which item of the adventure scene the pawns' buttons are made.
class PawnInteractPanel : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* pawnButtonPanel MEMBER pawnButtonPanel)
public:
    QPointer<QQuickItem> pawnButtonPanel;
};

/// A seat on an adventure map. A human plays through screen buttons: one under the die and one over each pawn.
class AdvPlayer : public APlayer {
    Q_OBJECT
    QML_ELEMENT
    /// An item with the properties `pawn` and `seat`. Its origin is kept on the pawn.
    Q_PROPERTY(QQmlComponent* pawnInteractButtonTemplate MEMBER _pawnInteractButtonTemplate)
public:
    void InitializePawns(int noOfPawns, int totalPlayers) override;
    void InitializePlayerForDiceRoll(bool gameJustStarted) override;
    void StartTurn() override;
    void CleanUpTurnState() override;

    Q_INVOKABLE void InteractPawnUsingButton(APawn* pawn);
    Q_INVOKABLE void CheckDiceInteractionUsingButton();

protected:
    void OnDisable() override;

private:
    void AddPawnButton(APawn* pawn);
    void ShowPawnButtons(bool shown);

    QQmlComponent* _pawnInteractButtonTemplate = nullptr;
    QList<QPointer<QQuickItem>> _pawnButtons;
};
