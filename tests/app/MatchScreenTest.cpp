/*
 * Plays matches on the real board scene and checks what the player sees round it: the seat cards,
 * the pawns' faces, the pause window, the result and the messages. Offline tests prepare seats,
 * positions and dice and then play turns; online ones load the board with a record of their own
 * and send the server's signals themselves. Since animations run on the test's clock, a check is
 * made either after a fixed advance or by waiting until a condition holds. Onboarding flags,
 * balances, saves and win counters are shared state, so tests that depend on them set them up
 * first.
 */
#include "PlayedMatch.h"
#include "board/saves/GameStateSaver.h"
#include "board/saves/GameWinLoseInfo.h"
#include "board/saves/LocalWinLoseData.h"
#include "board/saves/OnBoardingChecker.h"
#include "economy/currency/Currency.h"
#include "economy/inventory/Inventory.h"
#include "economy/shop/Shop.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/storage/LocalData.h"
#include "match/over/GameOverHandler.h"
#include "online/socket/SocketHandler.h"
#include "screens/game/GameoverUIManager.h"
#include "screens/game/InGameUISettingManager.h"
#include "screens/lobby/DeeplinkingHandler.h"
#include "services/profile/ProfileDataHolder.h"
#include "tools/links/DeepLinkingManager.h"

using enum EGameName;
using testing::ElementsAre;

namespace {

class MatchScreen : public PlayedMatch {
protected:
    static void Press(const QString& name) {
        Tap(name);
        Advance(1);
    }

    // The home button exists before the result has finished appearing; its scale reaches 1 at the
    // end. Find is asked first, so that Named is used only when the button is there.
    static void AwaitResult() {
        ASSERT_TRUE(AdvanceUntil([] { return Screen::Find("resultHome") && Named("resultHome")->scale() == 1; }, 60));
    }

    /// Ludo online between the player, "11", and "22", with no server behind it.
    void OpenOnlineLudo() {
        PlayerData match = Humans(Ludo, 2);
        match.gameMode = EGameMode::Online;
        // The server's messages name players by id, so the seats need ids that the tests can use
        // in them.
        match.playerInfos[0].playerId = "11";
        match.playerInfos[1].playerId = "22";
        // The board takes its seats from this record, so it is set before the scene loads. The
        // value of the game doubles as the index of its scene.
        PlayerDataHandler::SetPlayerData(std::make_shared<PlayerData>(match));
        SceneManager::LoadScene(int(Ludo));
        Advance(2);
        DialougeManager::CloseDialog(); // This device has no network, and says so.
        Advance(1);
    }
};

} // namespace

TEST_F(MatchScreen, CardsShowNamesLiterallyAndProgressAfterEachTurn) {
    PlayerData match = Humans(SnakeClassic, 3);
    match.playerInfos[0].playerName = "<b>Al</b>";
    match.playerInfos[2].playerType = EPlayerType::Bot;
    // The first seat's pawn goes from 28 to 29, and 29 + 45 is 74 of the 200 steps that two pawns
    // have to make, or 37%. For the second seat the pawn at home counts as 0 and not as -1, which
    // gives 50 of 200.
    Start(match, {{28, 45}, {-1, 50}}, {1});
    Play("pawn_0_0");
    EXPECT_EQ(Shown("playerName_0"), "<b>Al</b>");
    EXPECT_EQ(Shown("playerName_2"), "Computer");
    EXPECT_EQ(Shown("playerName_3"), "(hidden)");
    EXPECT_EQ(Shown("progress_0"), "37.0%");
    EXPECT_EQ(Shown("progress_1"), "25.0%");
}

TEST_F(MatchScreen, TheFirstSeatsPortraitFlashesOnlyDuringItsTurn) {
    Start(Humans(Ludo, 2), {}, {});
    // A halo round the picture pulses; the picture itself never fades.
    bool faded = false;
    // Waits up to two seconds for the halo to dip below 0.6, and on the way notes whether the
    // picture was ever less than opaque. The note is kept over all three calls and checked at the
    // end.
    const auto flashes = [&](const char* halo) {
        return AdvanceUntil(
            [&] {
                faded = faded || Named("seatPicture_0")->opacity() < 1;
                return Named(halo)->isVisible() && Named(halo)->opacity() < 0.6;
            },
            2);
    };
    EXPECT_TRUE(flashes("seatHalo_0"));
    // Passes the turn to the second seat, whose own halo must stay still as well.
    Play();
    EXPECT_FALSE(flashes("seatHalo_0"));
    EXPECT_FALSE(flashes("seatHalo_1"));
    EXPECT_FALSE(faded);
}

TEST_F(MatchScreen, PawnsReactToALadderACaptureAndASnakeWithOneFaceForEachSeat) {
    // The rolls in order: 5 + 3 is 8, where a ladder leads to 31 and captures the pawn there; the
    // extra turn moves 31 to 33, which nobody reacts to; then the other seat goes from 22 to 25
    // and down the snake.
    Start(Humans(SnakeClassic, 2), {{5, -1}, {31, 22}}, {3, 2, 3});
    // The die is tapped directly because Play would run the turn to its end, and the happy face
    // has to be seen before the captured pawn reaches home.
    Tap("die");
    ASSERT_TRUE(AdvanceUntil([] { return Pawn(0).CurrentBoardIndex == 31; }));
    Advance(0.4);
    EXPECT_THAT(Moods(), ElementsAre("happy"));
    EXPECT_TRUE(AdvanceUntil([] { return Moods().contains("unhappy"); }));
    EXPECT_EQ(Pawn(1).CurrentBoardIndex, BoardIndex::home);
    Advance(2);
    Play();
    EXPECT_THAT(Moods(), ElementsAre());
    Play();
    EXPECT_THAT(Moods(), ElementsAre("unhappy"));
}

TEST_F(MatchScreen, TheResultListsSeatsInFinishingOrderAndEachCounterTakesItsOwnSeat) {
    PlayerData match = Humans(Ludo, 3, 1);
    match.playerInfos[2].playerType = EPlayerType::Bot;
    // The first seat stands on 56 and cannot use a 5, as the track ends at 57. The computer in
    // seat 2 goes from 55 to 57 and finishes first, then B goes from 54 to 57 and ends the match
    // with A still on the way.
    Start(match, {{56}, {54}, {55}}, {5, 2, 3});
    Play();
    // The computer rolls by itself, so the test waits until B's turn has begun before it plays
    // again.
    ASSERT_TRUE(AdvanceUntil([&] { return turns.size() == 3; }));
    Advance(0.5);
    Play();
    AwaitResult();

    // The name is isolated from the sentence round it.
    EXPECT_EQ(Shown("resultWinner"), QStringLiteral("\u2068Computer\u2069 wins!"));
    EXPECT_THAT(
        (QStringList{Shown("resultName_0"), Shown("resultName_1"), Shown("resultName_2"), Shown("resultName_3")}),
        ElementsAre("Computer", "B", "A", "(hidden)"));
    EXPECT_EQ(Shown("resultCoins_0"), "(hidden)");
    EXPECT_THAT(turns, ElementsAre(0, 2, 1));
    EXPECT_EQ(GameWinLoseInfo::GetWinLoseInfo().gameWin, 1) << "B ended the match";
    EXPECT_EQ(LocalWinLoseData::Data().totalWins, 0) << "the computer won it";
    EXPECT_THAT(LocalData::GetObject<GameCompletePlayers>("GameCompletePlayersLocal").completedPlayers,
                ElementsAre("B"));
}

TEST_F(MatchScreen, TheOnlyHumanFinishingEndsTheMatchAsAWin) {
    PlayerData match = Humans(SnakeClassic, 4, 1);
    // In this mode the seats beside the first belong to the computer, so the match is over when
    // seat 0 reaches 100 although three seats have not finished.
    match.gameMode = EGameMode::Cpu;
    Start(match, {{99}}, {1});
    Play();
    AwaitResult();
    EXPECT_EQ(Shown("resultName_0"), "A");
    EXPECT_EQ(Shown("resultName_3"), "Computer");
    EXPECT_EQ(GameWinLoseInfo::GetWinLoseInfo().gameWin, 1);
    EXPECT_EQ(LocalWinLoseData::Data().totalWins, 1);
}

TEST_F(MatchScreen, PauseHoldsAWalkingPawnAndTheSliderChangesItsPace) {
    Start(Humans(Ludo, 2), {{2, -1}}, {5, 1, 5});
    // Taps the die and times the pawn from its first step to its fifth, so the roll itself does
    // not count. The next roll for this seat has to be a 5.
    const auto walk = [](int from) {
        Tap("die");
        EXPECT_TRUE(AdvanceUntil([&] { return Pawn(0).CurrentBoardIndex > from; }));
        const double start = Clock::Time();
        EXPECT_TRUE(AdvanceUntil([&] { return Pawn(0).CurrentBoardIndex == from + 5; }));
        return Clock::Time() - start;
    };
    const double usualPace = walk(2);
    Advance(1);
    // The second seat has no pawn out and rolls a 1, which hands the turn back for the second
    // walk.
    Play();

    Press("pause");
    const QRectF slider = Screen::Bounds(Named("gameSpeed"));
    // Dragging from the middle to the left end gives the slowest pace, 0.5.
    Screen::Drag(slider.center(), {slider.left(), slider.center().y()});
    EXPECT_FLOAT_EQ(GameSettingManager::SettingData().GameSpeed, 0.5f);
    Press("pauseMenuClose");
    // The same five cells, now from 7 to 12, must take noticeably longer than they did from 2 to
    // 7.
    EXPECT_GT(walk(7), usualPace + 0.03);

    Start(Humans(SnakeClassic, 2), {{10, -1}}, {5});
    Tap("die");
    ASSERT_TRUE(AdvanceUntil([] { return Pawn(0).CurrentBoardIndex > 10; }));
    Press("pause");
    // Far longer than the rest of the walk would need, so a pawn that was not held would have
    // reached 15.
    Advance(10);
    EXPECT_LT(Pawn(0).CurrentBoardIndex, 15);
    Screen::Tap({5, 5}); // Beside the window.
    EXPECT_TRUE(AdvanceUntil([] { return Pawn(0).CurrentBoardIndex == 15; }));
}

TEST_F(MatchScreen, APauseInTheFirstSecondLasts) {
    Open(Humans(Ludo, 2));
    Tap("pause");
    Advance(3);
    EXPECT_TRUE(GameManager::GamePaused());
}

TEST_F(MatchScreen, UntilTheirFirstRewardANewcomerMaySkipTheMatchButNotRearrangeIt) {
    Start(Humans(Ludo, 2), {}, {});
    Press("pause");
    EXPECT_FALSE(Screen::Find("restartMatch"));
    EXPECT_FALSE(Screen::Find("addRemovePlayers"));
    Press("skipTutorial");
    EXPECT_TRUE(AdvanceUntil([] { return SceneManager::ActiveIndex() == 2; }));
}

TEST_F(MatchScreen, ANewcomersFirstMatchShowsThemAsThemselvesOnTheirOwnSeatOnly) {
    const auto profile = std::make_shared<KelvoPlugins::ProfileFullData>();
    profile->name = "Mina";
    profile->avatar = "avatar-5";
    KelvoPlugins::ProfileDataHolder::Instance().SetProfileData(profile);
    // The name and the picture are read together, so that a card showing one person's name with
    // another's picture fails.
    const auto cardOf = [](int seat) {
        return QStringList{Shown(QString("playerName_%1").arg(seat)), Shown(QString("seatPicture_%1").arg(seat))};
    };
    PlayerData computer = Humans(Ludo, 2);
    computer.gameMode = EGameMode::Cpu;
    const struct {
        const char* match;
        PlayerData data;
        bool firstGamePending;
        QStringList seat0, other; ///< Name and picture of seat 0, and of the other seated one.
    } cases[] = {
        {"the first, against the computer", computer, true, {"Mina", "avatar-5"}, {"Computer", "computer"}},
        {"a later one", computer, false, {"A", "avatar-0"}, {"Computer", "computer"}},
        {"the first, on one device", Humans(Ludo, 2), true, {"A", "avatar-0"}, {"B", "avatar-0"}},
    };
    for (const auto& [match, data, firstGamePending, seat0, other] : cases) {
        // The welcome reward comes in the menu, before any match.
        OnBoardingChecker::SaveData({.firstTimeRewardAvailable = true, .firstGame = firstGamePending});
        // The shared instance has to read the flags that were just saved; it may still hold those
        // of the case before.
        OnBoardingChecker::Instance()->LoadData();
        OnBoardingChecker::Instance()->ProvideOnBoardingReward();
        // Taking the reward must not use up the first match, which is still to come.
        EXPECT_EQ(OnBoardingChecker::Instance()->Data().firstGame, firstGamePending) << match;

        GameStateSaver::ClearSave(data.gameMode, data.gameName); // The match before left one.
        Start(data, {}, {});
        // Two players on one device sit on seats 0 and 1, but against the computer the opponent
        // sits on seat 2.
        const int otherSeat = data.gameMode == EGameMode::Cpu ? 2 : 1;
        EXPECT_EQ(cardOf(0), seat0) << match;
        EXPECT_EQ(cardOf(otherSeat), other) << match;
        const OnBoardingData& after = OnBoardingChecker::Instance()->Data();
        // Starting the match clears both flags, whichever case it is, and marks the first game as
        // played.
        EXPECT_FALSE(after.firstTimeRewardAvailable || after.firstGame) << match;
        EXPECT_TRUE(after.firstGamePlayed) << match;
    }
}

TEST_F(MatchScreen, APackBoughtDuringAMatchCreditsAndAnnouncesEachReward) {
    using namespace KelvoPlugins;
    Start(Humans(Ludo, 2), {}, {});
    int alerts = 0;
    // Declared after the counter and so destroyed before it, which ends the connection while the
    // counter still exists.
    const QObject listener;
    QObject::connect(Log::Events(), &LogEvents::messageLogged, &listener, [&](const LogMessage& message) {
        // The comparison adds 1 for the announcement's exact text and 0 for other messages, so two
        // rewards make 2.
        alerts += message.text == "Alert with title Purchase Successful";
    });
    ShopItemDto pack;
    pack.title = "Gem Pack";
    for (const auto& [currency, amount] : {std::pair{"coin", 300}, {"gem", 7}})
        pack.rewards.push_back({amount, {.identifier = currency, .is_currency = 1}});
    // Credits apply only to a balance the server has told.
    InventoryList balances;
    for (const auto& [currency, amount] : {std::pair{"coin", 1200}, {"gem", 30}})
        balances.push_back(std::make_shared<Models::InventoryDtoForPlayer>(
            Models::InventoryDtoForPlayer{.amount = amount, .item = {.identifier = currency, .is_currency = 1}}));
    // Sent before the purchase, since the credits are added to these balances: 1200 + 300 coins
    // and 30 + 7 gems.
    emit Inventory::Events()->OnUnlockedInventoryItemUpdated(balances);
    const int coins = Currency::GetCurrency("coin"), gems = Currency::GetCurrency("gem");
    ASSERT_EQ(coins, 1200);

    emit Shop::Events()->onPurchaseSuccess(pack, LocalCredit::ForPaymentJustMade());
    EXPECT_EQ(Currency::GetCurrency("coin"), coins + 300);
    EXPECT_EQ(Currency::GetCurrency("gem"), gems + 7);
    EXPECT_EQ(alerts, 2);
}

TEST_F(MatchScreen, ARoomLinkOffersToLeaveTheMatch) {
    Start(Humans(Ludo, 2), {}, {});
    // The link only raises a question during a match. The board is left after the yes, and the
    // flag that a link is waiting must still be set in the menu.
    DeepLinkingManager::TestDynamicLinkReceived("roomname", "4711");
    Advance(1);
    Press("alertYes");
    EXPECT_TRUE(AdvanceUntil([] { return SceneManager::ActiveIndex() == 2; }));
    EXPECT_TRUE(Deeplinking::DeeplinkingHandler::checkDeeplink);
}

TEST_F(MatchScreen, OnlineTheMenuNeverPausesAndTheResultFollowsTheServer) {
    // A player past the welcome reward and the first match.
    OnBoardingChecker::SaveData({.firstGamePlayed = true});
    OnBoardingChecker::Instance()->LoadData();
    OpenOnlineLudo();

    Press("pause");
    EXPECT_FALSE(GameManager::GamePaused());
    for (const char* offlineOnly : {"gameSpeed", "restartMatch", "addRemovePlayers"})
        EXPECT_FALSE(Screen::Find(offlineOnly)) << offlineOnly;
    // Undo is offered among the online settings and switches the reroll on.
    Press("matchUndo");
    EXPECT_TRUE(MultiplayerStatus::RerollActive);

    Networking::GameFinishReward reward;
    reward.totalMoney = 200;
    // The shares belong to the players in the order of the list below: 90% of 200 is 180 for "22",
    // and 10% is 20 for "11".
    reward.coinPercentage = {0.9f, 0.1f};
    reward.players = QStringList{"22", "11"};
    emit SocketHandler::GetInstance()->gameOverRewardEvent(reward, false);
    // The finishing order holds an id that sits at no seat. It must be passed over, so that "11"
    // still takes the second row.
    emit SocketHandler::GetInstance()->gameCompleteEvent({}, {"22", {"22", "stranger", "11"}});
    AwaitResult();
    EXPECT_EQ(Shown("resultName_0"), "B");
    EXPECT_EQ(Shown("resultName_1"), "A");
    EXPECT_EQ(Named("resultCoins_0")->property("markup"), "+180 <sprite=0>");
    EXPECT_EQ(Named("resultCoins_1")->property("markup"), "+20 <sprite=0>");
    // The pause window was opened earlier in this test and must not count as open once the result
    // is shown.
    EXPECT_FALSE(GameManager::settingsOpen);
}

TEST_F(MatchScreen, AnOnlineMatchThatEndsWithoutAResultNamesNoWinner) {
    OpenOnlineLudo();

    // With no winner and no order the match still ends, but with the notice that the room was not
    // found. The five seconds after it give a result panel time to appear wrongly.
    emit SocketHandler::GetInstance()->gameCompleteEvent({}, {});
    ASSERT_TRUE(AdvanceUntil([] { return Screen::Find("roomNotFoundHome"); }, 10));
    Advance(5);
    EXPECT_FALSE(Screen::Find("resultPanel"));
    EXPECT_TRUE(GameManager::GameOver());
}
