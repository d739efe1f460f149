/*
 * Tests the inventory, equipped items and currency balances against a test server that can be told
 * to fail, cut, hold or lose an answer. The fixture writes the inventory's signals and the
 * callbacks' outcomes into one list, so a test can check their order as well as their number. Most
 * tests log in as a guest, who starts with 2500 coins, 50 gems and one equipped item per category,
 * then act, let the app settle and compare its state, at times with the server's own.
 */
#include "platform/signin/TestSignIn.h"
#include "platform/storage/Preferences.h"
#include "support/EconomyTest.h"

using namespace KelvoPlugins;
using testing::ElementsAre;

namespace {

class InventoryTest : public EconomyTest {
protected:
    void BeforeServicesStart() override {
        EconomyTest::BeforeServicesStart();
        const auto record = [this](auto signal, const QString& name) {
            // The listener is the context of each connection, so they end with the fixture and
            // cannot write to a list that is gone.
            QObject::connect(Inventory::Events(), signal, &listener, [this, name] { events << name; });
        };
        record(&Inventory::OnLockedInventoryItemUpdated, "locked");
        record(&Inventory::OnUnlockedInventoryItemUpdated, "unlocked");
        record(&Inventory::OnAllInventoryItemUpdated, "all");
        record(&Inventory::OnNewItemEquipped, "equipped");
    }

    Callback<> Done() {
        return {&listener, [this] { events << "done"; }};
    }

    ErrorCallback Failed() {
        // An outcome is kept as its code and message, such as "500 error unlocking provided item
        // ", space at the end included.
        return {&listener, [this](const RequestError& error) {
                    events << QString::number(error.GetErrorCode()) + " " + error.GetErrorMessage();
                }};
    }

    void Buy(const QString& identifier) {
        // Drops what login or an earlier purchase recorded, so the list then holds this purchase
        // alone.
        events.clear();
        Inventory::UnlockItem(Entry(identifier), Done(), Failed());
        Settle();
    }

    static QStringList Identifiers(const InventoryList& entries) {
        QStringList identifiers;
        for (const auto& entry : entries)
            identifiers << entry->item.identifier;
        return identifiers;
    }

    QObject listener;
    QStringList events;
};

TEST_F(InventoryTest, LoginMergesOwnedAndOfferedItemsByCategory) {
    EXPECT_TRUE(Inventory::GetAllItemCategory().isEmpty());
    LogInAsGuest();

    EXPECT_THAT(Inventory::GetAllItemCategory(), ElementsAre("Pawn", "Board", "Frame", "Dice", "Character"));
    // The owned pawn comes first, followed by those on offer.
    EXPECT_THAT(Identifiers(Inventory::GetItemsInCategory("Pawn")),
                ElementsAre("chess.pawn", "rocket.pawn", "gem.pawn", "crown.pawn"));
    EXPECT_TRUE(Entry("chess.pawn")->equipped);
    EXPECT_EQ(Coins(), 2500);
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(Inventory::GetEquippedItemIdentifierForCategory(Profile::GetMyProfileData(), "Frame"), "wooden.frame");
    // Without a profile the answer is an empty identifier.
    EXPECT_EQ(Inventory::GetEquippedItemIdentifierForCategory(nullptr, "Frame"), "");
}

TEST_F(InventoryTest, BuyingTakesThePriceOnceAndKeepsLocalChanges) {
    LogInAsGuest();
    // Seven coins that the server does not know of: 2500 + 7 - 500 = 2007 shows that the price is
    // taken from the app's own figure, which the purchase does not overwrite.
    Currency::AddCurrencyAmount("coin", 7);
    Buy("rocket.pawn");

    EXPECT_THAT(events, ElementsAre("locked", "unlocked", "all", "done"));
    EXPECT_EQ(Coins(), 2007);
    EXPECT_TRUE(Entry("rocket.pawn")->unlocked);
    // Still four: the bought item has changed its state and was not added a second time.
    EXPECT_EQ(Inventory::GetItemsInCategory("Pawn").size(), 4u);
}

TEST_F(InventoryTest, AnItemThatCostsTooMuchIsNotEvenRequested) {
    LogInAsGuest();
    QString missing;
    QObject::connect(InventoryController::Events(), &InventoryController::OnInsufficientCurrency, &listener,
                     [&](float price, const QString& currency) { missing = QString::number(price) + currency; });
    Buy("galaxy.dice");

    // The price of 120 gems is above the 50 held, so the signal names price and currency, and
    // neither callback runs.
    EXPECT_EQ(missing, "120gem");
    EXPECT_THAT(events, ElementsAre());
    EXPECT_EQ(RequestsTo("/api/inventory/unlock/" + Entry("galaxy.dice")->id), 0);
}

TEST_F(InventoryTest, AFailedUnlockChangesNothing) {
    LogInAsGuest();
    // The case without a fault has to stay last: it leaves the account with 1 coin, and a later
    // purchase for 500 would be turned down by the app before any request.
    const std::pair<QString, QString> cases[] = {{"status", "500 error unlocking provided item "},
                                                 {"empty", "200 invalid data received. Response  "},
                                                 {"", "200 error unlocking provided item "}};
    for (const auto& [fault, report] : cases) {
        // Without a fault, the server refuses for its own balance, which the app learns.
        if (fault.isEmpty())
            server.Control("player", {{"id", server.NewestAccountId()}, {"coin", 1}});
        else
            FailNext("/api/inventory/unlock/", fault);
        Buy("rocket.pawn");
        // The server's lists are read first, as an answer may have been lost after the server made the change.
        EXPECT_THAT(events, ElementsAre("unlocked", "all", report));
        // After the server's own refusal the app shows the 1 coin set there, in place of the 2500
        // it believed in.
        EXPECT_EQ(Coins(), fault.isEmpty() ? 1 : 2500);
        EXPECT_FALSE(Entry("rocket.pawn")->unlocked);
    }
}

TEST_F(InventoryTest, AnUnlockWhoseAnswerIsLostEndsAsTheServersListsTell) {
    LogInAsGuest();
    // A cut answer and one of a request made twice ("false": owned already) come after the server has charged; a
    // request that hangs has no answer, and is never carried out.
    struct Case {
        QString how, item;
        QString end;
        bool checking;
        int coins, gems;
    };
    // The cases share one account, so the balances add up: 500 coins go for the first item and 20
    // gems for the second, and the third is never charged.
    const Case cases[] = {{"cut", "rocket.pawn", "done", false, 2000, 50},
                          {"twice", "gem.pawn", "done", false, 2000, 30},
                          {"hang", "silver.frame", "-1 error unlocking provided item ", true, 2000, 30}};
    for (const auto& [how, item, end, checking, coins, gems] : cases) {
        SCOPED_TRACE(how.toStdString());
        FailNext("/api/inventory/unlock/", how);
        events.clear();
        bool saidChecking = false;
        Inventory::UnlockItem(Entry(item), Done(), Failed(), {&listener, [&] { saidChecking = true; }});
        // Waits for either end, so that a wrong outcome fails the comparison below instead of
        // running out the time.
        const auto ended = [&] { return events.contains("done") || events.contains(end); };
        ASSERT_TRUE(AdvanceUntil(ended, InventoryController::lateChangeWait + 15));
        Settle();

        // The pattern keeps "done" and reports that begin with a code, negative ones included.
        // Comparing with a list of one proves that the purchase ended exactly once.
        EXPECT_EQ(events.filter(QRegularExpression("^(done|-?\\d)")), QStringList{end});
        EXPECT_EQ(saidChecking, checking);
        EXPECT_EQ(Entry(item)->unlocked, end == "done");
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Gems(), gems);
        // The server's books must agree with the app, or the item was charged twice or not at all.
        const QJsonObject balances = server.Control("accounts")[0]["balances"].toObject();
        EXPECT_EQ(balances["coin"].toInt(), coins);
        EXPECT_EQ(balances["gem"].toInt(), gems);
    }
}

TEST_F(InventoryTest, AnEquipHeldPastTheAppsPatienceIsShownOnceTheServerHasMadeIt) {
    LogInAsGuest();
    Buy("rocket.pawn");
    // The server keeps the request waiting until "release", so the app runs out of patience while
    // the change is still to come.
    server.Control("fail", {{"route", "/api/inventory/equip"}, {"how", "hold"}});
    events.clear();
    bool saidChecking = false;
    Inventory::EquipItem(Entry("rocket.pawn"), Done(), Failed(), {&listener, [&] { saidChecking = true; }});
    ASSERT_TRUE(AdvanceUntil([&] { return saidChecking; }, 20));
    // While the outcome is open, the old item goes on being shown as equipped.
    EXPECT_EQ(Inventory::GetEquippedItemForCategory("Pawn")->item.identifier, "chess.pawn");

    // Only now does the server carry out the equip; the app has to notice it within its wait for
    // late changes.
    server.Control("release");
    ASSERT_TRUE(AdvanceUntil([&] { return !events.isEmpty(); }, InventoryController::lateChangeWait + 15));
    EXPECT_THAT(events, ElementsAre("done", "equipped"));
    EXPECT_EQ(Inventory::GetEquippedItemForCategory("Pawn")->item.identifier, "rocket.pawn");
    EXPECT_FALSE(Entry("chess.pawn")->equipped);
}

TEST_F(InventoryTest, AnEquipReplacesThePreviousItemEverywhere) {
    LogInAsGuest();
    Buy("rocket.pawn");
    events.clear();
    Inventory::EquipItem(Entry("rocket.pawn"), Done());
    Settle();

    EXPECT_THAT(events, ElementsAre("done", "equipped"));
    EXPECT_EQ(Inventory::GetEquippedItemForCategory("Pawn")->item.identifier, "rocket.pawn");
    EXPECT_FALSE(Entry("chess.pawn")->equipped);
    QStringList inUse;
    Inventory::GetAllEquippedItems({&listener, [&](const InventoryList& list) { inUse = Identifiers(list); }});
    // One item per category: the new pawn has taken the place of the old one, and the other four
    // are untouched. The list is compared right after the call, so the answer has to arrive before
    // it returns.
    EXPECT_THAT(inUse, testing::UnorderedElementsAre("rocket.pawn", "default.board", "wooden.frame", "plain.dice",
                                                     "mira.character"));
    // Login reads this list already, so a count of one means that neither the equip nor the
    // question fetched it again.
    EXPECT_EQ(RequestsTo("/api/inventory/equipped"), 1);
}

TEST_F(InventoryTest, BalancesDoNotWaitForTheCatalogue) {
    // Spoils the list of items on offer; the balances come by another request and must show all
    // the same.
    FailNext("/api/inventory/unlockable", "garble");
    LogInAsGuest();
    EXPECT_FALSE(Inventory::isInventoryReady());
    EXPECT_EQ(Coins(), 2500);

    // Asking for all items makes up for the failed list, as an item on offer is then among them.
    const InventoryFuture all = InventoryController::Events()->GetAllInventoryItems_Async();
    ASSERT_TRUE(AdvanceUntil([&] { return all.IsReady(); }));
    EXPECT_TRUE(Identifiers(all.Result().value()).contains("crown.pawn"));
}

TEST_F(InventoryTest, AnUnknownBalanceIsNoBaseForCreditsAndIsFetchedUntilItArrives) {
    server.Control("fail", {{"route", "/api/inventory"}, {"how", "status"}, {"times", 3}});
    LogInAsGuest();
    QList<int> shownCoins;
    QObject::connect(Currency::Events(), &Currency::OnCurrencyUpdated, &listener,
                     [&](const QString& currency, int balance) {
                         if (currency == "coin")
                             shownCoins << balance;
                     });
    EXPECT_FALSE(Currency::IsBalanceKnown("coin"));
    // While the balance is unknown, no price is ruled out; the limit applies once the figure has
    // arrived, as the last two lines check.
    EXPECT_TRUE(Currency::MayAfford("coin", 1'000'000));
    Settle();
    EXPECT_FALSE(Currency::IsBalanceKnown("coin"));

    // As a purchase's credit: the server has it already, so its figure is awaited rather than 0 + 1000 shown.
    Currency::AddCurrencyAmount("coin", 1000);
    ASSERT_TRUE(AdvanceUntil([] { return Currency::IsBalanceKnown("coin"); }, 10));
    // A single update to 2500: neither the 1000 alone nor a sum with it was ever shown.
    EXPECT_THAT(shownCoins, ElementsAre(2500));
    EXPECT_EQ(RequestsTo("/api/inventory"), 3);
    EXPECT_TRUE(Currency::MayAfford("coin", 2500));
    EXPECT_FALSE(Currency::MayAfford("coin", 2501));
}

TEST_F(InventoryTest, ItemsAreAnnouncedEvenIfTheEquippedListFails) {
    FailNext("/api/inventory/equipped", "status");
    LogInAsGuest();
    // The failed list costs only the equipped marks; the items themselves are announced once.
    EXPECT_EQ(events.count("all"), 1);
    EXPECT_EQ(Inventory::GetEquippedItemForCategory("Pawn"), nullptr);
}

TEST_F(InventoryTest, InCurrencyOnlyModeThereAreNoItems) {
    // Set before the login, which is when the app has to know the mode.
    server.Control("constants", {{"FetchCurrencyOnly", true}});
    LogInAsGuest();
    EXPECT_TRUE(Inventory::GetAllItemCategory().isEmpty());
    EXPECT_EQ(Coins(), 2500);
}

TEST_F(InventoryTest, AnOfflineStartShowsTheBalancesOfTheLastMerge) {
    LogInAsGuest();
    Buy("gem.pawn");
    // A local reduction may take the balance below zero: 2500 - 3000 = -500.
    Currency::ReduceCurrencyAmount("coin", 3000);
    EXPECT_EQ(Coins(), -500);

    SetNetwork(false);
    StartServices();
    // The reduction is gone, as it came after the last merge, while the 20 gems paid for the pawn
    // stay paid.
    EXPECT_EQ(Coins(), 2500);
    EXPECT_EQ(Gems(), 30);

    // Broken JSON counts as no saved balance, so the fallback given by the caller, 7, comes back.
    Preferences::SetString("Key_SavedCurrency", "[{");
    StartServices();
    EXPECT_EQ(Currency::GetCurrency("gem", 7), 7);
}

TEST_F(InventoryTest, AnotherAccountInheritsNothing) {
    LogInAsGuest();
    Buy("rocket.pawn");
    Inventory::EquipItem(Entry("rocket.pawn"), {});
    Settle();
    // Optional, as 0 is the expected figure and has to differ from a signal that has not come yet.
    std::optional<int> coinsAtSwitch;
    QObject::connect(Login::Events(), &Login::onAuthenticated, &listener, [&] { coinsAtSwitch = Coins(); });

    Login::AuthenticateFacebook();
    ASSERT_TRUE(AdvanceUntil([] { return TestSignIn::Instance()->IsOpen(); }));
    TestSignIn::Instance()->Choose("Asha");
    ASSERT_TRUE(AdvanceUntil([&] { return coinsAtSwitch.has_value(); }));
    Settle();

    // At the moment of the switch the first account's coins are already gone and the second's have
    // not arrived; the 2500 below are the new account's own.
    EXPECT_EQ(coinsAtSwitch, 0);
    EXPECT_EQ(Coins(), 2500);
    EXPECT_FALSE(Entry("rocket.pawn")->unlocked);
    EXPECT_EQ(Inventory::GetEquippedItemForCategory("Pawn")->item.identifier, "chess.pawn");
}

} // namespace
