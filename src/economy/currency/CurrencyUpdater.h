#pragma once

#include "economy/currency/Currency.h"
#include "foundation/widgets/NumberCounter.h"

/// Keeps a counter at the balance of one currency.
class CurrencyUpdater : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currencyName MEMBER currencyName)
    Q_PROPERTY(NumberCounter* numberCounter MEMBER numberCounter)
protected:
    void OnStart() override;

private:
    void AssignCurrency(const QString& currency, int value);

    QString currencyName = CurrencyConstants::COINS_KEY;
    QPointer<NumberCounter> numberCounter;
};
