/*
 * Forwards static calls to one shared controller and passes its updates on through the `Events`
 * object. Until `Init` has run there is no controller: reads give 0 and changes are dropped.
 */
#include "economy/currency/Currency.h"

#include "economy/currency/CurrencyController.h"
#include "economy/inventory/InventoryController.h"
#include "services/Service.h"

namespace KelvoPlugins {

using CurrencySystem::CurrencyController;

Currency* Currency::Events() {
    return &Service<Currency>();
}

CurrencyController* Currency::Controller() {
    return Events()->_currencyController;
}

void Currency::Init() {
    if (Controller())
        return;
    Events()->_currencyController = &Service<CurrencyController>();
    // Connected before the controller's `Init`, which may already report saved balances.
    connect(Controller(), &CurrencyController::OnCurrencyUpdated, Events(), &Currency::OnCurrencyUpdated);
    Controller()->Init();
}

int Currency::GetCurrency(const QString& currencyName, int defaultValue) {
    return Controller() ? Controller()->GetCurrency(currencyName, defaultValue) : 0;
}

bool Currency::IsBalanceKnown(const QString& currencyName) {
    return Controller() && Controller()->IsBalanceKnown(currencyName);
}

void Currency::RequestBalance() {
    InventoryController::Events()->RefreshBalances();
}

bool Currency::MayAfford(const QString& currencyName, int amount) {
    // With a known balance of 50, a price of 80 gives false; with an unknown one the answer is
    // true and a fetch is started.
    if (IsBalanceKnown(currencyName))
        return GetCurrency(currencyName) >= amount;
    RequestBalance();
    return true;
}

void Currency::AddCurrencyAmount(const QString& currencyName, int amountToIncrease) {
    if (Controller())
        Controller()->ChangeCurrency(currencyName, amountToIncrease);
}

void Currency::ReduceCurrencyAmount(const QString& currencyName, int amountToDecrease) {
    // Widened before the sign is turned, since negating the smallest int would overflow.
    if (Controller())
        Controller()->ChangeCurrency(currencyName, -qint64(amountToDecrease));
}

} // namespace KelvoPlugins
