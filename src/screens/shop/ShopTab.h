#pragma once

#include "economy/shop/Shop.h"
#include "screens/shop/ShopItem.h"

/// One category of the shop page, with a card for each of its packs.
class ShopTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shop page makes these")
    Q_PROPERTY(QString shopCategory MEMBER shopCategory CONSTANT)
    Q_PROPERTY(QString tabName MEMBER tabName CONSTANT)
    Q_PROPERTY(QList<ShopItem*> items MEMBER _shopItems CONSTANT)
public:
    ShopTab(const KelvoPlugins::Models::CategoryDto& category, QObject* parent)
        : QObject(parent), shopCategory(category.identifier), tabName(category.title) {
        for (const auto& pack : KelvoPlugins::Shop::GetItemsOfType(shopCategory))
            _shopItems.emplace_back(new ShopItem(this))->SetData(pack);
    }

private:
    QString shopCategory;
    QString tabName;
    QList<ShopItem*> _shopItems;
};
