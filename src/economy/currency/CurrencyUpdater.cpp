#include "economy/currency/CurrencyUpdater.h"

using KelvoPlugins::Currency;

void CurrencyUpdater::OnEnable() {
    // A label that is shown needs the balance, so an unknown one is asked for again.
    if (!Currency::IsBalanceKnown(currencyName))
        Currency::RequestBalance();
}

void CurrencyUpdater::OnStart() {
    connect(Currency::Events(), &Currency::OnCurrencyUpdated, this, &CurrencyUpdater::AssignCurrency);
    UpdateKnown();
    if (numberCounter)
        numberCounter->JumpTo(Currency::GetCurrency(currencyName, 0));
}

void CurrencyUpdater::AssignCurrency(const QString& currency, int value) {
    if (currency != currencyName)
        return;
    const bool wasKnown = _known;
    UpdateKnown();
    if (!numberCounter)
        return;
    // A balance that has just become known is not counted up to from a 0 that nobody had.
    if (value == 0 || !wasKnown)
        numberCounter->JumpTo(value);
    else if (value != numberCounter->Value())
        numberCounter->SetValue(value);
}

void CurrencyUpdater::UpdateKnown() {
    const bool known = Currency::IsBalanceKnown(currencyName);
    if (std::exchange(_known, known) != known)
        emit knownChanged();
}
