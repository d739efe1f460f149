#pragma once

#include "board/turns/IDie.h"
#include "board/turns/TurnData.h"
#include "engine/scene/SceneComponent.h"

#include <memory>

class IDiceAnimator;
class IInteractionHighlighter;

/// A die. It never works out a value: it goes to the seat whose turn it is and shows the value that it is given.
/// Sits on a WorldObject, beside an animator and a highlighter.
class NewDice : public SceneComponent, public IDie {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The value, 1 to 6, that the scene's chooser gives the seat for an offline turn. Ask once for each turn.
    int GetRandomDice(int turnIndex) const;

    /// Plays a roll to the value and then calls back with it. Hiding the die or `RollDiceImmediately` cancels the call.
    void RollRequiredDice(int diceToGet, Callback<int> diceRollCompleteAction);
    /// Shows the value without a roll; the turn record and the last rolled value stay as they are.
    void RollDiceImmediately(int diceToRoll);
    /// 0 before the first roll.
    int GetRecentRolledDiceNo() const { return _recentDice; }

    /// Shows the die at the turn's seat, waiting for a tap.
    void EnableDice(std::shared_ptr<TurnData> turnData);
    void DisableDice();

    QQuickItem* DieObject() const override { return Item(); }
    void EnableInteractHighLight() override;
    void DisableInteractHighlight() override;

protected:
    void OnCreate() override;

private:
    IDiceAnimator* Animator() const;
    IInteractionHighlighter* Highlighter() const;

    std::shared_ptr<TurnData> _turnData = std::make_shared<TurnData>();
    int _recentDice = 0;
};
