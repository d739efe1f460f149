#pragma once

#include "services/records/AssetBundleInfo.h"
#include "services/records/ImageDto.h"

namespace KelvoPlugins::Models {

/// A category of items ("Dice", "Pawn", "Board", "Frame", "Character") or a currency ("coin", "gem").
struct CategoryDto {
    QString identifier;
    QString title;
    QString detail;
    ImageDto image;
    JSON_RECORD(identifier, title, detail, image)
};

/// One item of the catalogue.
struct InventoryDto {
    QString id;
    QString identifier;
    QString title;
    QString detail;
    int is_currency = 0;
    int max_limit = 0;
    ImageDto image;
    ImageDto previewImage;
    /// Present when the item has a display template.
    std::optional<AssetBundleInfo> asset;
    CategoryDto category;
    JSON_RECORD(id, identifier, title, detail, is_currency, max_limit, image, previewImage, asset, category)

    bool IsCurrency() const { return is_currency == 1; }
};

/// An entry of a player's inventory, of the unlockable items or of the equipped items.
struct InventoryDtoForPlayer {
    bool equipped = false;
    bool unlocked = false;
    QString id;
    /// The balance of an owned currency, or the price of an unlockable item in `currency`.
    int amount = 0;
    InventoryDto item;
    CategoryDto currency;
    CategoryDto category;
    JSON_RECORD(equipped, unlocked, id, amount, item, currency, category)
};

/// Lists share their entries, so that a change made through one is seen through all.
using InventoryEntryPtr = std::shared_ptr<InventoryDtoForPlayer>;

/// What the server asks for an unlock.
struct UnlockCondition {
    int amount = 0;
    QString identifier;
    ImageDto image;
    JSON_RECORD(amount, identifier, image)
};

/// The base of what the shop offers.
struct ItemDto {
    JSON_RECORD()
};

} // namespace KelvoPlugins::Models
