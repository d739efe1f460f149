#pragma once

#include "engine/scene/SceneComponent.h"
#include "screens/inventory/CategoryView.h"
#include "screens/inventory/InventoryPreview.h"

class CategoryManager;

/// Builds the inventory screen once the items are known, and loads their templates. It must start with the main menu,
/// whether or not its page is opened, or the equipped skins would never be loaded.
class InventoryLister : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InventoryPreview* inventoryPreview MEMBER inventoryPreview)
    Q_PROPERTY(QList<CategoryView*> categoryList MEMBER categoryList NOTIFY categoriesChanged)
    Q_PROPERTY(bool loadingInventory MEMBER loadingInventory NOTIFY loadingChanged)
    /// The items could not be fetched.
    Q_PROPERTY(bool loadFailed MEMBER loadFailed NOTIFY loadingChanged)
public:
    /// Fetches the items again after a failure.
    Q_INVOKABLE void Retry();
    /// Does nothing once the screen is built.
    void GenerateCategory();
    Q_INVOKABLE void ForceFetchInventory() { GenerateCategory(); }
    Q_INVOKABLE void SelectTab(int index);
    void CloseAllTabs();
    void OnGameModeSwitched();

    /// The cells of all categories, in the order shown.
    QList<InventoryItem_UI*> AllGeneratedItems() const;

signals:
    void OnInventoryLoaded();
    void OnItemEquipped(const QString& category, const QString& identifier);
    /// After each attempt to load a template.
    void OnInventoryDownloaded();
    void categoriesChanged();
    void loadingChanged();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnInventoryUpdated(const KelvoPlugins::InventoryList& items);
    void OnInventoryCleared();
    void OnAllJsonUpdated();
    void GenerateItem(const KelvoPlugins::InventoryEntryPtr& entry, CategoryView* tab, CategoryManager* section);
    Routine LoadItemObjectWithKey(QString key);
    void OnDownloadCompleted();
    void SetLoading(bool loading);
    void OnLoadFailed();

    static inline bool isAlreadyShown = false;

    QPointer<InventoryPreview> inventoryPreview;
    QList<CategoryView*> categoryList;
    bool loadingInventory = true;
    bool loadFailed = false;
};
