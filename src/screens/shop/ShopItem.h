#pragma once

#include "economy/shop/ShopItemDto.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The card of one pack. It may have none yet, and then sells nothing.
class ShopItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shop page and the funds alert make these")
    Q_PROPERTY(QString identifier READ Identifier NOTIFY changed)
    Q_PROPERTY(QString category READ Category NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString imageUrl READ ImageUrl NOTIFY changed)
    /// The amounts of its rewards, joined by plus signs.
    Q_PROPERTY(QString amounts READ Amounts NOTIFY changed)
    Q_PROPERTY(QString price MEMBER price NOTIFY changed)
    /// The pack is paid for and on its way, so it cannot be bought again yet.
    Q_PROPERTY(bool delivering READ Delivering NOTIFY changed)
public:
    explicit ShopItem(QObject* parent);

    void SetData(const KelvoPlugins::ShopItemDto& itemData);
    Q_INVOKABLE void PurchaseItem();

signals:
    void changed();

private:
    QString Identifier() const { return _itemData.identifier; }
    QString Category() const { return _itemData.category.identifier; }
    QString Title() const { return _itemData.title; }
    QString ImageUrl() const { return _itemData.image.file_url; }
    QString Amounts() const;
    bool Delivering() const;

    KelvoPlugins::ShopItemDto _itemData;
    QString price;
};
