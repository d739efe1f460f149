/*
 * Builds one inventory from what the player owns and what the catalogue offers, and keeps it
 * current through unlocks, equips and refreshes. Authentication starts both fetches; each reply is
 * stored, and UpdateAllInventory merges once both are there, adds the equipped items and announces
 * the result. Account data sits in _state, whose replies object receives the account's callbacks,
 * so replacing _state drops late ones. A confirmed change is applied locally; after any other
 * outcome SettleChange consults the server's lists. Entries are pointers shared between lists, so
 * a flag set through one list shows in the others.
 */
#include "economy/inventory/InventoryController.h"

#include "economy/currency/Currency.h"
#include "engine/core/Log.h"
#include "platform/net/Reachability.h"
#include "services/Service.h"
#include "services/login/Login.h"

using namespace KelvoPlugins;

namespace {

const QString& CategoryOf(const InventoryEntryPtr& entry) {
    return entry->item.category.identifier;
}

} // namespace

InventoryController* InventoryController::Events() {
    return &Service<InventoryController>();
}

// Must run once, because a second run would connect the handlers twice.
void InventoryController::Init() {
    const Login* login = Login::Events();
    connect(login, &Login::onAuthenticated, this, &InventoryController::OnUserAuthenticated);
    connect(login, &Login::onAccountSwitched, this, &InventoryController::ForgetAccount);
    connect(login, &Login::onLogout, this, [this](LogoutType type) {
        // Other kinds of logout keep the state, and the next online authentication fetches both
        // lists over it.
        if (type == LogoutType::reloginNotAllowed)
            ForgetAccount();
    });
}

void InventoryController::OnUserAuthenticated(AccountType type) {
    Log::Info("user authenticated for account " + ToString(type));
    if (type == AccountType::offline)
        return;
    FetchPlayersInventory();
    FetchUnlockableList();
}

void InventoryController::FetchUnlockableList() {
    const QObject* account = _state.replies.get();
    WatchForFailure(InventoryAPI::GetUnlockableInventoryList(
        {account, [this](const List& items) { HandleLockedItemsUpdated(items); }}));
}

void InventoryController::WatchForFailure(const ListFuture& fetch) {
    // A new try clears the mark. If both lists then fail, the second finds loadFailed set and
    // stays silent, so the signal comes once. After a merge a failed refresh is not reported,
    // since the inventory already made still serves.
    _state.loadFailed = false;
    fetch.Then({_state.replies.get(), [this](const std::optional<List>& fetched) {
                    if (fetched || _state.merged || _state.loadFailed)
                        return;
                    _state.loadFailed = true;
                    emit OnInventoryLoadFailed();
                }});
}

void InventoryController::ReloadInventory() {
    if (_state.merged)
        return;
    if (!_state.unlocked)
        FetchPlayersInventory();
    if (!_state.locked)
        FetchUnlockableList();
}

InventoryFuture InventoryController::FetchPlayersInventory() {
    // Replies may overtake one another. If fetches 3 and 4 are out and 4 arrives first,
    // _fetchInForce becomes 4 and the later reply of 3 is dropped, so older balances cannot
    // replace newer ones.
    const auto take = [this, fetch = ++_latestFetch](const List& items) {
        if (fetch < _fetchInForce)
            return;
        _fetchInForce = fetch;
        HandleUnlockedItemsUpdated(items);
    };
    const ListFuture fetched = InventoryAPI::GetPlayersInventory({_state.replies.get(), take});
    // Raised before Then is attached, so that the count stays right even if the fetch has already
    // ended. The continuation is bound to this and not to the account, as the count must fall even
    // when the account has gone.
    ++_playersFetchesInFlight;
    fetched.Then({this, [this](const std::optional<List>& items) {
                      --_playersFetchesInFlight;
                      if (items || _state.unlocked) {
                          _balancesWanted = false;
                          _balanceRetryDelay = firstBalanceRetryDelay;
                      } else if (_balancesWanted && !_balanceRetryScheduled) {
                          _balanceRetryScheduled = true;
                          // Uses the current delay and doubles the next one up to the cap:
                          // repeated failures wait 5, 10, 20, 40, 60 and then 60 each time.
                          const double delay = std::exchange(
                              _balanceRetryDelay, std::min(2 * _balanceRetryDelay, longestBalanceRetryDelay));
                          Clock::After(delay, {_state.replies.get(), [this] {
                                                   // Cleared first, because RefreshBalances starts no
                                                   // fetch while a retry is scheduled.
                                                   _balanceRetryScheduled = false;
                                                   if (!_state.unlocked)
                                                       RefreshBalances();
                                               }});
                      }
                  }});
    WatchForFailure(fetched);
    return fetched;
}

void InventoryController::RefreshBalances() {
    // Noted before the checks, so that a fetch already under way schedules a retry if it fails.
    _balancesWanted = true;
    if (_playersFetchesInFlight > 0 || _balanceRetryScheduled || !Login::IsAuthenticated() ||
        Login::GetLoggedInType() == AccountType::offline)
        return;
    Log::Info("fetching the balances again");
    FetchPlayersInventory();
}

void InventoryController::ForgetAccount() {
    // Puts any fetch still out below the one in force: with 4 as the latest, both numbers become
    // 5.
    _fetchInForce = ++_latestFetch;
    // A pending retry dies with the old replies object, so its flag has to be reset here or it
    // would block later refreshes.
    _balancesWanted = _balanceRetryScheduled = false;
    _balanceRetryDelay = firstBalanceRetryDelay;
    // Emptied before the signal, so that slots see the cleared inventory.
    _state = State();
    emit OnInventoryCleared();
}

void InventoryController::HandleUnlockedItemsUpdated(const List& items) {
    _state.unlocked = items;
    emit OnUnlockedInventoryItemUpdated(items);
    UpdateAllInventory();
}

void InventoryController::HandleLockedItemsUpdated(const List& items) {
    _state.locked = items;
    emit OnLockedInventoryItemUpdated(items);
    UpdateAllInventory();
}

void InventoryController::UpdateAllInventory() {
    if (!_state.locked || !_state.unlocked)
        return;
    // With A and B owned and a catalogue of B and C, the result is A, B, C. A and B are marked
    // unlocked, and B takes its currency and category from the catalogue.
    _state.all = *_state.unlocked;
    for (const Entry& owned : _state.all)
        owned->unlocked = true;
    for (const Entry& offered : *_state.locked) {
        if (const Entry owned = GetItemFromInventoryList(*_state.unlocked, offered->item.identifier)) {
            owned->currency = offered->currency;
            // Set before FlagEquippedItems runs, which finds the item in use by this category.
            owned->item.category = offered->item.category;
        } else {
            _state.all.push_back(offered);
        }
    }
    _state.merged = true;
    FlagEquippedItems();
    Log::Info("notify inventory update");

    // Sends a copy, so that a slot which causes another merge does not change the list under the
    // remaining receivers.
    const auto announce = [this] { emit OnAllInventoryItemUpdated(List(_state.all)); };
    if (_state.equippedList) {
        announce();
        return;
    }
    // The items are worth showing even if it stays unknown which of them are in use.
    const QObject* account = _state.replies.get();
    // The continuation runs on success and failure alike, and after TakeEquippedList, so the flags
    // are set by the time of the announcement.
    InventoryAPI::GetALLEquippedItems({account, [this](const List& items) { TakeEquippedList(items); }})
        .Then({account, announce});
}

void InventoryController::GetAllEquippedItems(Callback<List> onFetched, ErrorCallback onError) {
    if (_state.equippedList) {
        onFetched(*_state.equippedList);
        return;
    }
    const auto take = [this, onFetched](const List& items) {
        TakeEquippedList(items);
        // Hands out the kept list, not the one that arrived, as an equip confirmed meanwhile may
        // have replaced an entry.
        onFetched(*_state.equippedList);
    };
    InventoryAPI::GetALLEquippedItems({_state.replies.get(), take}, onError);
}

void InventoryController::TakeEquippedList(const List& items) {
    if (_state.equippedList)
        return;
    // An equip that was confirmed meanwhile is newer than this list, and a category holds one item.
    _state.equippedList = List();
    // Emptied so that confirmed equips do not hide the server's entries in the first loop; the
    // second loop puts them back, and they win. With hat 1 and die 1 from the server and die 2
    // confirmed, the list ends as hat 1 and die 2.
    const auto confirmed = std::exchange(_state.equippedByCategory, {});
    for (const Entry& entry : items) {
        if (!_state.equippedByCategory.contains(CategoryOf(entry)))
            EquipLocally(entry);
    }
    for (const Entry& entry : confirmed)
        EquipLocally(entry);
}

void InventoryController::FlagEquippedItems() {
    for (const Entry& entry : _state.all) {
        // Compares identifiers, not pointers, because separate replies hold separate entry objects
        // for the same item. A category with no known equipped item keeps the flags it has.
        if (const Entry equipped = _state.equippedByCategory.value(CategoryOf(entry)))
            entry->equipped = entry->item.identifier == equipped->item.identifier;
    }
}

void InventoryController::UnlockItem(const Entry& itemToUnlock, Callback<> onItemUnlocked, ErrorCallback onError,
                                     Callback<> onStillChecking) {
    const QString currency = itemToUnlock->currency.identifier;
    const int price = itemToUnlock->amount;
    // An unknown balance is the server's to check.
    if (!Currency::MayAfford(currency, price)) {
        const int balance = Currency::GetCurrency(currency, 0);
        emit OnInsufficientCurrency(float(price), currency);
        Log::Error(QStringLiteral("not enough %1, you have %2 %1 and required amount is %3")
                       .arg(currency, QString::number(balance), QString::number(price)));
        return;
    }
    const auto apply = [this, itemToUnlock, onItemUnlocked] {
        UnlockLocally(itemToUnlock);
        onItemUnlocked();
    };
    // The lists that show it owned have the price taken off already.
    const auto made = [itemToUnlock, onItemUnlocked] {
        // The lists read anew hold other entry objects, so the caller's own needs its flag set
        // here.
        itemToUnlock->unlocked = true;
        onItemUnlocked();
    };
    const auto read = [this, identifier = itemToUnlock->item.identifier](Callback<bool> onRead) {
        ReadOwned(identifier, onRead);
    };
    // SettleChange is evaluated before the request goes out, which its network check relies on.
    InventoryAPI::UnlockItem(itemToUnlock->id, {_state.replies.get(), apply},
                             SettleChange({read, made, onError, onStillChecking}));
}

void InventoryController::UnlockLocally(const Entry& entry) {
    entry->unlocked = true;
    List owned = _state.unlocked.value_or(List());
    // A list that has overtaken the confirmation has the price taken off already.
    if (GetItemFromInventoryList(owned, entry->item.identifier))
        return;
    Currency::ReduceCurrencyAmount(entry->currency.identifier, entry->amount);
    if (_state.locked) {
        std::erase(*_state.locked, entry);
        emit OnLockedInventoryItemUpdated(List(*_state.locked));
    }
    // Passing on the longer list repeats the merge when the catalogue is known, which moves the
    // item among the owned ones in _state.all.
    owned.push_back(entry);
    HandleUnlockedItemsUpdated(owned);
}

void InventoryController::EquipItem(const Entry& entry, Callback<> onItemEquipped, ErrorCallback onError,
                                    Callback<> onStillChecking) {
    // Serves a confirmation as well as a reading that shows the change, since equipping has no
    // price that could be taken twice.
    const auto apply = [this, entry, onItemEquipped] {
        EquipLocally(entry);
        onItemEquipped();
        emit OnNewItemEquipped(CategoryOf(entry), entry->item.identifier);
    };
    const auto read = [this, identifier = entry->item.identifier](Callback<bool> onRead) {
        ReadEquipped(identifier, onRead);
    };
    InventoryAPI::EquipItem(entry->item.identifier, {_state.replies.get(), apply},
                            SettleChange({read, apply, onError, onStillChecking}));
}

InventoryController::ErrorCallback InventoryController::SettleChange(UnsureChange change) {
    // Without a network the request never left: that failure is as sure as an answer.
    const bool sent = Reachability::IsReachable();
    return {_state.replies.get(), [this, change, sent](const RequestError& error) {
                // Code -1 marks a missing response. A status such as 500 is an answer, so one
                // reading decides, while -1 on a request that was sent allows two.
                const bool answered = !sent || error.GetErrorCode() != -1;
                if (!answered) {
                    Log::Info("a change had no answer: reading the inventory again");
                    change.onStillChecking();
                }
                ReadChange(change, error, answered);
            }};
}

void InventoryController::ReadChange(const UnsureChange& change, const RequestError& error, bool lastReading) {
    const QObject* account = _state.replies.get();
    // An unanswered change is read at once and, if it does not show, again after lateChangeWait
    // (12) with lastReading set, which ends the recursion. The receiver is the account's replies
    // object, so a change of account stops the sequence without a callback.
    change.readMade({account, [this, account, change, error, lastReading](bool made) {
                         if (made)
                             change.onMade();
                         else if (lastReading)
                             change.onError(error);
                         else
                             Clock::After(lateChangeWait, {account, [=, this] { ReadChange(change, error, true); }},
                                          TimeBase::Real);
                     }});
}

void InventoryController::ReadOwned(const QString& identifier, Callback<bool> onRead) {
    // The list in force is the newest that arrived, whether or not it is this reading's.
    FetchPlayersInventory().Then({_state.replies.get(), [this, identifier, onRead] {
                                      // A failed fetch gets here too and is judged by the list
                                      // already held; with none held, the answer is no.
                                      onRead(GetItemFromInventoryList(_state.unlocked.value_or(List()), identifier) !=
                                             nullptr);
                                  }});
}

void InventoryController::ReadEquipped(const QString& identifier, Callback<bool> onRead) {
    InventoryAPI::GetALLEquippedItems().Then(
        {_state.replies.get(), [identifier, onRead](const std::optional<List>& equipped) {
             // A failed reading counts as not showing the change.
             onRead(equipped && GetItemFromInventoryList(*equipped, identifier));
         }});
}

void InventoryController::EquipLocally(const Entry& entry) {
    const Entry previous = std::exchange(_state.equippedByCategory[CategoryOf(entry)], entry);
    if (previous)
        previous->equipped = false;
    // Set after the previous entry's flag is cleared, so that equipping the same entry again
    // leaves it equipped.
    entry->equipped = true;
    if (_state.equippedList) {
        // Removing the previous entry keeps one per category. A null previous matches nothing, as
        // lists hold no nulls.
        std::erase(*_state.equippedList, previous);
        _state.equippedList->push_back(entry);
    }
    FlagEquippedItems();
}

QStringList InventoryController::GetAllItemCategory() const {
    QStringList categories;
    // Currencies share this list with the cosmetics and are skipped. Categories come out in order
    // of first appearance, owned items first.
    for (const Entry& entry : _state.all) {
        if (!entry->item.IsCurrency() && !categories.contains(CategoryOf(entry)))
            categories.append(CategoryOf(entry));
    }
    return categories;
}

InventoryList InventoryController::GetItemsInCategory(const QString& category) const {
    List items;
    std::ranges::copy_if(_state.all, std::back_inserter(items), [&](const Entry& entry) {
        return !entry->item.IsCurrency() && CategoryOf(entry) == category;
    });
    return items;
}

InventoryEntryPtr InventoryController::GetEquippedItemForCategory(const QString& category) const {
    // Null both while the equipped items are unknown and when the category has nothing in use.
    const Entry entry = _state.equippedByCategory.value(category);
    if (!entry)
        Log::Info("fetch equipped item after inventory is fully loaded");
    return entry;
}

QString InventoryController::GetEquippedItemIdentifierForCategory(const ProfilePtr& profile, const QString& category) {
    for (const Entry& entry : profile ? profile->used_inventory : List()) {
        if (entry && entry->category.identifier == category)
            return entry->item.identifier;
    }
    Log::Info("no item equipped for provided category " + category);
    return {};
}

InventoryEntryPtr InventoryController::GetItemFromInventoryList(const List& items, const QString& identifier) {
    const auto found = std::ranges::find(items, identifier, [](const Entry& entry) { return entry->item.identifier; });
    return found == items.end() ? nullptr : *found;
}

InventoryFuture InventoryController::GetUnlockedInventoryItems_Async(Callback<List> onReady, ErrorCallback onError) {
    if (_state.unlocked)
        return ListFuture::Resolved(_state.unlocked);
    const auto announce = [this, onReady](const List& items) {
        Log::Info("unlocked items fetched");
        emit OnUnlockedInventoryItemUpdated(items);
        onReady(items);
    };
    // Goes straight to the API without taking a number from _latestFetch; the reply is announced
    // but not stored here.
    return InventoryAPI::GetPlayersInventory({_state.replies.get(), announce}, onError);
}

InventoryFuture InventoryController::GetLockedInventoryItems_Async(Callback<List> onReady, ErrorCallback onError) {
    if (_state.locked)
        return ListFuture::Resolved(_state.locked);
    const auto announce = [this, onReady](const List& items) {
        Log::Info("locked items fetched");
        emit OnLockedInventoryItemUpdated(items);
        onReady(items);
    };
    return InventoryAPI::GetUnlockableInventoryList({_state.replies.get(), announce}, onError);
}

InventoryFuture InventoryController::GetAllInventoryItems_Async(Callback<List> onReady) {
    const ListFuture result;
    RoutineHandle::Start(this, CollectAllItems(onReady, result));
    return result;
}

// Parameters are taken by value because the routine can outlive the call that started it; the
// copied future still resolves the one handed to the caller.
Routine InventoryController::CollectAllItems(Callback<List> onReady, ListFuture result) {
    if (!_state.merged) {
        // Turns null when ForgetAccount replaces _state during a wait, which keeps one account's
        // lists out of the next one's inventory.
        const QPointer<QObject> account = _state.replies.get();
        const ListFuture locked = GetLockedInventoryItems_Async();
        co_await locked;
        const ListFuture unlocked = GetUnlockedInventoryItems_Async();
        co_await unlocked;
        if (account && !_state.merged) {
            _state.locked = locked.Result();
            _state.unlocked = unlocked.Result();
            UpdateAllInventory();
        }
    }
    if (_state.merged)
        onReady(_state.all);
    // Resolved with or without an inventory, whereas onReady is called only when there is one.
    result.Resolve(_state.merged ? std::optional(_state.all) : std::nullopt);
}
