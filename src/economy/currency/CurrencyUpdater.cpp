#include "economy/currency/CurrencyUpdater.h"

using KelvoPlugins::Currency;

void CurrencyUpdater::OnStart() {
    connect(Currency::Events(), &Currency::OnCurrencyUpdated, this, &CurrencyUpdater::AssignCurrency);
    if (numberCounter)
        numberCounter->JumpTo(Currency::GetCurrency(currencyName, 0));
}

void CurrencyUpdater::AssignCurrency(const QString& currency, int value) {
    if (currency != currencyName || !numberCounter)
        return;
    if (value == 0)
        numberCounter->JumpTo(0);
    else if (value != numberCounter->Value())
        numberCounter->SetValue(value);
}
