#pragma once

#include "engine/scene/IEventRegistrationHandler.h"
#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/shop/ShopItem.h"

/// Offers one pack when the player lacks coins or gems.
class InsufficientFundsAlert : public SceneComponent, public IEventRegistrationHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* animator MEMBER animator)
    Q_PROPERTY(ShopItem* shopItemUI MEMBER ShopItemUI CONSTANT)
    /// The control whose `dismissed` closes the alert.
    Q_PROPERTY(QObject* mainButton MEMBER MainButton)
    /// A localisation key.
    Q_PROPERTY(QString fundsText MEMBER fundsText NOTIFY changed)
public:
    /// Opens the scene's alert with the pack that covers the amount, if there is one and the device is online.
    static void OfferPackFor(int requiredAmount, const QString& currency);
    void SetItemData(const KelvoPlugins::ShopItemDto& itemDto);

    /// The main button's press.
    void RegisterEvents() override;
    void UnRegisterEvents() override;

signals:
    void changed();

protected:
    void OnStart() override;
    void OnDestroy() override { UnRegisterEvents(); }

private slots:
    void OnMainButtonClicked();

private:
    QPointer<QObject> MainButton;
    QPointer<TweenPanelAnimator> animator;
    ShopItem* ShopItemUI = new ShopItem(this);
    QString fundsText;
};
