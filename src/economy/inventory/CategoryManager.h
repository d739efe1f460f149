#pragma once

#include "economy/inventory/InventoryAPI.h"

#include <QObject>

/// The items of one category as the inventory screen holds them, and which of them is marked as in use.
class CategoryManager : public QObject {
    Q_OBJECT
public:
    CategoryManager(QString category, QObject* parent) : QObject(parent), CategoryIdentifier(std::move(category)) {}

    void SetSelectionMark(const QString& category) {
        if (category == CategoryIdentifier)
            emit markMoved(equippedItem);
    }

    const QString CategoryIdentifier;
    /// No identifier occurs twice.
    KelvoPlugins::InventoryList CategoryInventoryData;
    QString equippedItem;

signals:
    void markMoved(const QString& identifier);
};
