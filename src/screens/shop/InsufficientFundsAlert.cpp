/*
 * Turns a shortage of currency into an offer: a request from the menu or a direct call to
 * OfferPackFor looks up a suitable pack, fills the scene's alert and opens it. The main button
 * closes the alert again, and so does the opening of the store dialog.
 */
#include "screens/shop/InsufficientFundsAlert.h"

#include "economy/currency/Currency.h"
#include "economy/shop/Shop.h"
#include "foundation/net/InternetConnectionTester.h"
#include "online/MultiplayerStatus.h"
#include "screens/menu/WindowsManager.h"

using namespace KelvoPlugins;

void InsufficientFundsAlert::OnStart() {
    RegisterEvents();
    if (const WindowsManager* menu = WindowsManager::instance())
        connect(menu, &WindowsManager::stakePackRequested, this,
                [] { OfferPackFor(MultiplayerStatus::BetAmount, CurrencyConstants::COINS_KEY); });
    connect(Shop::Events(), &Shop::onStoreDialogOpened, this, [this] {
        if (animator->IsOpen())
            animator->Close();
    });
}

void InsufficientFundsAlert::RegisterEvents() {
    // The button is known only as a QObject, hence the connection by name; being unique, it
    // survives repeated registration without firing twice.
    if (MainButton)
        connect(MainButton, SIGNAL(dismissed()), this, SLOT(OnMainButtonClicked()), Qt::UniqueConnection);
}

void InsufficientFundsAlert::UnRegisterEvents() {
    if (MainButton)
        disconnect(MainButton, SIGNAL(dismissed()), this, SLOT(OnMainButtonClicked()));
}

void InsufficientFundsAlert::OnMainButtonClicked() {
    if (animator)
        animator->Close();
}

void InsufficientFundsAlert::OfferPackFor(int requiredAmount, const QString& currency) {
    InsufficientFundsAlert* alert = FindInstance<InsufficientFundsAlert>();
    const auto pack = Shop::GetRequiredPurchaseItem(requiredAmount, currency);
    // Without an alert in the scene, a matching pack or a network, the call ends silently.
    if (alert && pack && InternetConnectionTester::IsInternetConnectionAvailable())
        alert->SetItemData(*pack);
}

void InsufficientFundsAlert::SetItemData(const ShopItemDto& itemDto) {
    fundsText = "Insufficient " + itemDto.category.identifier;
    ShopItemUI->SetData(itemDto);
    emit changed();
    animator->Open();
}
