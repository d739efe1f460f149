/*
 * These tests use the inventory screen as a player does: they tap cells and buttons, then compare
 * the texts shown with the state kept by the managers, the preferences and the test server. The
 * fixture's constructor loads the managers and the templates, and OpenMenu loads the screen over
 * them, so calling it again stands for returning to the menu. The server can be told to cut,
 * refuse or replace an answer, which is how lost purchases and odd item lists are made.
 */
#include "economy/inventory/InventoryItemsManager.h"
#include "engine/Engine.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "platform/storage/Preferences.h"
#include "screens/inventory/InventoryLister.h"
#include "services/pictures/MemoryCache.h"
#include "support/EconomyTest.h"
#include "support/TestScene.h"

#include <QJsonDocument>

using namespace KelvoPlugins;

namespace {

class InventoryScreenTest : public EconomyTest {
protected:
    /// Of all templates, the app has only one board and one die here.
    InventoryScreenTest() {
        CustomPackages::ImageDownloader::MemoryCache::ServeTo(Engine::Instance()->Qml());
        LoadTestScene(R"(import Pexaro.Foundation
            import Pexaro.Economy
            import Pexaro.Board
            import Pexaro.Dice
            Item {
                Item { LocalizationManager {} }
                Item { TweenPanelManager {} }
                Item {
                    InventoryItemsManager {}
                    DiceItem { objectName: "ruby.dice"; die: "RubyDie" }
                    TileDataHolder {
                        objectName: "candy.board"
                        ludoTileData: LudoTileData { boardPreviewSprite: "qrc:/assets/art/menu/ludo.svg" }
                        snakeTileData: SnakeTileData { boardPreviewImage: "qrc:/assets/art/menu/classic.svg" }
                    }
                }
            })");
    }

    static void OpenMenu() {
        LoadTestScene(R"(import Pexaro.Foundation
            import Pexaro.Economy
            import Pexaro.Screens
            Item {
                ScreenBackground {}
                BalancePill {}
                Item {
                    anchors.fill: parent
                    anchors.margins: 36
                    anchors.topMargin: 310
                    anchors.bottomMargin: 210
                    InventoryView { shown: true; preview: windows.preview }
                }
                ItemPreview { id: windows }
                DialogLayer {}
            })",
                      2);
        CalmDown();
    }

    // Replies and animations both have to finish before texts are read, or a test would see a
    // half-changed screen. Press ends with this as well.
    static void CalmDown() {
        Settle();
        Advance(1.5);
    }

    static void Press(const QString& name) {
        Tap(name);
        CalmDown();
    }

    static QString Text(const QString& name) {
        const QQuickItem* item = Screen::Find(name);
        // A missing item gives this text instead of an empty one, so a test can tell a hidden
        // label from a blank one.
        return item ? Screen::TextOf(item) : "(not shown)";
    }

    void AnswerOnce(const QString& route, const QJsonArray& entries) {
        const QString body = QJsonDocument(entries).toJson();
        // The "fail" command is used here to give a good answer: status 200 with a chosen body in
        // place of the server's own list.
        server.Control("fail", {{"route", route}, {"how", "status"}, {"status", 200}, {"body", body}});
    }
};

TEST_F(InventoryScreenTest, ABoughtItemIsUsedAndStaysInUseOnReturningToTheMenu) {
    LogInAsGuest();
    OpenMenu();
    EXPECT_EQ(Text("itemState_rocket.pawn"), "500coin");
    Press("item_rocket.pawn");
    Press("itemBuy");
    Press("itemRewardOk");
    // The account starts with 2500 coins and the pawn costs 500, which leaves 2000.
    EXPECT_EQ(Text("coinBalance"), "2000");
    EXPECT_EQ(Text("itemState_rocket.pawn"), "Use");
    Press("itemUse");
    EXPECT_EQ(Text("itemUse"), "Using");
    Press("itemPrevious");
    Press("itemPrevious");
    // Two steps back is another owned pawn. It offers "Use", as the rocket is now in use, and has
    // no price because it need not be bought.
    EXPECT_EQ(Text("itemUse"), "Use");
    EXPECT_EQ(Text("itemPrice"), "(not shown)");

    // The screen is built anew, so what it shows now comes from outside it. The choice is then
    // checked in the manager, on the server and in the preferences, where the category is the key.
    OpenMenu();
    EXPECT_EQ(Text("itemState_rocket.pawn"), "Using");
    EXPECT_EQ(Text("itemState_chess.pawn"), "Use");
    EXPECT_EQ(InventoryItemsManager::Instance()->GetEquippedItem("Pawn"), "rocket.pawn");
    EXPECT_EQ(server.Control("accounts")[0]["equipped"]["Pawn"].toString(), "rocket.pawn");
    EXPECT_EQ(Preferences::GetString("Pawn"), "rocket.pawn");
}

TEST_F(InventoryScreenTest, TheItemThatWasPaidForIsAnnouncedEvenAfterBrowsingOn) {
    LogInAsGuest();
    OpenMenu();
    Press("item_gem.pawn");
    // A tap would wait for the reply.
    FindComponent<InventoryPreview>()->BuyItemOnClick();
    EXPECT_FALSE(Screen::IsEnabled(Named("itemBuy")));
    // The player moves to the next item while the purchase is still under way. The reward must
    // name the item that was paid for, not the one in view.
    FindComponent<InventoryPreview>()->OnSwitchRight();
    CalmDown();
    EXPECT_EQ(Text("itemRewardTitle"), "Gem");
    Press("itemRewardOk");

    Press("itemBuy");
    // This item costs 5000 and the player has 2500 coins, so nothing is bought, and the button
    // must not stay disabled.
    EXPECT_EQ(Text("itemPrice"), "5000");
    EXPECT_TRUE(Screen::IsEnabled(Named("itemBuy")));
    EXPECT_EQ(Coins(), 2500);
}

TEST_F(InventoryScreenTest, APurchaseWhoseAnswerIsCutIsShownAsMadeAndARefusedPurchaseOrUseIsTold) {
    LogInAsGuest();
    OpenMenu();
    // The server carries out the purchase but its answer breaks off. The coins are gone (2500 -
    // 500 = 2000), so the screen has to show the item as owned.
    FailNext("/api/inventory/unlock/", "cut");
    Press("item_rocket.pawn");
    Press("itemBuy");
    EXPECT_EQ(Text("itemRewardTitle"), "Rocket");
    Press("itemRewardOk");
    EXPECT_EQ(Text("coinBalance"), "2000");
    EXPECT_EQ(Text("itemUse"), "Use");
    EXPECT_EQ(Text("itemState_rocket.pawn"), "Use");

    FailNext("/api/inventory/equip", "status");
    Press("itemUse");
    EXPECT_EQ(Text("toast"), "Something went wrong");
    EXPECT_EQ(Text("itemUse"), "Use");

    // Here the server refuses before anything is paid: the item keeps its price of 20 gems and the
    // account its 50.
    FailNext("/api/inventory/unlock/", "status");
    Press("itemNext");
    Press("itemBuy");
    EXPECT_EQ(Text("toast"), "Purchase Failed");
    EXPECT_TRUE(Screen::IsEnabled(Named("itemBuy")));
    EXPECT_EQ(Text("itemState_gem.pawn"), "20gem");
    EXPECT_EQ(server.Control("accounts")[0]["balances"]["gem"].toInt(), 50);
}

TEST_F(InventoryScreenTest, TemplatesGiveBoardPicturesAndTheTurningDie) {
    // The services run without a login at first, so the screen must show that it is loading until
    // the device has been authenticated.
    StartServices();
    OpenMenu();
    EXPECT_TRUE(Screen::Find("inventoryLoading"));
    PrivacyPolicy::AcceptPrivacyPolicy();
    Login::AuthenticateDevice();
    ASSERT_TRUE(AdvanceUntil([] { return Screen::Find("item_candy.board"); }));
    CalmDown();

    // The same cell object is kept through the loop, so the picture has to change on it when the
    // game changes, without the list being built again.
    const auto* candy = Named("item_candy.board")->property("modelData").value<InventoryItem_UI*>();
    for (const auto& [game, picture] :
         {std::pair{EGameName::Ludo, "ludo.svg"}, {EGameName::SnakeClassic, "classic.svg"}}) {
        PlayerDetailsManager::PlayerData()->gameName = game;
        FindComponent<InventoryLister>()->OnGameModeSwitched();
        EXPECT_EQ(candy->ItemImage().fileName(), picture);
    }

    Press("inventoryCategory_3");
    // The ruby die has a template in the fixture and is shown turning. The next die has none, so
    // the preview must go away.
    Press("item_ruby.dice");
    EXPECT_EQ(Named("diePreview")->property("identifier"), "ruby.dice");
    Press("itemNext");
    EXPECT_FALSE(Screen::Find("diePreview"));
}

TEST_F(InventoryScreenTest, ABoughtItemIsPresentedInThePictureOfItsOwnCell) {
    PlayerDetailsManager::PlayerData()->gameName = EGameName::Ludo;
    LogInAsGuest();
    OpenMenu();
    const auto picture = [](const QString& item) {
        Press("item_" + item);
        Press("itemBuy");
        const QUrl shown = Named("itemRewardPicture")->property("source").toUrl();
        // The source in the reward is compared with the cell's own picture, whichever of the two
        // ways that picture came about.
        EXPECT_EQ(shown, Named("item_" + item)->property("modelData").value<InventoryItem_UI*>()->ItemImage());
        Press("itemRewardOk");
        // The preview is closed so that the next cell can be tapped.
        Press("itemPreviewClose");
        return shown;
    };
    // The board has a template, so its picture follows the game, here Ludo. The pawn has none and
    // relies on the picture from the server.
    EXPECT_EQ(picture("candy.board").fileName(), "ludo.svg");
    EXPECT_FALSE(picture("rocket.pawn").isEmpty()) << "the server's picture";
}

TEST_F(InventoryScreenTest, ARepeatedItemIsListedOnceAndALogoutEmptiesTheScreen) {
    // The category is named like the preference that marks an ad-free player. As the item in use
    // is stored under its category, equipping this hat could switch the ads off.
    const QJsonObject hat{
        {"item", QJsonObject{{"identifier", "hat"}, {"category", QJsonObject{{"identifier", "AdFree"}}}}}};
    AnswerOnce("/api/inventory/unlockable", {hat, hat, QJsonValue()});
    LogInAsGuest();
    OpenMenu();
    // The hat was sent twice, followed by a null entry; among the six cells it counts once and the
    // null not at all.
    EXPECT_EQ(FindComponent<InventoryLister>()->AllGeneratedItems().size(), 6);
    InventoryItemsManager::Instance()->OnItemEquipped("AdFree", "hat");
    EXPECT_FALSE(Preferences::HasKey("AdFree"));

    Press("item_chess.pawn");
    // Coins are added just before the logout, so a late update of the balance would show up in the
    // emptied screen.
    Currency::AddCurrencyAmount("coin", 900);
    Login::Logout();
    CalmDown();
    EXPECT_EQ(Text("coinBalance"), "–");
    EXPECT_FALSE(Screen::Find("item_chess.pawn"));
    EXPECT_FALSE(Screen::Find("itemUse"));
}

TEST_F(InventoryScreenTest, ADefaultItemIsClaimedOnlyForACategoryWithNothingInUse) {
    LogInAsGuest();
    // Both defaults are made locked, but only the pawns lose their item in use. One claim for the
    // pawn and none for the die shows that being locked is not enough.
    Entry("chess.pawn")->unlocked = Entry("plain.dice")->unlocked = false;
    std::erase_if(Profile::GetMyProfileData()->used_inventory,
                  [](const InventoryEntryPtr& entry) { return entry->category.identifier == "Pawn"; });
    OpenMenu();
    EXPECT_EQ(RequestsTo("/api/inventory/unlock/" + Entry("chess.pawn")->id), 1);
    EXPECT_EQ(RequestsTo("/api/inventory/unlock/" + Entry("plain.dice")->id), 0);
}

TEST_F(InventoryScreenTest, OnlyAClaimedDefaultIsSentAsInUse) {
    LogInAsGuest();
    OpenMenu();
    // Everything the server listed as in use is marked, and nothing of it is sent back.
    EXPECT_EQ(Text("itemState_chess.pawn"), "Using");
    EXPECT_EQ(RequestsTo("/api/inventory/equip"), 0);

    Entry("chess.pawn")->unlocked = false;
    std::erase_if(Profile::GetMyProfileData()->used_inventory,
                  [](const InventoryEntryPtr& entry) { return entry->category.identifier == "Pawn"; });
    // The claim is given a plain "true" as its answer, so that it succeeds and the equipping that
    // follows can be seen.
    server.Control("fail", {{"route", "/api/inventory/unlock/"}, {"how", "status"}, {"status", 200}, {"body", "true"}});
    OpenMenu();
    const QJsonArray sent = server.Received({{"path", "/api/inventory/equip"}});
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]["body"]["inventory_item_identifier"].toString(), "chess.pawn");
}

TEST_F(InventoryScreenTest, CurrencyOnlyModeIsAnnouncedOnce) {
    // The mode is set before the login. The second opening has to show the empty list without the
    // alert.
    server.Control("constants", {{"FetchCurrencyOnly", true}});
    LogInAsGuest();
    OpenMenu();
    EXPECT_EQ(Text("alertYes"), "Okay");
    OpenMenu();
    EXPECT_FALSE(Screen::Find("alertYes"));
    EXPECT_TRUE(Screen::Find("inventoryEmpty"));
}

} // namespace
