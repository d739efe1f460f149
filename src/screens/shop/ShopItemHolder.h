#pragma once

#include "screens/shop/ShopItem.h"

/// Holds the cards of one shop category, or those of every bundle.
class ShopItemHolder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shop page makes these")
    Q_PROPERTY(QString shopCategory MEMBER shopCategory CONSTANT)
    Q_PROPERTY(QList<ShopItem*> items MEMBER _items NOTIFY itemsChanged)
public:
    ShopItemHolder(QString category, QObject* parent) : QObject(parent), shopCategory(std::move(category)) {}

    const QString& Category() const { return shopCategory; }
    const QList<ShopItem*>& Cards() const { return _items; }

    /// A new card, owned by the holder.
    ShopItem* AddCard() {
        ShopItem* card = _items.emplace_back(new ShopItem(this));
        emit itemsChanged();
        return card;
    }

    void Clear() {
        for (ShopItem* card : std::exchange(_items, {}))
            card->deleteLater();
        emit itemsChanged();
    }

signals:
    void itemsChanged();

private:
    QString shopCategory;
    QList<ShopItem*> _items;
};
