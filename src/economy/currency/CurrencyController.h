#pragma once

#include "economy/inventory/InventoryAPI.h"

#include <QMap>
#include <QObject>

namespace KelvoPlugins::CurrencySystem {

/// Reads the balances from the inventory's currency entries, or from the copy saved by an earlier run.
class CurrencyController : public QObject {
    Q_OBJECT
public:
    void Init();

    int GetCurrency(const QString& currencyName, int defaultValue);
    bool IsBalanceKnown(const QString& currencyName);
    void ChangeCurrency(const QString& currencyName, qint64 difference);

signals:
    void OnCurrencyUpdated(const QString& currency, int balance);

private:
    void FetchOfflineInventory();
    void HandleOnInventoryItemUpdated(const InventoryList& inventoryItems);
    void UpdateCurrency(const QString& currency, int balance);
    void ForgetAccount();

    QMap<QString, int> Currencies;
    /// Shared with the inventory, whose next merge must not undo a local change.
    InventoryList _inventoryDtoForPlayers;
};

} // namespace KelvoPlugins::CurrencySystem
