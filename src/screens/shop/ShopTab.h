#pragma once

#include "economy/shop/Shop.h"
#include "screens/shop/ShopItemHolder.h"

#include <QHash>
#include <QPointer>

/// One category of the shop page. Its packs get cards in its holder; bundles go to the page's bundle holder.
class ShopTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shop page makes these")
    Q_PROPERTY(QString shopCategory READ Category CONSTANT)
    Q_PROPERTY(QString tabName MEMBER tabName CONSTANT)
    /// The cards that this tab shows.
    Q_PROPERTY(QList<ShopItem*> items READ Items NOTIFY itemsChanged)
public:
    explicit ShopTab(QObject* parent) : QObject(parent) {}

    void SetTabData(const KelvoPlugins::Models::CategoryDto& category, ShopItemHolder* itemHolder,
                    ShopItemHolder* bulkItemHolder) {
        _holder = itemHolder;
        _bulkHolder = bulkItemHolder;
        _category = category.identifier;
        tabName = category.title;
        if (KelvoPlugins::Shop::IsItemsFetched())
            CreateItems(KelvoPlugins::Shop::GetItemsOfType(category.identifier), itemHolder);
    }

    /// Fills the cards of these packs, reusing the tab's card of a pack it has seen.
    void CreateItems(const KelvoPlugins::ShopItems& shopItems, ShopItemHolder* itemHolder) {
        for (const KelvoPlugins::ShopItemDto& pack : shopItems) {
            ShopItem* card = _shopItems.value(pack.identifier);
            if (!card && pack.category.identifier == bulkCategory && _bulkHolder)
                card = _bulkHolder->AddCard();
            else if (!card && itemHolder && pack.category.identifier == itemHolder->Category())
                card = _shopItems[pack.identifier] = itemHolder->AddCard();
            if (card)
                card->SetData(pack);
        }
        emit itemsChanged();
    }

signals:
    void itemsChanged();

private:
    static constexpr auto bulkCategory = "bulk";

    QString Category() const { return _category; }
    QList<ShopItem*> Items() const {
        const ShopItemHolder* holder = _category == bulkCategory ? _bulkHolder.get() : _holder.get();
        return holder ? holder->Cards() : QList<ShopItem*>();
    }

    QPointer<ShopItemHolder> _holder;
    QPointer<ShopItemHolder> _bulkHolder;
    QString _category;
    QString tabName;
    QHash<QString, QPointer<ShopItem>> _shopItems;
};
