#pragma once

#include <QObject>
#include <QPointer>

namespace CurrencyConstants {
inline const QString COINS_KEY = "coin";
inline const QString GEMS_KEY = "gem";
} // namespace CurrencyConstants

namespace KelvoPlugins {

namespace CurrencySystem {
class CurrencyController;
}

/// The door to the balances of coins and gems. A change made here is never sent: it mirrors what the server does, and
/// the next fetch of the inventory brings the server's own figures.
class Currency : public QObject {
    Q_OBJECT
public:
    static Currency* Events();
    static void Init();

    /// A currency that has no balance yet keeps `defaultValue` from now on. Always 0 before `Init`.
    static int GetCurrency(const QString& currencyName, int defaultValue = 0);
    /// Whether the balance is the server's or a saved one, not just a default.
    static bool IsBalanceKnown(const QString& currencyName);
    /// Asks the server for the balances again, as a screen that needs an unknown one does.
    static void RequestBalance();
    /// For a check before spending: false only when the balance is known to be short. An unknown one never counts
    /// as 0; it is fetched again, and the server, which checks every spending, decides.
    static bool MayAfford(const QString& currencyName, int amount);
    /// Changes nothing while the balance is unknown: the server's own figure is fetched instead.
    static void AddCurrencyAmount(const QString& currencyName, int amountToIncrease);
    /// The balance may become negative: check it first.
    static void ReduceCurrencyAmount(const QString& currencyName, int amountToDecrease);

signals:
    void OnCurrencyUpdated(const QString& currency, int balance);

private:
    static CurrencySystem::CurrencyController* Controller();

    QPointer<CurrencySystem::CurrencyController> _currencyController;
};

} // namespace KelvoPlugins
