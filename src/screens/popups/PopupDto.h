#pragma once

#include "services/records/AssetBundleInfo.h"

enum class EPopupType { HomePopup, ShopPopup, InventoryPopup };

/// A promotional popup that the maker wants shown.
struct PopupDto {
    QString title;
    EPopupType PopupType = EPopupType::HomePopup;
    /// Holds a template that is named like the bundle.
    std::optional<KelvoPlugins::Models::AssetBundleInfo> assetBundle;
    float showPercentage = 0;
    JSON_RECORD(title, PopupType, assetBundle, showPercentage)
};
