/*
 * Follows a purchase from the catalogue through payment and delivery to the credit, using a test
 * store for the payment and the test server for the rest. A paid pack is kept in the preferences,
 * so it survives a restart and waits until something listens for successful purchases. The fixture
 * therefore connects only failures at the start and leaves it to each test when to call
 * ListenAndCredit. Failure messages and credited packs go into the same list.
 */
#include "economy/shop/Shop.h"
#include "platform/billing/TestStore.h"
#include "platform/storage/Preferences.h"
#include "support/EconomyTest.h"

using namespace KelvoPlugins;
using testing::ElementsAre;

namespace {

class ShopTest : public EconomyTest {
protected:
    void BeforeServicesStart() override {
        EconomyTest::BeforeServicesStart();
        Shop::Init();
        QObject::connect(Shop::Events(), &Shop::onPurchaseFailed, &listener,
                         [this](const QString&, const RequestError& error) { events << error.GetErrorMessage(); });
    }

    // Connecting a receiver has pending purchases offered again, so waiting here lets those be
    // credited before the test goes on. The receiver adds the pack's first reward, so a pack must
    // have one.
    void ListenAndCredit() {
        QObject::connect(Shop::Events(), &Shop::onPurchaseSuccess, &listener,
                         [this](const ShopItemDto& pack, LocalCredit credit) {
                             events << pack.identifier;
                             credit.AddShortly("coin", pack.rewards.at(0).amount);
                         });
        LetEverythingArrive();
    }

    static void Pay(const QString& pack) {
        Shop::PurchaseItem(pack);
        TestStore::Instance()->Pay();
        LetEverythingArrive();
    }

    // The time after settling lets delayed steps run, such as the credit given through AddShortly.
    static void LetEverythingArrive() {
        Advance(0.1);
        Settle();
        Advance(1.1);
    }

    // The account's id is part of the key, so each account has its own pending list.
    QString PendingKey() const { return "key_pending_products" + server.NewestAccountId(); }

    QObject listener;
    QStringList events;
};

TEST_F(ShopTest, TheOfferIsTheSmallestPackOfThisStoreAboveTheAmount) {
    const QString catalogue = R"([
        {"identifier": "big", "store": "android", "rewards": [{"amount": 5000, "inventory_item": {"identifier": "coin"}}]},
        {"identifier": "small", "store": "android", "rewards": [{"amount": 1000, "inventory_item": {"identifier": "coin"}}]},
        {"identifier": "foreign", "store": "ios", "rewards": [{"amount": 2000, "inventory_item": {"identifier": "coin"}}]},
        {"identifier": "mixed", "store": "android", "rewards": [{"amount": 20, "inventory_item": {"identifier": "gem"}}, {}]}])";
    // A "failure" with status 200 and a body replaces the catalogue. It must be in place before
    // the login, which fetches it.
    server.Control("fail", {{"route", "/api/shop"}, {"how", "status"}, {"status", 200}, {"body", catalogue}});
    LogInAsGuest();

    // The pack must exceed the amount: 999 gives the 1000 pack, but 1000 gives the 5000 one, as
    // the 2000 pack belongs to another store. When nothing is large enough, as for 20000, the
    // largest is offered.
    for (const auto& [amount, pack] : {std::pair{999, "small"}, {1000, "big"}, {20000, "big"}})
        EXPECT_EQ(Shop::GetRequiredPurchaseItem(amount, "coin").value().identifier, pack) << amount;
    // The gem pack holds 20, more than enough, but it carries a second reward and is not offered.
    EXPECT_FALSE(Shop::GetRequiredPurchaseItem(10, "gem"));

    Shop::PurchaseItem("big");
    EXPECT_THAT(events, ElementsAre("ProductUnavailable"));
}

TEST_F(ShopTest, AFailedCatalogueIsFetchedAgainAndCallersShareOneRequest) {
    FailNext("/api/shop", "garble");
    LogInAsGuest();
    EXPECT_EQ(Shop::GetLocalizedPrice("coin.small"), -1);
    Shop::PurchaseItem("coin.small");
    EXPECT_THAT(events, ElementsAre("Iap not initialized"));

    const auto gems = Shop::GetItemsOfType_Async("gem");
    const auto hats = Shop::GetItemsOfType_Async("hat");
    QString hatsError;
    Shop::GetItemsOfType_Cb("hat", {}, {&listener, [&](const RequestError& error) { hatsError = error.GetErrorMessage(); }});
    Settle();
    // One garbled request and one shared by the three calls above, which are all made before the
    // reply can arrive.
    EXPECT_EQ(RequestsTo("/api/shop"), 2);
    EXPECT_EQ(gems.Result().value().size(), 4u);
    EXPECT_FALSE(hats.Result());
    EXPECT_EQ(hatsError, "Category not found");
    EXPECT_EQ(Shop::GetLocalizedPriceString("coin.small"), "$0.99");
}

TEST_F(ShopTest, APurchaseWaitsForAReceiverAndIsThenCreditedOnce) {
    LogInAsGuest();
    Pay("coin.small");
    const QString pending = Preferences::GetString(PendingKey());
    EXPECT_THAT(pending.toStdString(), testing::StartsWith(R"([{"identifier":"coin.small","receipt":")"));

    // The pack is still pending, so the store does not open for a second payment.
    Shop::PurchaseItem("coin.small");
    EXPECT_FALSE(TestStore::Instance()->IsOpen());

    // Starting the services again stands for a restart of the app; the pending list has to come
    // back from the preferences.
    StartServices();
    ASSERT_TRUE(AdvanceUntil(Shop::IsItemsFetched));
    Settle();
    ListenAndCredit();
    EXPECT_THAT(events, ElementsAre("coin.small"));
    EXPECT_EQ(Coins(), 3500);

    // As after a crash between consuming the purchase and storing the list.
    Preferences::SetString(PendingKey(), pending);
    Pay("coin.small");
    EXPECT_THAT(events, ElementsAre("coin.small", "coin.small"));
    // Only the new payment adds its 1000. Crediting the restored entry again would have made 5500.
    EXPECT_EQ(Coins(), 4500);
}

TEST_F(ShopTest, APackIsPendingFromItsPaymentAndIsNeitherPaidAgainNorCreditedBeforeTheServerHasIt) {
    LogInAsGuest();
    ListenAndCredit();
    QStringList delivering;
    QObject::connect(Shop::Events(), &Shop::onPurchaseDelivering, &listener,
                     [&](const QString& identifier) { delivering << identifier; });
    // Repeated so often that retries are held as well as the first request.
    server.Control("fail", {{"route", "/store/receipts"}, {"how", "hold"}, {"times", 1000}});
    Shop::PurchaseItem("coin.small");
    TestStore::Instance()->Pay();
    Advance(0.5);
    EXPECT_TRUE(Shop::IsPurchasePending("coin.small"));
    EXPECT_THAT(Preferences::GetString(PendingKey()).toStdString(),
                testing::StartsWith(R"([{"identifier":"coin.small","receipt":")"));

    Shop::PurchaseItem("coin.small");
    // A new receiver has the pending purchases offered again.
    QObject::connect(Shop::Events(), &Shop::onPurchaseSuccess, &listener, [] {});
    Advance(0.5);
    EXPECT_FALSE(TestStore::Instance()->IsOpen());
    EXPECT_THAT(delivering, ElementsAre("coin.small"));
    EXPECT_THAT(events, testing::IsEmpty());

    // The rule is lifted before the release, so that requests sent afterwards are not held again.
    server.Control("fail", {{"route", "/store/receipts"}, {"times", 0}});
    server.Control("release");
    Settle();
    LetEverythingArrive();
    EXPECT_THAT(events, ElementsAre("coin.small"));
    EXPECT_EQ(Coins(), 3500);
    EXPECT_EQ(server.Control("accounts")[0]["balances"]["coin"].toInt(), 3500);
    EXPECT_FALSE(Shop::IsPurchasePending("coin.small"));
}

TEST_F(ShopTest, ACreditLapsesOnceNewerBalancesArriveOrThePlayerChanges) {
    LogInAsGuest();
    const LocalCredit overtaken = LocalCredit::ForPaymentJustMade();
    InventoryController::Events()->FetchPlayersInventory();
    // Both credits are made before the reply arrives, but this one after the fetch was asked for.
    // Only the earlier one lapses: 2500 + 1, without the 10.
    const LocalCredit current = LocalCredit::ForPaymentJustMade();
    Settle();
    overtaken.Add("coin", 10);
    current.Add("coin", 1);
    EXPECT_EQ(Coins(), 2501);

    Login::Logout();
    current.Add("coin", 1);
    EXPECT_EQ(Coins(), 0);
}

} // namespace
