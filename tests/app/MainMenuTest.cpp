/*
 * Drives the main menu's scene as a player would, by tapping controls by name and letting time
 * pass, and then checks what is on screen and which match record the taps have set up. The fixture
 * clears the match record and loads the scene before a test body runs, so a test starts from a
 * fresh menu. The last test calls the menu's handlers directly instead, because it is about the
 * record and not the buttons. Records, the login flag and the loading panel are reached through
 * static functions or shared instances, so what one step leaves there is what the next one finds.
 */
#include "foundation/hubs/PopupEvents.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "screens/menu/UIManager.h"
#include "screens/menu/WindowsManager.h"
#include "support/TestScene.h"

#include <QSignalSpy>

namespace {

class MainMenu : public testing::Test {
protected:
    /// As at a start of the app: no match set up and no gameplay server yet.
    MainMenu() {
        // The record is held statically and would otherwise carry over from the test before. It
        // has to be cleared ahead of Load, so that the scene opens without one.
        PlayerDataHandler::SetPlayerData(nullptr);
        Load();
    }
    // A test may switch this static flag on, and the tests that follow expect it to be off.
    ~MainMenu() override { GameManager::SetLoggedInToGameplayServer(false); }

    // Also called in the middle of a test to open the menu a second time; unlike the constructor
    // it leaves the match record as it is.
    static void Load() {
        LoadTestScene("import Pexaro.App; MainMenuScene {}", 2);
        Advance(1);
    }

    // The controls are tapped in list order with 1.1 seconds after each, the last included, so a
    // caller can check the outcome at once.
    static void TapAll(const QStringList& controls) {
        for (const QString& control : controls) {
            Tap(control);
            Advance(1.1);
        }
    }

    // Starts from the six page names and drops those that are not found. Comparing the result with
    // a list of one name therefore proves both that this page is shown and that the other five are
    // not.
    static QStringList ShownPages() {
        QStringList pages{"rankingsPage", "friendsPage", "MainGroup", "AdventureGroup", "shopPage", "inventoryPage"};
        pages.removeIf([](const QString& name) { return !Screen::Find(name); });
        return pages;
    }

    // A control that is not on screen gives the same empty text as one that shows nothing.
    static QString Text(const QString& name) { return Screen::Find(name) ? Screen::TextOf(Screen::Find(name)) : ""; }

    /// The room between the left and the right column of a window's ways to play, in design units.
    static double ColumnGap(const QString& leftName, const QString& rightName) {
        const QQuickItem* left = Named(leftName);
        const QQuickItem* right = Named(rightName);
        const QRectF leftBox = left->mapRectToScene(left->boundingRect());
        const QRectF rightBox = right->mapRectToScene(right->boundingRect());
        // The boxes are in scene coordinates, which depend on the window's scale. Multiplying by
        // the item's own width over its drawn width undoes that: a gap of 56 beside an item 200
        // wide that is drawn 100 wide gives 112.
        return (rightBox.left() - leftBox.right()) * left->width() / leftBox.width();
    }
};

} // namespace

TEST_F(MainMenu, ShowsOnePageAtATimeAndHomeIsThatOfTheOpenWindow) {
    GameManager::SetLoggedInToGameplayServer(true);
    // Has to exist before the walk, since a spy counts only the signals sent after it was made.
    const QSignalSpy shopVisits(PopupEvents::Events(), &PopupEvents::OnShopPressed);
    // The steps build on each other. The home tab leads to MainGroup at first, but to
    // AdventureGroup once the adventure window has been opened, and the settings button at the end
    // returns from the rankings to MainGroup because the classic window was the last one chosen.
    const std::pair<QString, QString> walk[] = {
        {"shopTab", "shopPage"},       {"homeTab", "MainGroup"},        {"adventureWindowButton", "AdventureGroup"},
        {"friendsTab", "friendsPage"}, {"homeTab", "AdventureGroup"},   {"classicWindowButton", "MainGroup"},
        {"gemBalance", "shopPage"},    {"rankingsTab", "rankingsPage"}, {"settingsButton", "MainGroup"}};
    for (const auto& [control, page] : walk) {
        TapAll({control});
        EXPECT_EQ(ShownPages(), QStringList{page}) << qPrintable(control);
    }
    // One visit comes from the shop tab and one from the gem balance.
    EXPECT_EQ(shopVisits.size(), 2);
    // The walk ends on a home page, so the home tab is the selected one: it takes no further taps
    // and is wider than the others.
    EXPECT_FALSE(Screen::IsEnabled(Named("homeTab")));
    EXPECT_GT(Named("homeTab")->width(), Named("shopTab")->width());
}

TEST_F(MainMenu, EachWindowsWaysToPlayCloseInOnceWhenTheWindowIsFirstShown) {
    // The classic window's wait until the scene's cover has lifted.
    EXPECT_NEAR(ColumnGap("computerMode", "localMode"), 112, 1);
    Advance(0.6);
    EXPECT_NEAR(ColumnGap("computerMode", "localMode"), 32, 1);

    // Tapped without TapAll, whose wait of 1.1 seconds would skip the start of the movement. The
    // gap is still 112 after 0.1 seconds and has closed to 32 by 0.7.
    Tap("adventureWindowButton");
    Advance(0.1);
    EXPECT_NEAR(ColumnGap("adventureComputerMode", "adventureLocalMode"), 112, 1);
    Advance(0.6);
    EXPECT_NEAR(ColumnGap("adventureComputerMode", "adventureLocalMode"), 32, 1);

    TapAll({"classicWindowButton"});
    EXPECT_NEAR(ColumnGap("computerMode", "localMode"), 32, 1);
}

// Counted in seconds from the first request: it is due at 5 but closed at 4, when the second opens
// with its end at 9. At 8 the panel must still be there, which shows that the first deadline died
// with its request.
TEST_F(MainMenu, TheLoadingPanelGivesUpOnlyOnARequestThatIsStillOpen) {
    WindowsManager& windows = *WindowsManager::instance();
    windows.EnableLoadingPanel("first", 5);
    Advance(4);
    windows.DisableLoadingPanel(false, "");
    windows.EnableLoadingPanel("second", 5);
    Advance(4);
    EXPECT_TRUE(Screen::Find("loadingPanel"));
    EXPECT_EQ(Text("toast"), "");

    // Asked for at 8 while the second request is still open. The panel goes at 9 with the second
    // one's text, so the third neither extends the wait to 13 nor replaces the message.
    windows.EnableLoadingPanel("third", 5);
    Advance(1.5);
    EXPECT_FALSE(Screen::Find("loadingPanel"));
    EXPECT_EQ(Text("toast"), "second");

    // The panel has already given up, so an answer that comes now must not put its message on
    // screen.
    windows.DisableLoadingPanel(true, "late");
    Advance(0.5);
    EXPECT_NE(Text("toast"), "late");
}

TEST_F(MainMenu, TheGameSwitchReachesARecordThatOnlinePlayHasReplaced) {
    // Replaces the record while the menu is open. The switch has to change the record that is
    // current when it is tapped, and both ways of reading that record must then agree.
    PlayerDataHandler::SetPlayerData(std::make_shared<PlayerData>(2, 2, EGameMode::Online, EGameName::Ludo));
    TapAll({"gameSwitch"});
    EXPECT_EQ(PlayerDataHandler::GetPlayerData()->gameName, EGameName::SnakeClassic);
    EXPECT_EQ(PlayerDetailsManager::PlayerData()->gameName, EGameName::SnakeClassic);
    EXPECT_TRUE(Screen::Find("classicLogo"));
}

TEST_F(MainMenu, OpensOnTheLastClassicGameAfterAnAdventure) {
    // Classic snakes is chosen before the adventure, so that the second opening can be told from
    // one that falls back to Ludo.
    TapAll({"gameSwitch", "adventureWindowButton"});
    ASSERT_EQ(PlayerDataHandler::GetPlayerData()->gameName, EGameName::SnakeAdventure);
    Load();
    EXPECT_EQ(PlayerDataHandler::GetPlayerData()->gameName, EGameName::SnakeClassic);
    EXPECT_TRUE(Screen::Find("classicLogo"));
}

TEST_F(MainMenu, TheLocalScreenRefusesALonePlayerRecountsWhenItIsReopenedAndPlaysTheSeatsThatAreFilled) {
    // One tap on each of the three seat types empties those seats, which leaves one player of four
    // and makes the start refuse.
    TapAll({"localMode", "seatType_1", "seatType_2", "seatType_3", "play"});
    EXPECT_EQ(Text("localPlayerCount"), "1 / 4");
    ASSERT_TRUE(Screen::Find("localSetupBack")) << "an accepted start takes the way back away";

    TapAll({"localSetupBack", "localMode"});
    // Reopening fills the other seats again but not this one, hence three of four.
    EXPECT_EQ(Text("seatName_1"), "Empty") << "the second seat takes the type that was used last";
    EXPECT_EQ(Text("localPlayerCount"), "3 / 4");
    TapAll({"play"});
    EXPECT_EQ(PlayerDetailsManager::PlayerData()->totalPlayer, 3);
}

TEST_F(MainMenu, EachWayToPlaySetsUpItsOwnSeats) {
    using enum EPlayerType;
    using Seats = std::array<EPlayerType, PlayerData::seatCount>;
    using Names = std::array<QString, PlayerData::seatCount>;
    // The handler is kept as a pointer to a member function, so one loop can run all six ways
    // without going through the screens.
    struct Way {
        const char* name;
        void (UIManager::*choose)();
        EGameName game;
        EGameMode mode;
        int pawns;
        Seats types;
        Names names;
    };
    // The expected seats follow from the old record in the loop, whose types are Bot, Bot, Empty,
    // Human. Against the computer in Ludo only the first seat changes, to Human; online the last
    // one is emptied as well; classic games on one device make all four Human and clear the names
    // after the first. The adventures bring their own two seats and names.
    const Way ways[] = {
        {"local Ludo",
         &UIManager::OnLocalBtnPressed,
         EGameName::Ludo,
         EGameMode::Local,
         4,
         {Human, Human, Human, Human},
         {"Me", "", "", ""}},
        {"local snakes",
         &UIManager::OnLocalBtnPressed,
         EGameName::SnakeClassic,
         EGameMode::Local,
         2,
         {Human, Human, Human, Human},
         {"Me", "", "", ""}},
        {"computer Ludo",
         &UIManager::OnVsCompPressed,
         EGameName::Ludo,
         EGameMode::Cpu,
         4,
         {Human, Bot, Empty, Human},
         {"Me", "Old", "Old", "Old"}},
        {"online",
         &UIManager::OnOnlinePressed,
         EGameName::Ludo,
         EGameMode::Online,
         2,
         {Human, Bot, Empty, Empty},
         {"Me", "Old", "Old", "Old"}},
        {"adventure on one device",
         &UIManager::OnAdventureLocalPressed,
         EGameName::SnakeAdventure,
         EGameMode::Local,
         3,
         {Human, Human, Empty, Empty},
         {"Player0", "Player1", "", ""}},
        {"adventure against the computer",
         &UIManager::OnAdventureVsCompPressed,
         EGameName::SnakeAdventure,
         EGameMode::Cpu,
         3,
         {Human, Bot, Empty, Empty},
         {"Player1", "Bot1", "", ""}},
    };
    for (const Way& way : ways) {
        // Rebuilt for each way, so that no way sees what the one before has changed. All four
        // seats are blue, which makes the colours checked at the end the work of the menu and not
        // leftovers.
        auto old = std::make_shared<PlayerData>(3, 4, EGameMode::Local, way.game);
        old->playerInfos = {{"Me", Bot, EPlayerColor::Blue},
                            {"Old", Bot, EPlayerColor::Blue},
                            {"Old", Empty, EPlayerColor::Blue},
                            {"Old", Human, EPlayerColor::Blue}};
        PlayerDataHandler::SetPlayerData(old);
        PlayerDetailsManager::SetPlayerData(old);
        (UIManager::instance()->*way.choose)();

        const PlayerData& match = *PlayerDetailsManager::PlayerData();
        EXPECT_EQ(match.gameName, way.game) << way.name;
        EXPECT_EQ(match.gameMode, way.mode) << way.name;
        EXPECT_EQ(match.noOfPawns, way.pawns) << way.name;
        // All four seats are compared, also the empty ones, because an old name or type could
        // linger there.
        for (int seat = 0; seat < PlayerData::seatCount; ++seat) {
            EXPECT_EQ(match.playerInfos[seat].playerType, way.types[seat]) << way.name << " seat " << seat;
            EXPECT_EQ(match.playerInfos[seat].playerName, way.names[seat]) << way.name << " seat " << seat;
        }
    }

    // Online play keeps its record for the rooms, and a match on one device has its own colours.
    EXPECT_EQ(PlayerDetailsLoader::LoadPlayerDetails()->gameMode, EGameMode::Online);
    // Both adventures ran after the online way and left its saved record alone, as the line above
    // shows. This new choice is made only to look at the colours.
    UIManager::instance()->OnLocalBtnPressed();
    QList<EPlayerColor> colors;
    for (const PlayerInfo& seat : PlayerDetailsManager::PlayerData()->playerInfos)
        colors.append(seat.playerColor);
    using enum EPlayerColor;
    EXPECT_EQ(colors, (QList<EPlayerColor>{Green, Red, Yellow, Blue}));
}
