#pragma once

#include "engine/scene/SceneComponent.h"
#include "online/protocol/ServerRecords.h"

/// The stake selector: proposes a stake that suits the balance, and steps through the server's table.
class BetAmountHolder : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString betAmountText READ BetAmountText NOTIFY betChanged)
    Q_PROPERTY(bool canIncrease READ CanIncrease NOTIFY betChanged)
    Q_PROPERTY(bool canDecrease READ CanDecrease NOTIFY betChanged)
public:
    Q_INVOKABLE void IncreaseBet() { Choose(_betIndex + 1); }
    Q_INVOKABLE void DecreaseBet() { Choose(_betIndex - 1); }
    /// Makes the stake that is shown the one that counts, since each online window has a selector of its own.
    Q_INVOKABLE void UpdateBetUI() { Choose(_betIndex); }

signals:
    void betChanged();

protected:
    void OnStart() override;

private:
    void HandleServerConstantUpdated(const ServerConstant& constants);
    /// Chooses the nearest stake; of two, the earlier.
    void SetBet(double amount);
    void Choose(qsizetype index);
    QString BetAmountText() const;
    bool CanIncrease() const;
    bool CanDecrease() const { return _betIndex > 0; }

    qsizetype _betIndex = 0;
};
