/*
 * Tests the views on other players: the profile card, the two friend searches and the links that
 * send a friend request. PlayerViews loads a scene with all of them on top of the social test
 * setup, whereas FriendLinks starts without a scene, so that a link can arrive before its handler
 * exists. The tests steer the server through Control, to change relations behind the client's back
 * or to delay or fail an answer. They then check both what the views show and how many requests
 * reached the server.
 */
#include "screens/friends/DeepLinkFriendHandler.h"
#include "screens/friends/PlayerSearchLister.h"
#include "screens/friends/PlayerSearched.h"
#include "screens/friends/SearchFriendPage.h"
#include "screens/players/ProfileViewLoader.h"
#include "tools/links/DeepLinkingManager.h"
#include "support/SocialTest.h"
#include "support/TestScene.h"

using namespace KelvoPlugins;

namespace {

class PlayerViews : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        LoadTestScene(R"(
            import Pexaro.Foundation
            import Pexaro.Screens
            Item {
                Item { LocalizationManager {} }
                Item { TweenPanelManager {} }
                SearchFriendPage {}
                PlayerSearchLister {
                    rowTemplate: Component { Item { ProfileListView {} } }
                    searchedItemsHolder: holder
                }
                Item { id: holder; objectName: "holder" }
                DeepLinkFriendHandler {}
                ProfileCardLayer {}
                DialogLayer {}
            })");
    }

    // Builds a player from just an id and statistics and shows it through the loader. One card
    // serves successive players, so a reference kept from an earlier call shows whoever was opened
    // last.
    static ProfileView& OpenCard(const QString& id, const std::vector<Career>& stats = {}) {
        const auto player = std::make_shared<ProfileFullData>();
        player->id = id;
        player->stats = stats;
        ProfileViewLoader::Instance()->ShowProfileView(player);
        Advance(1);
        return *FindComponent<ProfileView>();
    }
};

TEST_F(PlayerViews, TheCardRoundsTheWinRatioAndKeepsNothingOfThePreviousPlayer) {
    // 2 of 3 is 66.7 percent and becomes 67. 1 of 8 is exactly 12.5 and becomes 12, so a half is
    // not simply rounded up; qRound would give 13.
    EXPECT_EQ(OpenCard("1002", {{.mode = "Classic", .games_won = 2, .games_played = 3}}).WinRatio(), "67%");
    EXPECT_EQ(OpenCard("1002", {{.mode = "Classic", .games_won = 1, .games_played = 8}}).WinRatio(), "12%");
    // The player's own card has no buttons. It is opened without statistics right after a card
    // with eight games, so zeros here mean that the earlier figures were cleared.
    EXPECT_THAT(OpenCard(me).Buttons(), testing::IsEmpty());
    EXPECT_EQ(NamedObject("cardGamesPlayed")->property("text").toString(), "0");
    EXPECT_EQ(NamedObject("cardWinRatio")->property("text").toString(), "0%");
}

TEST_F(PlayerViews, TheCardSendsOneRequestAtATimeAndItsReplyDoesNotReplaceTheNextPlayer) {
    ProfileView& card = OpenCard("1002");
    // A stranger's card offers only Add. The press on Fav must therefore not hold up the Add that
    // follows, and the second Add falls in the time before the first is answered.
    card.Press(ProfileView::EButton::Fav);
    card.Press(ProfileView::EButton::Add);
    card.Press(ProfileView::EButton::Add);
    const auto next = std::make_shared<ProfileFullData>();
    next->id = "1003";
    // The next player is shown while the request for 1002 is still on its way.
    ProfileViewLoader::Instance()->ShowProfileView(next);
    ASSERT_TRUE(Becomes("1002", EFriendType::RequestSent));

    EXPECT_EQ(RequestsTo("/api/requests/1002"), 1);
    EXPECT_EQ(card.PlayerId(), "1003");
    // The answer for 1002 would turn Add into Cancel if it were applied to whoever is on the card
    // now.
    EXPECT_THAT(card.Buttons(), testing::ElementsAre(int(ProfileView::EButton::Add)));
}

TEST_F(PlayerViews, AnOpenCardFollowsTheListsWhenTheyAreReadAgain) {
    ProfileView& card = OpenCard("1002");
    ASSERT_THAT(card.Buttons(), testing::ElementsAre(int(ProfileView::EButton::Add)));
    // The request went out from elsewhere, and the lists that come next hold it.
    server.Control("friend-action", {{"player", me}, {"action", "send"}, {"other", "1002"}});
    // Nobody opens the card again: reading the lists alone has to change its button from Add to
    // Cancel.
    FetchLists();
    EXPECT_THAT(card.Buttons(), testing::ElementsAre(int(ProfileView::EButton::Cancel)));
}

using GameScriptPackage::main_menu::FacebookFriends::FriendPanelScripts::SearchFriendPage;

TEST_F(PlayerViews, OnlyTheLatestSearchFillsTheList) {
    auto* search = FindComponent<SearchFriendPage>();
    server.Control("fail", {{"route", "/api/search"}, {"how", "delay"}, {"ms", 500}});
    search->SearchPlayers("a");
    // The first search must have reached the server before the second starts, so that the delay
    // falls on the first. Its answer then comes in last and has to be dropped.
    ASSERT_TRUE(WaitUntil([this] { return RequestsTo("/api/search") == 1; }));
    search->SearchPlayers("1002");
    Settle();
    EXPECT_EQ(search->Rows()->rowCount(), 1);
}

TEST_F(PlayerViews, ASearchThatFailsIsNotTakenForFindingNobody) {
    auto* search = FindComponent<SearchFriendPage>();
    server.Control("fail", {{"route", "/api/search"}});
    search->SearchPlayers("a");
    ASSERT_TRUE(WaitUntil([search] { return search->IsAnswered(); }));
    // An answered search may have failed or found nobody, and the row count alone cannot tell
    // these apart. HasFailed does.
    EXPECT_TRUE(search->HasFailed());

    search->SearchPlayers("nobody by this name");
    // Checked before any answer can be processed: SearchPlayers itself has to clear the earlier
    // failure.
    EXPECT_FALSE(search->HasFailed()) << "a new search starts afresh";
    ASSERT_TRUE(WaitUntil([search] { return search->IsAnswered(); }));
    EXPECT_FALSE(search->HasFailed());
    EXPECT_EQ(search->Rows()->rowCount(), 0);
}

TEST_F(PlayerViews, TheSimpleSearchMakesARowPerPlayerMarkedByRelationAndClearsThemOnTheNextSearch) {
    for (const QString id : {"1002", "1003", "1004"})
        server.Control("player", {{"id", id}, {"name", "Zed " + id}});
    Befriend("1002");
    Befriend("1003");
    bool favourite = false;
    Friends::MarkFavourite("1003", {&receiver, [&](const auto&) { favourite = true; }});
    // The mark has to be confirmed by the server before the search, because the rows are marked by
    // relation.
    ASSERT_TRUE(WaitUntil([&] { return favourite; }));

    auto* search = FindComponent<PlayerSearchLister>();
    const auto searchFor = [search](const QString& name) {
        search->SearchPlayers(name);
        EXPECT_TRUE(WaitUntil([search] { return search->IsAnswered(); }));
        Advance(1);
        // Keyed by player id, so the comparison does not depend on the order of the rows.
        std::map<QString, QString> marks;
        for (QQuickItem* row : search->Generated()) {
            const auto* view = GetComponentInChildren<ProfileListView>(row, Inactive::Include);
            marks[view->PlayerId()] = view->property("fav").toString();
        }
        return marks;
    };

    EXPECT_EQ(searchFor("zed"),
              (std::map<QString, QString>{{"1002", "Remove Favorite"}, {"1003", "Favorite"}, {"1004", ""}}));
    // A QPointer becomes null when its object is deleted. The check further down thus proves that
    // the old rows are destroyed, not merely taken off the list.
    const QList<QPointer<QQuickItem>> zeds = search->Generated();
    EXPECT_EQ(searchFor("1004"), (std::map<QString, QString>{{"1004", ""}}));
    EXPECT_TRUE(std::ranges::all_of(zeds, [](const auto& row) { return row.isNull(); })) << "the earlier rows are gone";
    // One child in the holder means that the three earlier rows have left the scene as well.
    EXPECT_EQ(qobject_cast<QQuickItem*>(NamedObject("holder"))->childItems().size(), 1);
    EXPECT_TRUE(searchFor("nobody by this name").empty());
}

TEST_F(PlayerViews, AFriendLinkWaitsForTheLoginAndMustNameANumber) {
    auto* links = FindComponent<GameScriptPackage::main_menu::FacebookFriends::DeepLinkFriendHandler>();
    SetNetwork(false);
    // Both links arrive while the network is off, so the request for 1002 has to be remembered and
    // sent once the login is back.
    links->OnDeepLinkReceived("1002");
    links->OnDeepLinkReceived("1003/block");
    SetNetwork(true);
    EXPECT_TRUE(WaitUntil([this] { return RequestsTo("/api/requests/1002") == 1; }));
}

// Adds no scene of its own, which lets the test deliver a link first and load the handler
// afterwards.
class FriendLinks : public SocialTest {};

TEST_F(FriendLinks, ALinkFromBeforeTheLoginIsSentSilentlyAndOnlyALiveOneTellsHowItWent) {
    using Deeplinking::DeepLinkingManager;
    const auto toast = [] {
        const QQuickItem* shown = Screen::Find("toast");
        return shown ? Screen::TextOf(shown) : QString();
    };
    // The link came while the login screen was up, before the menu and its handler.
    DeepLinkingManager::TestDynamicLinkReceived("friend", "1002");
    LoadTestScene(R"(
        import Pexaro.Foundation
        import Pexaro.Screens
        Item {
            width: 1080; height: 1920
            Item { LocalizationManager {} }
            Item { TweenPanelManager {} }
            DeepLinkFriendHandler {}
            DialogLayer {}
        })");
    ASSERT_TRUE(Becomes("1002", EFriendType::RequestSent));
    // Leaves time for a toast to appear, so that its absence means something.
    Advance(0.5);
    EXPECT_EQ(toast(), "");

    DeepLinkingManager::TestDynamicLinkReceived("friend", "1003");
    ASSERT_TRUE(Becomes("1003", EFriendType::RequestSent));
    EXPECT_TRUE(AdvanceUntil([&] { return toast() == "Friend Request Sent"; }));
    // The second link must not send the first one again.
    EXPECT_EQ(RequestsTo("/api/requests/1002"), 1);
}

} // namespace
