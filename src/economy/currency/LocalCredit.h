#pragma once

#include <QString>

namespace KelvoPlugins {

/// The right to show, in the local balances, something that the server has paid. It lapses when balances that already
/// include the payment arrive, and when the player changes.
class LocalCredit {
public:
    /// Credits nothing.
    LocalCredit() = default;
    /// To be taken when the server's confirmation arrives.
    static LocalCredit ForPaymentJustMade();

    void Add(const QString& currency, int amount) const;
    /// The same in a second, when the flying coins have arrived, whatever scene is open by then.
    void AddShortly(const QString& currency, int amount) const;

private:
    /// How many times the balances had been requested when the server paid.
    int _fetchesBeforePayment = -1;
};

} // namespace KelvoPlugins
