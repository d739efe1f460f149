#pragma once

#include "economy/inventory/InventoryAPI.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class InventoryPreview;

/// What is shown of one item, in a cell of the inventory or in the preview.
class InventoryItem_UI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The inventory's lists make these")
    Q_PROPERTY(QString identifier READ Identifier NOTIFY changed)
    Q_PROPERTY(QString itemName READ ItemName NOTIFY changed)
    Q_PROPERTY(QString itemPrice READ ItemPrice NOTIFY changed)
    Q_PROPERTY(QUrl itemImage READ ItemImage NOTIFY changed)
    Q_PROPERTY(QUrl currencyImage MEMBER _currencyImage NOTIFY changed)
    Q_PROPERTY(bool isBoard READ IsBoard NOTIFY changed)
    Q_PROPERTY(bool unlocked READ IsUnlocked NOTIFY changed)
    Q_PROPERTY(bool equippedMark READ HasEquippedMark NOTIFY changed)
public:
    explicit InventoryItem_UI(QObject* parent) : QObject(parent) {}

    /// Without a preview, taps are ignored.
    void UpdateInventoryView(const KelvoPlugins::InventoryEntryPtr& entry, InventoryPreview* preview);
    /// Takes a newer record of the same item.
    void Refresh(const KelvoPlugins::InventoryEntryPtr& entry);
    void SetEquipState(bool equipped);
    /// Shown in place of the server's picture.
    void UpdateImage(const QUrl& sprite);
    /// A board whose template is loaded shows how it looks in the selected game.
    void ShowBoardPicture();
    /// How a board looks in the selected game; empty for another item, or for a board whose template is not loaded.
    static QUrl BoardPicture(const KelvoPlugins::InventoryEntryPtr& entry);
    Q_INVOKABLE void Select();

    const KelvoPlugins::InventoryEntryPtr& Entry() const { return _inventoryDtoForPlayer; }
    QString Identifier() const { return Entry()->item.identifier; }
    QString ItemName() const { return Entry()->item.title; }
    QString ItemPrice() const { return QString::number(Entry()->amount) + Entry()->currency.identifier; }
    QUrl ItemImage() const { return _ownImage.isEmpty() ? _serverImage : _ownImage; }
    bool IsBoard() const { return Entry()->item.category.identifier == "Board"; }
    bool IsUnlocked() const { return Entry()->unlocked; }
    bool HasEquippedMark() const { return _equippedMark; }

signals:
    void changed();

private:
    void Download(const QString& url, QUrl InventoryItem_UI::*picture);

    KelvoPlugins::InventoryEntryPtr _inventoryDtoForPlayer =
        std::make_shared<KelvoPlugins::Models::InventoryDtoForPlayer>();
    Callback<> _openPreview;
    QUrl _serverImage;
    QUrl _ownImage;
    QUrl _currencyImage;
    bool _equippedMark = false;
};
