/*
 * Holds the balances in two forms: a map for quick reads and the inventory's currency entries,
 * which prove that a balance is known. Inventory updates and the saved copy both pass through
 * `HandleOnInventoryItemUpdated`, and each new figure through `UpdateCurrency`, which keeps the
 * two forms equal and tells listeners.
 */
#include "economy/currency/CurrencyController.h"

#include "economy/inventory/Inventory.h"
#include "economy/inventory/InventoryController.h"
#include "engine/core/Log.h"
#include "foundation/storage/LocalData.h"
#include "services/login/Login.h"

namespace KelvoPlugins::CurrencySystem {
namespace {

const QString key_savedInventory = "Key_SavedCurrency";

} // namespace

void CurrencyController::Init() {
    // The player's own list is enough, so a catalogue that fails to arrive does not hold the balances back.
    for (const auto update : {&Inventory::OnUnlockedInventoryItemUpdated, &Inventory::OnAllInventoryItemUpdated})
        connect(Inventory::Events(), update, this, &CurrencyController::HandleOnInventoryItemUpdated);
    connect(Login::Events(), &Login::onAccountSwitched, this, &CurrencyController::ForgetAccount);
    connect(Login::Events(), &Login::onLogout, this, [this](LogoutType type) {
        // Other kinds of logout keep the balances and the saved copy.
        if (type == LogoutType::reloginNotAllowed)
            ForgetAccount();
    });
    if (Login::GetLoggedInType() == AccountType::offline)
        FetchOfflineInventory();
}

int CurrencyController::GetCurrency(const QString& currencyName, int defaultValue) {
    if (Currencies.isEmpty())
        FetchOfflineInventory();
    // The default is stored, so the first caller's value sticks: after a read with default 5, a
    // read with default 0 still gives 5. The balance remains unknown, because no inventory entry
    // was added.
    if (!Currencies.contains(currencyName))
        Currencies.insert(currencyName, defaultValue);
    return Currencies.value(currencyName);
}

bool CurrencyController::IsBalanceKnown(const QString& currencyName) {
    if (Currencies.isEmpty())
        FetchOfflineInventory();
    return InventoryController::GetItemFromInventoryList(_inventoryDtoForPlayers, currencyName) != nullptr;
}

void CurrencyController::ChangeCurrency(const QString& currencyName, qint64 difference) {
    // A change to a balance nobody knows would show a figure the server never had.
    if (!IsBalanceKnown(currencyName)) {
        Log::Info(QStringLiteral("balance of %1 unknown: %2 not applied locally").arg(currencyName).arg(difference));
        InventoryController::Events()->RefreshBalances();
        return;
    }
    const int current = GetCurrency(currencyName, 0);
    Log::Info(QStringLiteral("trying to change currency %1 and update amount : %2").arg(current).arg(difference));
    // The sum is made in 64 bits and then limited to the int range: 2147483640 plus 100 becomes
    // 2147483647 and does not wrap round to a negative balance.
    UpdateCurrency(currencyName, int(std::clamp<qint64>(current + difference, INT_MIN, INT_MAX)));
}

void CurrencyController::FetchOfflineInventory() {
    InventoryList saved = LocalData::GetArray<InventoryEntryPtr>(key_savedInventory);
    // The handler dereferences each entry, so null ones must go before it is called.
    std::erase(saved, nullptr);
    if (!saved.empty())
        HandleOnInventoryItemUpdated(saved);
}

void CurrencyController::HandleOnInventoryItemUpdated(const InventoryList& inventoryItems) {
    _inventoryDtoForPlayers = inventoryItems;
    std::erase_if(_inventoryDtoForPlayers, [](const InventoryEntryPtr& entry) { return !entry->item.IsCurrency(); });
    // Loops over a copy because `UpdateCurrency` emits a signal, and a listener could cause the
    // member list to be replaced or cleared during the loop.
    for (const InventoryEntryPtr& entry : InventoryList(_inventoryDtoForPlayers))
        UpdateCurrency(entry->item.identifier, entry->amount);
    LocalData::SaveArray(key_savedInventory, inventoryItems);
}

void CurrencyController::UpdateCurrency(const QString& currency, int balance) {
    // The entry is changed along with the map, so the inventory that shares it sees the same
    // figure. The saved copy is not rewritten here.
    for (const InventoryEntryPtr& entry : _inventoryDtoForPlayers) {
        if (entry->item.identifier == currency)
            entry->amount = balance;
    }
    Log::Info(QStringLiteral("update currency is : %1").arg(balance));
    Currencies.insert(currency, balance);
    emit OnCurrencyUpdated(currency, balance);
}

void CurrencyController::ForgetAccount() {
    // Deleted before the signals below: a listener that reads a balance finds the map empty and
    // tries the saved copy, which would bring the old account's figures back.
    LocalData::DeleteData(key_savedInventory);
    _inventoryDtoForPlayers.clear();
    for (const QString& currency : std::exchange(Currencies, {}).keys())
        emit OnCurrencyUpdated(currency, 0);
}

} // namespace KelvoPlugins::CurrencySystem
