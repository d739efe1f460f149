/*
 * Fills the inventory screen with a tab for each category and a cell for each listed item, and
 * keeps them in step with the shared Inventory. GenerateCategory does the building and returns at
 * once while tabs exist, so OnInventoryCleared, which empties the list, is what makes a rebuild
 * possible. categoryList and the manager's CategoryManagers describe the same categories in the
 * same order, and must be filled and emptied together. Items with an asset also start a routine
 * that registers their template and then has the cells redraw their pictures.
 */
#include "screens/inventory/InventoryLister.h"

#include "economy/inventory/Inventory.h"
#include "economy/inventory/InventoryController.h"
#include "economy/inventory/InventoryItemsManager.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/hubs/MenuEvents.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/panels/TweenPanelManager.h"
#include "foundation/timing/GameWait.h"
#include "services/config/AllJsonController.h"

using namespace KelvoPlugins;

void InventoryLister::OnCreate() {
    const InventoryItemsManager* manager = InventoryItemsManager::Instance();
    // Connected here and not in OnStart, because OnStart may already build the screen and emit
    // OnInventoryLoaded.
    connect(this, &InventoryLister::OnInventoryLoaded, manager, &InventoryItemsManager::InventoryLoaded);
    connect(this, &InventoryLister::OnItemEquipped, manager, &InventoryItemsManager::OnItemEquipped);
}

void InventoryLister::OnStart() {
    connect(MenuEvents::Events(), &MenuEvents::OnGameModeSwitched, this, &InventoryLister::OnGameModeSwitched);
    // The items may have been ready before this component started, and then no signal need follow,
    // so the state is asked for once.
    if (Inventory::isInventoryReady()) {
        GenerateCategory();
        SetLoading(false);
    }
    const Inventory* inventory = Inventory::Events();
    connect(inventory, &Inventory::OnAllInventoryItemUpdated, this, &InventoryLister::OnInventoryUpdated);
    connect(inventory, &Inventory::OnInventoryCleared, this, &InventoryLister::OnInventoryCleared);
    connect(inventory, &Inventory::OnInventoryLoadFailed, this, &InventoryLister::OnLoadFailed);
    if (Inventory::HasLoadFailed())
        OnLoadFailed();
    // Joins signal to signal: an equip reported by Inventory passes through OnItemEquipped to the
    // items manager and to the open preview.
    connect(inventory, &Inventory::OnNewItemEquipped, this, &InventoryLister::OnItemEquipped);
    connect(AllJsonController::Events(), &AllJsonController::onAllJsonUpdated, this,
            &InventoryLister::OnAllJsonUpdated);
    OnAllJsonUpdated();
}

void InventoryLister::OnInventoryUpdated(const InventoryList& items) {
    SetLoading(false);
    // Cells that already exist take their new entry in place, so a selected tab stays as it is.
    // GenerateCategory then builds only if there were no tabs.
    for (InventoryItem_UI* cell : AllGeneratedItems()) {
        if (const InventoryEntryPtr entry = InventoryController::GetItemFromInventoryList(items, cell->Identifier()))
            cell->Refresh(entry);
    }
    GenerateCategory();
}

void InventoryLister::OnInventoryCleared() {
    InventoryItemsManager::Instance()->CategoryManagers.clear();
    // The list is emptied before the signal, so bound views let go of the tabs first. deleteLater
    // then removes them once control is back in the event loop.
    const QList<CategoryView*> tabs = std::exchange(categoryList, {});
    emit categoriesChanged();
    for (CategoryView* tab : tabs)
        tab->deleteLater();
    SetLoading(true);
}

void InventoryLister::GenerateCategory() {
    const QStringList categories = Inventory::GetAllItemCategory();
    // With no categories known yet the method leaves the loading state alone, so a later update
    // can still build the screen.
    if (!categoryList.isEmpty() || categories.isEmpty())
        return;
    Log::Info("trying to generate inventory items in UI");
    auto& sections = InventoryItemsManager::Instance()->CategoryManagers;
    sections.clear();
    for (const QString& category : categories) {
        auto* tab = new CategoryView(this);
        tab->SetTitle(category);
        categoryList.append(tab);
        sections.append(new CategoryManager(category, tab));
        for (const InventoryEntryPtr& entry : Inventory::GetItemsInCategory(category))
            GenerateItem(entry, tab, sections.last());
    }
    SelectTab(0);
    emit categoriesChanged();
    emit OnInventoryLoaded();
    SetLoading(false);
}

void InventoryLister::GenerateItem(const InventoryEntryPtr& entry, CategoryView* tab, CategoryManager* section) {
    const QString& identifier = entry->item.identifier;
    // Identifiers are unique within a category: a second entry with the same one is logged and
    // gets neither a cell nor a template routine. The check looks at this section only.
    if (InventoryController::GetItemFromInventoryList(section->CategoryInventoryData, identifier)) {
        Log::Error("item listed twice : " + identifier);
        return;
    }
    section->CategoryInventoryData.push_back(entry);
    InventoryItem_UI* cell = tab->AddInventoryItem(entry, inventoryPreview);
    // The signal carries the identifier now in use, and each cell compares it with its own, so one
    // emission sets the new mark and clears the old. Naming the cell as receiver ends the
    // connection when the cell is destroyed.
    connect(section, &CategoryManager::markMoved, cell,
            [cell](const QString& equipped) { cell->SetEquipState(equipped == cell->Identifier()); });
    if (entry->item.asset)
        StartRoutine(LoadItemObjectWithKey(identifier));
}

// The key is taken by value because the coroutine goes on after the caller's reference may have
// gone.
Routine InventoryLister::LoadItemObjectWithKey(QString key) {
    // Waiting a frame lets GenerateCategory finish its loop before the signal and the redraw reach
    // the cells.
    co_await NextFrame();
    InventoryItemsManager* manager = InventoryItemsManager::Instance();
    if (QObject* item = manager->FindBuiltInItem(key))
        manager->AllInventoryItems.insert(key, item);
    else
        Log::Info("Key not found " + key);
    emit OnInventoryDownloaded();
    OnDownloadCompleted();
}

void InventoryLister::OnDownloadCompleted() {
    for (InventoryItem_UI* cell : AllGeneratedItems())
        cell->ShowBoardPicture();
}

void InventoryLister::OnGameModeSwitched() {
    // The pictures depend on the selected game, so a switch redraws them, though only with a
    // connection.
    if (InternetConnectionTester::IsInternetConnectionAvailable())
        OnDownloadCompleted();
}

void InventoryLister::OnAllJsonUpdated() {
    const auto warnOfCurrencyOnlyMode = [this] {
        // Read when the delay is over, not when it starts. The exchange stands last in the
        // condition, so the flag is set only when the notice is really due. Being static, it holds
        // for later instances too.
        const auto document = AllJsonController::GetFetchedAllJson();
        if (!document || !document->constants.FetchCurrencyOnly || std::exchange(isAlreadyShown, true))
            return;
        // Not over a window that is open, such as the welcome reward or the daily board: it waits its turn.
        TweenPanelManager::InTurn({this, [] {
                                       DialougeManager::ShowAlertDialog(
                                           "Inventory Not Available",
                                           "Inventory items will not be available for a certain period of time due "
                                           "to some maintenance work . Please be patient while we get it ready.",
                                           true, false, {}, {}, false, "Okay");
                                   }});
    };
    GameWait::SimpleWait(this, warnOfCurrencyOnlyMode, 0.5);
}

void InventoryLister::SelectTab(int index) {
    CloseAllTabs();
    // value() gives null for an index out of range: with three tabs, SelectTab(5) closes all marks
    // and sets none.
    if (CategoryView* tab = categoryList.value(index))
        tab->SetSelectedMark();
}

void InventoryLister::CloseAllTabs() {
    for (CategoryView* tab : std::as_const(categoryList))
        tab->CloseMark();
}

QList<InventoryItem_UI*> InventoryLister::AllGeneratedItems() const {
    QList<InventoryItem_UI*> cells;
    for (const CategoryView* tab : categoryList)
        cells += tab->Items();
    return cells;
}

void InventoryLister::SetLoading(bool loading) {
    // Any call ends the failed state, whichever value it passes. After a failure loadingInventory
    // is already false, so SetLoading(false) changes only loadFailed, and wasFailed is what makes
    // the signal go out.
    const bool wasFailed = std::exchange(loadFailed, false);
    if (std::exchange(loadingInventory, loading) != loading || wasFailed)
        emit loadingChanged();
}

void InventoryLister::OnLoadFailed() {
    // A failure counts only while the screen is empty; once tabs are built, the player keeps the
    // items already shown.
    if (!categoryList.isEmpty())
        return;
    loadingInventory = false;
    loadFailed = true;
    emit loadingChanged();
}

void InventoryLister::Retry() {
    // SetLoading clears loadFailed, so a second tap before the next failure does not start another
    // reload.
    if (!loadFailed)
        return;
    SetLoading(true);
    Inventory::Reload();
}
