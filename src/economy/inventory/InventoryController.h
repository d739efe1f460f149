#pragma once

#include "economy/inventory/InventoryAPI.h"
#include "services/login/LoginRecords.h"

#include <QHash>
#include <QObject>

/// Keeps the player's items and the catalogue as the server last described them, merged and grouped by category.
class InventoryController : public QObject {
    Q_OBJECT
public:
    using Entry = KelvoPlugins::InventoryEntryPtr;
    using List = KelvoPlugins::InventoryList;
    using ListFuture = KelvoPlugins::InventoryFuture;
    using ErrorCallback = KelvoPlugins::ErrorCallback;

    static InventoryController* Events();

    /// Past the app's own time limit, how long a change that had no answer may still take on the server.
    static constexpr double lateChangeWait = 12;

    /// From now on both lists are fetched at each authentication.
    void Init();
    bool isInventoryFetched() const { return _state.merged; }
    /// A list the inventory is made of could not be fetched, and no new try has started.
    bool HasLoadFailed() const { return _state.loadFailed; }
    /// Fetches again whichever of the two lists is missing.
    void ReloadInventory();

    /// Brings the server's balances and the player's items.
    ListFuture FetchPlayersInventory();
    /// The same, for an online player who needs the balances, unless such a fetch is already under way. Until the
    /// player's list arrives, failed fetches are tried again, less and less often.
    void RefreshBalances();
    // Those fetches are numbered. A change of account counts as one that arrives at once.
    int LatestFetch() const { return _latestFetch; }
    int FetchInForce() const { return _fetchInForce; }

    /// Fetched once per account; later calls are answered at once.
    void GetAllEquippedItems(Callback<List> onFetched, ErrorCallback onError);
    // A change that the server refuses or leaves unanswered may still have been made, as when its answer was lost:
    // the server's lists then tell. Without an answer, `onStillChecking` comes first, and the lists are read again a
    // while later, as the server may still be carrying the change out. Only a change that they do not show fails.
    /// With too low a balance it raises `OnInsufficientCurrency`, and no callback comes.
    void UnlockItem(const Entry& itemToUnlock, Callback<> onItemUnlocked, ErrorCallback onError,
                    Callback<> onStillChecking = {});
    void EquipItem(const Entry& entry, Callback<> onItemEquipped, ErrorCallback onError,
                   Callback<> onStillChecking = {});

    QStringList GetAllItemCategory() const;
    List GetItemsInCategory(const QString& category) const;
    Entry GetEquippedItemForCategory(const QString& category) const;
    static QString GetEquippedItemIdentifierForCategory(const KelvoPlugins::ProfilePtr& profile,
                                                        const QString& category);
    static Entry GetItemFromInventoryList(const List& items, const QString& identifier);

    /// Fetches whichever list is missing.
    ListFuture GetAllInventoryItems_Async(Callback<List> onReady = {});
    // A list that is held is the result at once, without the callback. One that has to be fetched is not kept.
    ListFuture GetUnlockedInventoryItems_Async(Callback<List> onReady = {}, ErrorCallback onError = {});
    ListFuture GetLockedInventoryItems_Async(Callback<List> onReady = {}, ErrorCallback onError = {});

signals:
    void OnLockedInventoryItemUpdated(const KelvoPlugins::InventoryList& items);
    void OnUnlockedInventoryItemUpdated(const KelvoPlugins::InventoryList& items);
    void OnAllInventoryItemUpdated(const KelvoPlugins::InventoryList& items);
    void OnNewItemEquipped(const QString& category, const QString& identifier);
    void OnInventoryCleared();
    /// The inventory could not be made: one of its lists did not arrive.
    void OnInventoryLoadFailed();
    /// An unlock was not even tried.
    void OnInsufficientCurrency(float price, const QString& currency);

private:
    /// Everything that belongs to one account.
    struct State {
        std::optional<List> locked;
        std::optional<List> unlocked;
        List all;
        bool merged = false;
        bool loadFailed = false;
        std::optional<List> equippedList;
        QHash<QString, Entry> equippedByCategory;
        /// The receiver of the account's replies, so that late ones are dropped with it.
        std::unique_ptr<QObject> replies = std::make_unique<QObject>();
    };

    void OnUserAuthenticated(KelvoPlugins::AccountType type);
    void ForgetAccount();
    void FetchUnlockableList();
    /// Marks the inventory as failed when `fetch` ends without a list before the inventory was made.
    void WatchForFailure(const ListFuture& fetch);
    void HandleUnlockedItemsUpdated(const List& items);
    void HandleLockedItemsUpdated(const List& items);
    void UpdateAllInventory();
    void TakeEquippedList(const List& items);
    void FlagEquippedItems();
    void UnlockLocally(const Entry& entry);
    void EquipLocally(const Entry& entry);

    /// A change that was not answered with "true", and what to do once the server's lists have told.
    struct UnsureChange {
        /// Reads the lists anew, and says whether they show the change.
        std::function<void(Callback<bool>)> readMade;
        std::function<void()> onMade;
        ErrorCallback onError;
        Callback<> onStillChecking;
    };
    /// The failure callback of a change, to be made before it is sent. After an answer the server has had its say,
    /// so that one reading tells.
    ErrorCallback SettleChange(UnsureChange change);
    void ReadChange(const UnsureChange& change, const KelvoPlugins::RequestError& error, bool lastReading);
    void ReadOwned(const QString& identifier, Callback<bool> onRead);
    void ReadEquipped(const QString& identifier, Callback<bool> onRead);
    Routine CollectAllItems(Callback<List> onReady, ListFuture result);

    State _state;
    int _latestFetch = 0;
    int _fetchInForce = 0;
    int _playersFetchesInFlight = 0;
    bool _balancesWanted = false;
    bool _balanceRetryScheduled = false;
    double _balanceRetryDelay = firstBalanceRetryDelay;
    static constexpr double firstBalanceRetryDelay = 5;
    static constexpr double longestBalanceRetryDelay = 60;
};
