#pragma once

#include "engine/scene/SceneComponent.h"
#include "screens/shop/ShopTab.h"

/// The state of a strip of header tabs, for a shop page that shows one category at a time.
class ShopPageHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList shopHeaderTabs MEMBER shopHeaderTabs NOTIFY changed)
    Q_PROPERTY(int selectedTab MEMBER _selectedTab NOTIFY changed)
public:
    Q_INVOKABLE void OnTabsGenerated(ShopTab* tab) {
        shopHeaderTabs.append(tab->property("tabName").toString());
        OnSelectTab(0);
    }

    Q_INVOKABLE void OnSelectTab(int tabIndex) {
        _selectedTab = tabIndex;
        emit changed();
    }

signals:
    void changed();

private:
    QStringList shopHeaderTabs;
    int _selectedTab = 0;
};
