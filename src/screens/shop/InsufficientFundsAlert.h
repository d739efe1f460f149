#pragma once

#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/shop/ShopItem.h"

/// Offers one pack when the player lacks coins or gems.
class InsufficientFundsAlert : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* animator MEMBER animator)
    Q_PROPERTY(ShopItem* shopItemUI MEMBER ShopItemUI CONSTANT)
    /// A localisation key.
    Q_PROPERTY(QString fundsText MEMBER fundsText NOTIFY changed)
public:
    /// Opens the scene's alert with the pack that covers the amount, if there is one and the device is online.
    static void OfferPackFor(int requiredAmount, const QString& currency);
    void SetItemData(const KelvoPlugins::ShopItemDto& itemDto);

signals:
    void changed();

protected:
    void OnStart() override;

private:
    QPointer<TweenPanelAnimator> animator;
    ShopItem* ShopItemUI = new ShopItem(this);
    QString fundsText;
};
