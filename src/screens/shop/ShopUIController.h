#pragma once

#include "screens/menu/WindowsManager.h"
#include "screens/shop/ShopTab.h"

/// Builds the shop page, and receives the purchases that complete in the main menu. It starts with the menu.
class ShopUIController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<ShopTab*> shopTabs MEMBER _shopTabs NOTIFY changed)
    Q_PROPERTY(ShopItem* adFreeItem MEMBER adFreeItem CONSTANT)
    Q_PROPERTY(bool shopLoading MEMBER shopLoading NOTIFY changed)
    /// The catalogue could not be fetched.
    Q_PROPERTY(bool shopFailed MEMBER shopFailed NOTIFY changed)
public:
    /// Fetches the catalogue again after a failure.
    Q_INVOKABLE void Retry();
    void ScrollTo(WindowsManager::EShopLocation location);

signals:
    void OnTabsGenerated(ShopTab* tab);
    void scrollRequested(bool toTop);
    void changed();

protected:
    void OnStart() override;

private:
    void ItemsFetched();
    void FetchFailed();
    void BuildPage();
    void GenerateAdFreeItem();
    void OnSuccess(const KelvoPlugins::ShopItemDto& item, KelvoPlugins::LocalCredit credit);
    void OnFailed(const QString& identifier, const KelvoPlugins::RequestError& error);

    QList<ShopTab*> _shopTabs;
    QList<ShopItemHolder*> shopItemLocation;
    ShopItemHolder* bulkItemLocation = new ShopItemHolder("bulk", this);
    ShopItem* adFreeItem = new ShopItem(this);
    bool shopLoading = true;
    bool shopFailed = false;
};
