/*
 * Drives the large view of a single inventory item, whose state lives in _shown. Opening and
 * browsing both end in UpdateUIView, which swaps the entry and emits changed so that price, equip
 * text and die are read again. Neighbours and the equipped mark come from the cells of
 * InventoryLister, so the view follows the order of the list. Buying and equipping go through
 * Inventory with callbacks, and _buying stays set until an answer, a lack of funds or a cleared
 * inventory releases it.
 */
#include "screens/inventory/InventoryPreview.h"

#include "dice/die/DieTemplate.h"
#include "economy/inventory/Inventory.h"
#include "economy/inventory/InventoryController.h"
#include "economy/inventory/InventoryItemsManager.h"
#include "economy/shop/Shop.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/widgets/CoinFormatter.h"
#include "screens/inventory/InventoryLister.h"
#include "screens/menu/WindowsManager.h"
#include "screens/shop/InsufficientFundsAlert.h"

using namespace KelvoPlugins;

namespace {

QList<InventoryItem_UI*> AllCells() {
    const InventoryLister* lister = FindInstance<InventoryLister>();
    return lister ? lister->AllGeneratedItems() : QList<InventoryItem_UI*>();
}

/// -1 when no cell shows that item.
qsizetype PositionOf(const QString& identifier, const QList<InventoryItem_UI*>& cells) {
    const auto found = std::ranges::find(cells, identifier, &InventoryItem_UI::Identifier);
    return found == cells.end() ? -1 : found - cells.begin();
}

} // namespace

void InventoryPreview::OnStart() {
    connect(InventoryController::Events(), &InventoryController::OnInsufficientCurrency, this,
            &InventoryPreview::OnInsufficientCurrency);
    // A cleared inventory takes the cells away, so the panel closes, and a purchase under way no
    // longer holds the button.
    connect(Inventory::Events(), &Inventory::OnInventoryCleared, this, [this] {
        SetButtonInteractState(true);
        if (_tweenPanelAnimator->IsOpen())
            _tweenPanelAnimator->Close();
    });
    if (const InventoryLister* lister = FindInstance<InventoryLister>())
        connect(lister, &InventoryLister::OnItemEquipped, this, &InventoryPreview::changed);
}

void InventoryPreview::Open(const InventoryEntryPtr& entry) {
    _tweenPanelAnimator->Open();
    UpdateUIView(entry);
}

void InventoryPreview::UpdateUIView(const InventoryEntryPtr& entry) {
    // An entry that is null or has no category leaves the item shown before in place.
    if (!entry || entry->item.category.identifier.isEmpty())
        return;
    _shown->UpdateInventoryView(entry, nullptr);
    _shown->ShowBoardPicture();
    emit changed();
}

void InventoryPreview::Browse(int step) {
    const QList<InventoryItem_UI*> cells = AllCells();
    if (cells.isEmpty())
        return;
    // Clamping stops at the ends without wrapping: with five cells, a step right from position 4
    // gives 5 and is brought back to 4. An item without a cell has position -1, so either step
    // leads to the first cell.
    const qsizetype position = PositionOf(_shown->Identifier(), cells) + step;
    UpdateUIView(cells[std::clamp<qsizetype>(position, 0, cells.size() - 1)]->Entry());
}

QQmlComponent* InventoryPreview::DicePreviewObject() const {
    const InventoryItemsManager* manager = InventoryItemsManager::ExistingInstance();
    // A missing manager, an unregistered item and an item of another type all end as null here,
    // since qobject_cast passes null through.
    const auto* die = qobject_cast<DicePreview*>(manager ? manager->GetItem("Dice", _shown->Identifier()) : nullptr);
    return die ? die->dicePreviewObject : nullptr;
}

QString InventoryPreview::ItemPrice() const {
    if (InventoryItemsManager::IsDefaultItem(_shown->Identifier()))
        return {};
    return CoinFormatter::FormatNumberToMillion(float(CurrentItem()->amount));
}

QString InventoryPreview::EquipText() const {
    const QList<InventoryItem_UI*> cells = AllCells();
    // Position -1 makes value() return null, so an item without a cell reads "Use".
    const InventoryItem_UI* cell = cells.value(PositionOf(_shown->Identifier(), cells));
    return cell && cell->HasEquippedMark() ? "Using" : "Use";
}

void InventoryPreview::BuyItemOnClick() {
    const bool online = InternetConnectionTester::IsInternetConnectionAvailable();
    if (!online)
        DialougeManager::ShowToastDialog("No internet connection");
    // Set before the request, so that an answer arriving inside the call can still release the
    // button.
    SetButtonInteractState(false);
    // The player may browse on before the server answers.
    const InventoryEntryPtr bought = CurrentItem();
    Log::Info("Trying to unlock " + bought->id);
    // The view is refreshed with the item now on screen, but the reward is for the one bought. If
    // the player buys A and browses on to B, B stays in the preview while A is presented.
    const auto present = [this, bought] {
        SetButtonInteractState(true);
        UpdateUIView(CurrentItem());
        inventoryRewardHandler->ShowReward(bought);
    };
    // Offline, the toast has told why already.
    const auto fail = [this, online] {
        SetButtonInteractState(true);
        if (online)
            DialougeManager::ShowToastDialog("Purchase Failed");
    };
    // The spinner stays until the server's lists tell.
    Inventory::UnlockItem(bought, {this, present}, {this, fail}, {this, &InventoryPreview::SayStillChecking});
}

void InventoryPreview::SayStillChecking() {
    DialougeManager::ShowToastDialog("Still checking with the server");
}

void InventoryPreview::OnInsufficientCurrency(float requiredAmount, const QString& currency) {
    SetButtonInteractState(true);
    // A float beyond the range of int has no defined conversion, so the amount is capped first:
    // 3e9 becomes 2000000000, which still fits in 32 bits.
    InsufficientFundsAlert::OfferPackFor(int(std::min(requiredAmount, 2e9f)), currency);
}

void InventoryPreview::PromptUserIAP(const QString& packIdentifier) {
    // The panel comes first, since a purchase can fail inside the call.
    if (WindowsManager* menu = WindowsManager::instance())
        menu->EnableLoadingPanel("Purchase Failed", 5);
    Shop::PurchaseItem(packIdentifier);
}

void InventoryPreview::EquipItemOnClick() {
    Log::Info("try equipping item ");
    const auto fail = [] { DialougeManager::ShowToastDialog("Something went wrong"); };
    // Nothing is passed for success, since the text follows the lister's OnItemEquipped, which
    // OnStart ties to changed.
    Inventory::EquipItem(CurrentItem(), {}, {this, fail}, {this, &InventoryPreview::SayStillChecking});
}

void InventoryPreview::EquipItem() {
    InventoryItemsManager::Instance()->EquipItem(CurrentItem());
    // The equip text is worked out from the cells and not stored, so it must be announced for the
    // view to read it again.
    emit changed();
}

void InventoryPreview::SetButtonInteractState(bool interactable) {
    _buying = !interactable;
    // Emitted even if the state is the same, which only costs the view another reading.
    emit changed();
}
