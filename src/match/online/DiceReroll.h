#pragma once

#include "engine/scene/SceneComponent.h"
#include "match/online/IRerollAllowance.h"
#include "online/protocol/GameData.h"

/// Lets the player of an online match pay gems to roll again, for a moment after their own roll.
class DiceReroll : public SceneComponent, public IRerollAllowance {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available MEMBER _rerollAvaialble NOTIFY changed)
    /// How much of the window has passed, 0 to 1.
    Q_PROPERTY(float fill READ Fill NOTIFY ticked)
    Q_PROPERTY(QString gemCostText READ GemCostText NOTIFY changed)
    /// The button that switches undo on is shown.
    Q_PROPERTY(bool switchedOff MEMBER _switchedOff NOTIFY changed)
public:
    static int GetDiceRerollCount();
    static void SetDiceRerollCount(int count);
    static void ResetRerollCount() { SetDiceRerollCount(0); }
    static int GetGemRequiredForDiceReRoll();
    /// Also while the server has sent no prices.
    bool IsMaxReRollCountReached() const override;
    /// Pays for one; the server's die follows only if it takes the gems.
    static void UseReRoll();

    void EnableReRoll();
    void DisableReRoll();
    Q_INVOKABLE void ToggleReroll();
    Q_INVOKABLE void TryReRollingDice();

signals:
    void OnNotEnoughGem(int price);
    void OnReRollEnableRequested();
    void changed();
    void ticked();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    QString GemCostText() const;
    bool RefuseAtLimit() const;
    float Fill() const;
    void HandleDiceRerollActive(bool available);
    /// The server says nothing when it refuses the gems: its snapshot then still shows the die before the reroll.
    void CheckRerollWasTaken(const GameData& snapshot);

    /// The latest reroll, until the server shows whether it took it.
    struct Reroll {
        int actionIndex = 0;
        int dice = 0;
        int price = 0;
        int countBefore = 0;
    };
    std::optional<Reroll> _unconfirmedReroll;
    float _currentRollTime = 0;
    bool _rerollAvaialble = false;
    bool _switchedOff = false;
};
