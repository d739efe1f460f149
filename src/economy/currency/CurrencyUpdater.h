#pragma once

#include "economy/currency/Currency.h"
#include "foundation/widgets/NumberCounter.h"

/// Keeps a counter at the balance of one currency, and says while that balance is unknown.
class CurrencyUpdater : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currencyName MEMBER currencyName)
    Q_PROPERTY(NumberCounter* numberCounter MEMBER numberCounter)
    /// False until the server or a saved copy has given the balance; the counter's 0 means nothing then.
    Q_PROPERTY(bool known READ Known NOTIFY knownChanged)
public:
    bool Known() const { return _known; }

signals:
    void knownChanged();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void AssignCurrency(const QString& currency, int value);
    void UpdateKnown();

    QString currencyName = CurrencyConstants::COINS_KEY;
    QPointer<NumberCounter> numberCounter;
    bool _known = false;
};
