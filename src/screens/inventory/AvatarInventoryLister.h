/*
 * Keeps one CategoryView filled with the cells of a chosen inventory category. The view's title
 * doubles as the lookup key, so Filter sets it before GenerateCategory reads it. The list is built
 * anew on each filter call and whenever the inventory reports an update.
 */
#pragma once

#include "economy/inventory/Inventory.h"
#include "engine/scene/SceneComponent.h"
#include "screens/inventory/CategoryView.h"
#include "screens/inventory/InventoryPreview.h"

/// Lists the items of one of two categories, "table" and "card.front", which today's catalogue does not have.
class AvatarInventoryLister : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InventoryPreview* inventoryPreview MEMBER inventoryPreview)
    Q_PROPERTY(CategoryView* category MEMBER _category CONSTANT)
public:
    Q_INVOKABLE void FilterAvatar() { Filter("table"); }
    Q_INVOKABLE void FilterAvatarFrames() { Filter("card.front"); }

    void GenerateCategory() {
        // Without this, each update would add the same items a second time.
        _category->CleanUpInventory();
        for (const auto& entry : KelvoPlugins::Inventory::GetItemsInCategory(_category->Title()))
            _category->AddInventoryItem(entry, inventoryPreview);
    }

protected:
    void OnStart() override {
        using KelvoPlugins::Inventory;
        // If the inventory is not ready yet, the signal connected below fills the list later.
        if (Inventory::isInventoryReady())
            GenerateCategory();
        connect(Inventory::Events(), &Inventory::OnAllInventoryItemUpdated, this,
                &AvatarInventoryLister::GenerateCategory);
    }

private:
    void Filter(const QString& category) {
        _category->SetTitle(category);
        GenerateCategory();
    }

    QPointer<InventoryPreview> inventoryPreview;
    // A child of this component, so it is deleted along with it.
    CategoryView* _category = new CategoryView(this);
};
