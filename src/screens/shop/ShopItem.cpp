/*
 * Keeps one pack together with its localised price and passes a purchase on to Shop. The other
 * properties are computed from the stored pack when read, so a single changed signal refreshes the
 * whole card.
 */
#include "screens/shop/ShopItem.h"

#include "economy/shop/Shop.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "foundation/widgets/CoinFormatter.h"
#include "screens/menu/WindowsManager.h"

using namespace KelvoPlugins;

ShopItem::ShopItem(QObject* parent) : QObject(parent) {
    const auto takePrice = [this](const QString& identifier, double, const QString& localizedPrice) {
        // Price updates arrive for every pack, so each card picks out its own by identifier.
        if (identifier != Identifier())
            return;
        price = localizedPrice;
        emit changed();
    };
    connect(Shop::Events(), &Shop::onPriceUpdated, this, takePrice);
    connect(Shop::Events(), &Shop::onPendingPurchasesChanged, this, &ShopItem::changed);
}

void ShopItem::SetData(const ShopItemDto& itemData) {
    _itemData = itemData;
    // Identifier reads _itemData, so the pack must be stored before its price is looked up.
    price = Shop::GetLocalizedPriceString(Identifier());
    emit changed();
}

QString ShopItem::Amounts() const {
    QStringList amounts;
    for (const Models::RewardDto& reward : _itemData.rewards)
        amounts.append(CoinFormatter::FormatNumberToMillion(float(reward.amount)) + " " + reward.inventory_item.title);
    return amounts.join(" + ");
}

bool ShopItem::Delivering() const {
    return !Identifier().isEmpty() && Shop::IsPurchasePending(Identifier());
}

void ShopItem::PurchaseItem() {
    if (Identifier().isEmpty())
        return;
    WindowsManager* menu = WindowsManager::instance();
    // A pack already pending gets no new loading panel, though the request still goes to Shop.
    if (menu && !Delivering())
        menu->EnableLoadingPanel("Purchase Failed", 5);
    Shop::PurchaseItem(Identifier());
    TelemetryInit::AnalyticsLog("ITEM_PURCHASE_TRIED", "ITEM_NAME", Title());
}
