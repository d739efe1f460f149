/*
 * Turns an inventory record into what a cell shows, with pictures that arrive later by download.
 * UpdateInventoryView starts a cell over for an item, while Refresh swaps only the record. A
 * single changed signal covers all properties.
 */
#include "screens/inventory/InventoryItem_UI.h"

#include "board/items/TileData.h"
#include "economy/currency/Currency.h"
#include "economy/inventory/InventoryItemsManager.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "screens/inventory/InventoryPreview.h"
#include "services/pictures/ImageHandler.h"

using namespace KelvoPlugins;

namespace {

QUrl BuiltInCurrencyPicture(const QString& currency) {
    const bool known = currency == CurrencyConstants::COINS_KEY || currency == CurrencyConstants::GEMS_KEY;
    return known ? QUrl("qrc:/assets/art/currency/" + currency + ".svg") : QUrl();
}

} // namespace

void InventoryItem_UI::UpdateInventoryView(const InventoryEntryPtr& entry, InventoryPreview* preview) {
    _inventoryDtoForPlayer = entry;
    // Pictures of an earlier item must not linger while the new ones load.
    _serverImage = _ownImage = QUrl();
    _currencyImage = BuiltInCurrencyPicture(entry->currency.identifier);
    // The record is read at the time of the tap, so the preview opens with whatever Refresh has
    // brought in since.
    _openPreview = {preview, [this, preview] {
                        preview->Open(Entry());
                        TelemetryInit::AnalyticsLog("INVENTORY_ITEM_SELECTED", "ITEM_NAME", ItemName());
                    }};
    // Download notes the identifier of the current record, so the record has to be in place by
    // now.
    Download(entry->item.image.file_url, &InventoryItem_UI::_serverImage);
    Download(entry->currency.image.file_url, &InventoryItem_UI::_currencyImage);
    emit changed();
}

void InventoryItem_UI::Download(const QString& url, QUrl InventoryItem_UI::*picture) {
    const auto show = [this, picture, requestedFor = Identifier()](const Sprite& sprite) {
        // The cell may have been given another item while the picture was loading: one requested
        // for A is dropped once the cell shows B.
        if (requestedFor != Identifier())
            return;
        this->*picture = sprite;
        emit changed();
    };
    if (!url.isEmpty())
        ImageHandler::GetInstance()->DownloadImageFromURL(url, {this, show});
}

void InventoryItem_UI::Refresh(const InventoryEntryPtr& entry) {
    // The pictures and the equipped mark stay as they are.
    _inventoryDtoForPlayer = entry;
    emit changed();
}

void InventoryItem_UI::SetEquipState(bool equipped) {
    if (std::exchange(_equippedMark, equipped) != equipped)
        emit changed();
}

void InventoryItem_UI::UpdateImage(const QUrl& sprite) {
    if (std::exchange(_ownImage, sprite) != sprite)
        emit changed();
}

void InventoryItem_UI::ShowBoardPicture() {
    if (const QUrl picture = BoardPicture(Entry()); !picture.isEmpty())
        UpdateImage(picture);
}

QUrl InventoryItem_UI::BoardPicture(const InventoryEntryPtr& entry) {
    const bool isBoard = entry && entry->item.category.identifier == "Board";
    QObject* item =
        isBoard ? InventoryItemsManager::Instance()->GetItemWithIdentifier(entry->item.identifier) : nullptr;
    const auto* skins = qobject_cast<TileDataHolder*>(item);
    // Both games' tile data must be there, even though only one picture is returned.
    if (!skins || !skins->ludoTileData || !skins->snakeTileData)
        return {};
    const bool isLudo = PlayerDetailsManager::PlayerData()->gameName == EGameName::Ludo;
    return isLudo ? skins->ludoTileData->boardPreviewSprite : skins->snakeTileData->boardPreviewImage;
}

void InventoryItem_UI::Select() {
    _openPreview();
}
