#pragma once

#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/inventory/InventoryItem_UI.h"
#include "screens/inventory/InventoryRewardHandler.h"

#include <QQmlComponent>

/// Shows one item large, and lets the player buy it, use it, or browse on.
class InventoryPreview : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* animator MEMBER _tweenPanelAnimator)
    Q_PROPERTY(InventoryRewardHandler* inventoryRewardHandler MEMBER inventoryRewardHandler)
    Q_PROPERTY(InventoryItem_UI* item MEMBER _shown CONSTANT)
    /// The turning die of a dice item; null for all others, and while its template is missing.
    Q_PROPERTY(QQmlComponent* dicePreviewObject READ DicePreviewObject NOTIFY changed)
    /// Empty for a default item.
    Q_PROPERTY(QString itemPrice READ ItemPrice NOTIFY changed)
    /// A localisation key.
    Q_PROPERTY(QString equipText READ EquipText NOTIFY changed)
    Q_PROPERTY(bool buying MEMBER _buying NOTIFY changed)
public:
    void Open(const KelvoPlugins::InventoryEntryPtr& entry);
    void UpdateUIView(const KelvoPlugins::InventoryEntryPtr& entry);
    Q_INVOKABLE void OnSwitchLeft() { Browse(-1); }
    Q_INVOKABLE void OnSwitchRight() { Browse(1); }

    Q_INVOKABLE void BuyItemOnClick();
    Q_INVOKABLE void EquipItemOnClick();
    /// Marks the item as in use without waiting for the server.
    Q_INVOKABLE void EquipItem();
    /// Starts buying a pack without showing its offer.
    Q_INVOKABLE void PromptUserIAP(const QString& packIdentifier);
    void SetButtonInteractState(bool interactable);

signals:
    void changed();

protected:
    void OnStart() override;

private:
    const KelvoPlugins::InventoryEntryPtr& CurrentItem() const { return _shown->Entry(); }
    QQmlComponent* DicePreviewObject() const;
    QString ItemPrice() const;
    QString EquipText() const;
    void Browse(int step);
    void OnInsufficientCurrency(float requiredAmount, const QString& currency);
    /// For a change whose answer did not come: the server's lists will tell whether it was made.
    void SayStillChecking();

    QPointer<TweenPanelAnimator> _tweenPanelAnimator;
    QPointer<InventoryRewardHandler> inventoryRewardHandler;
    InventoryItem_UI* _shown = new InventoryItem_UI(this);
    bool _buying = false;
};
