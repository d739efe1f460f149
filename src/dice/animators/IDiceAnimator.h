#pragma once

#include "engine/scene/SceneComponent.h"

/// Shows a roll that ends on a value chosen beforehand. Every die template carries one kind.
///
/// At most one completion is pending. It comes once, when the animator is idle again, unless `RollDiceImmediately` or
/// hiding the die cancels it. Values are clamped to 1..6.
class IDiceAnimator : public SceneComponent {
    Q_OBJECT
    Q_PROPERTY(bool rolling READ IsRolling NOTIFY rollChanged)
    /// The value that is shown, or on which the running roll will end.
    Q_PROPERTY(int face READ Face NOTIFY rollChanged)
public:
    /// Calls back with the value shown. A hidden die ignores it.
    virtual void AnimateDice(int diceToGet, Callback<int> rollCompleteAction);
    void RollDiceImmediately(int expectedNo);

    bool IsRolling() const { return _isRolling; }
    int Face() const { return _face; }

signals:
    void rollChanged();

protected:
    /// Starts the motion towards `Face`, at whose end the kind calls `CompleteRoll`.
    virtual void StartRoll() = 0;
    /// Ends any motion and shows `Face`.
    virtual void ShowFace() = 0;
    void CompleteRoll();

    void OnDisable() override;

private:
    void SetRoll(bool isRolling, int value, Callback<int> rollCompleteAction);

    Callback<int> _rollCompleteAction;
    int _face = 1;
    bool _isRolling = false;
};
