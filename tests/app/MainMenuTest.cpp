#include "foundation/hubs/PopupEvents.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "screens/menu/UIManager.h"
#include "screens/menu/WindowsManager.h"
#include "support/TestScene.h"

#include <QSignalSpy>

namespace {

class MainMenu : public testing::Test {
protected:
    MainMenu() { Load(); }

    static void Load() {
        LoadTestScene("import Pexaro.App; MainMenuScene {}", 2);
        Advance(1);
    }

    static void TapAll(const QStringList& controls) {
        for (const QString& control : controls) {
            Tap(control);
            Advance(1.1);
        }
    }

    static QStringList ShownPages() {
        QStringList pages{"rankingsPage", "friendsPage", "MainGroup", "AdventureGroup", "shopPage", "inventoryPage"};
        pages.removeIf([](const QString& name) { return !Screen::Find(name); });
        return pages;
    }

    static QString Text(const QString& name) { return Screen::Find(name) ? Screen::TextOf(Screen::Find(name)) : ""; }
};

} // namespace

TEST_F(MainMenu, ShowsOnePageAtATimeAndHomeIsThatOfTheOpenWindow) {
    GameManager::SetLoggedInToGameplayServer(true);
    const QSignalSpy shopVisits(PopupEvents::Events(), &PopupEvents::OnShopPressed);
    const std::pair<QString, QString> walk[] = {
        {"shopTab", "shopPage"},       {"homeTab", "MainGroup"},        {"adventureWindowButton", "AdventureGroup"},
        {"friendsTab", "friendsPage"}, {"homeTab", "AdventureGroup"},   {"classicWindowButton", "MainGroup"},
        {"gemBalance", "shopPage"},    {"rankingsTab", "rankingsPage"}, {"settingsButton", "MainGroup"}};
    for (const auto& [control, page] : walk) {
        TapAll({control});
        EXPECT_EQ(ShownPages(), QStringList{page}) << qPrintable(control);
    }
    EXPECT_EQ(shopVisits.size(), 2);
    EXPECT_FALSE(Screen::IsEnabled(Named("homeTab")));
    EXPECT_GT(Named("homeTab")->width(), Named("shopTab")->width());
}

TEST_F(MainMenu, TheLoadingPanelGivesUpOnlyOnARequestThatIsStillOpen) {
    WindowsManager& windows = *WindowsManager::instance();
    windows.EnableLoadingPanel("first", 5);
    Advance(4);
    windows.DisableLoadingPanel(false, "");
    windows.EnableLoadingPanel("second", 5);
    Advance(4);
    EXPECT_TRUE(Screen::Find("loadingPanel"));
    EXPECT_EQ(Text("toast"), "");

    windows.EnableLoadingPanel("third", 5);
    Advance(1.5);
    EXPECT_FALSE(Screen::Find("loadingPanel"));
    EXPECT_EQ(Text("toast"), "second");

    windows.DisableLoadingPanel(true, "late");
    Advance(0.5);
    EXPECT_NE(Text("toast"), "late");
}

TEST_F(MainMenu, TheGameSwitchReachesARecordThatOnlinePlayHasReplaced) {
    PlayerDataHandler::SetPlayerData(std::make_shared<PlayerData>(2, 2, EGameMode::Online, EGameName::Ludo));
    TapAll({"gameSwitch"});
    EXPECT_EQ(PlayerDataHandler::GetPlayerData()->gameName, EGameName::SnakeClassic);
    EXPECT_EQ(PlayerDetailsManager::PlayerData()->gameName, EGameName::SnakeClassic);
    EXPECT_TRUE(Screen::Find("classicLogo"));
}

TEST_F(MainMenu, OpensOnTheLastClassicGameAfterAnAdventure) {
    TapAll({"gameSwitch", "adventureWindowButton"});
    ASSERT_EQ(PlayerDataHandler::GetPlayerData()->gameName, EGameName::SnakeAdventure);
    Load();
    EXPECT_EQ(PlayerDataHandler::GetPlayerData()->gameName, EGameName::SnakeClassic);
    EXPECT_TRUE(Screen::Find("classicLogo"));
}

TEST_F(MainMenu, TheLocalScreenRefusesALonePlayerAndRecountsWhenItIsReopened) {
    TapAll({"localMode", "seatType_1", "seatType_2", "seatType_3", "play"});
    EXPECT_EQ(Text("localPlayerCount"), "1 / 4");
    ASSERT_TRUE(Screen::Find("localSetupBack")) << "an accepted start takes the way back away";

    TapAll({"localSetupBack", "localMode"});
    EXPECT_EQ(Text("seatName_1"), "Empty") << "the second seat takes the type that was used last";
    EXPECT_EQ(Text("localPlayerCount"), "3 / 4");
}
