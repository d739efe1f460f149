#pragma once

#include "services/records/RewardRecords.h"

namespace KelvoPlugins::Models {

/// A pack of the shop. Its identifier is also that of its product in the store.
struct ShopItemDto : ItemDto {
    QString identifier;
    int active = 0;
    QString title;
    QString detail;
    QString type;
    QString validity;
    /// "android" or "ios".
    QString store;
    ImageDto image;
    /// "coin", "gem" or "bulk".
    CategoryDto category;
    std::vector<RewardDto> rewards;
    QString localizedPriceString;
    bool availableForPurchase = false;
    JSON_RECORD(identifier, active, title, detail, type, validity, store, image, category, rewards,
                localizedPriceString, availableForPurchase)

    double price = 0;
};

} // namespace KelvoPlugins::Models

namespace KelvoPlugins {
using Models::ShopItemDto;
using ShopItems = std::vector<ShopItemDto>;
} // namespace KelvoPlugins
