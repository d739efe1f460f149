/*
 * Compares fetch numbers to decide whether a payment may still be added locally without being
 * counted twice.
 */
#include "economy/currency/LocalCredit.h"

#include "economy/currency/Currency.h"
#include "economy/inventory/InventoryController.h"

namespace KelvoPlugins {

LocalCredit LocalCredit::ForPaymentJustMade() {
    LocalCredit credit;
    credit._fetchesBeforePayment = InventoryController::Events()->LatestFetch();
    return credit;
}

void LocalCredit::Add(const QString& currency, int amount) const {
    // If the latest fetch was 4 at the payment, the credit applies while fetch 4 or an earlier one
    // is in force, and lapses from 5 on.
    if (InventoryController::Events()->FetchInForce() <= _fetchesBeforePayment)
        Currency::AddCurrencyAmount(currency, amount);
}

void LocalCredit::AddShortly(const QString& currency, int amount) const {
    Clock::After(1, {Currency::Events(), [credit = *this, currency, amount] { credit.Add(currency, amount); }});
}

} // namespace KelvoPlugins
