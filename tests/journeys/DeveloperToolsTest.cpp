#include "journeys/MatchSteps.h"
#include "support/LocalServer.h"

#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

class DeveloperTools : public testing::Test {
protected:
    DeveloperTools() {
        phone.Fill("testerId", "ana");
        phone.Tap("testerLogIn");
        phone.UntilScene(1);
    }

    void UseTestTool(const QString& tool) {
        phone.Tap("consoleToggle");
        phone.Tap("testTools");
        phone.Tap(tool);
    }

    void UntilFirstRowHas(const QString& text) {
        phone.UntilTrue("the first row has " + text,
                        [&](const ScreenContents& screen) { return screen.Text("logRow_0").contains(text); });
    }

    void UntilServerHas(const QByteArray& text) {
        const auto hasArrived = [&](const ScreenContents&) {
            phone.Wait(5);
            return QJsonDocument(server.Get("/tester").toArray()).toJson().contains(text);
        };
        phone.UntilTrue("the server has " + text, hasArrived, 5);
    }

    /// The messages of the rows on screen, from the top.
    QStringList RowMessages() {
        QStringList messages;
        const ScreenContents screen = phone.Look();
        for (int row = 0; screen.Has("logRow_" + QString::number(row)); ++row)
            messages.append(screen.Text("logRow_" + QString::number(row)).section("] ", 1).section(" \n", 0, 0));
        return messages;
    }

    /// Taps each row and reads its detail, which must be the record that the row shows.
    void ExpectEachRowOpensItsOwnRecord() {
        const QStringList shown = RowMessages();
        ASSERT_FALSE(shown.isEmpty());
        for (int row = 0; row < shown.size(); ++row) {
            phone.Tap("logRow_" + QString::number(row));
            // A row may be cut short; the detail shows the whole record.
            const QString detail = phone.Text("logDetail").section("] ", 1);
            EXPECT_TRUE(detail.startsWith(shown[row])) << "row " << row << ": " << detail.toStdString();
            phone.Tap("logDetailClose");
        }
    }

    LocalServer server;
    Phone phone{{.server = server.Url(), .arguments = {"--developer"}}};
};

} // namespace

TEST_F(DeveloperTools, ATesterFiltersSearchesAndOpensARecord) {
    UseTestTool("toolLogAll");
    phone.Tap("testToolsClose");
    phone.Tap("consoleToggle");
    phone.Tap("logFilters");

    phone.Tap("logTypeCustom");
    UntilFirstRowHas("New log type Here");
    phone.Tap("logTypeAssert"); // None of that type: the rows stay as they are.
    phone.Wait(2);
    UntilFirstRowHas("New log type Here");

    phone.Tap("logSearch");
    phone.Fill("logQuery", "Custom W");
    phone.Tap("logFind");
    UntilFirstRowHas("Custom Warning");

    phone.Tap("logRow_0");
    EXPECT_THAT(phone.Text("logDetail").toStdString(), testing::HasSubstr("Custom Warning \n  [Login]"));
    phone.Tap("logDetailCopy");
    phone.Tap("logSearch");
    phone.Fill("logQuery", "");
    phone.Command("key Ctrl+V");
    EXPECT_TRUE(phone.Text("logQuery").contains("Custom Warning"));
}

TEST_F(DeveloperTools, ARecordOpenedFullSizeKeepsItsOwnCloseButtonApart) {
    phone.Tap("consoleToggle");
    phone.Tap("logRow_0");
    phone.Tap("logDetailSize");
    phone.Wait(1);
    const ScreenContents screen = phone.Look();
    ASSERT_TRUE(screen.Has("logDetailClose"));
    EXPECT_FALSE(screen.Find("logDetailClose")->bounds.intersects(screen.Find("consoleToggle")->bounds));
    phone.Tap("logDetailClose");
    phone.UntilGone("logDetail");
    EXPECT_TRUE(phone.Has("logList"));
}

TEST_F(DeveloperTools, RecordsReachTheServerAlsoThoseOfARunWithoutIt) {
    UntilServerHas("ana User Logged in");

    server.Stop();
    UseTestTool("toolLogWarning");
    phone.Quit();
    const QDir saved(phone.DataFolder() + "/Logs", "*.json");
    EXPECT_EQ(saved.entryList(QDir::Files).size(), 1);

    server.Start();
    phone.Start();
    UntilServerHas("This is warning log so warning. 0");
    phone.UntilTrue("the file is gone", [&](const auto&) { return QDir(saved.path()).isEmpty(); });
    EXPECT_FALSE(phone.Has("testerLogin"));
}

TEST_F(DeveloperTools, TheDownloadTestShowsAPictureAndAgainOffline) {
    UseTestTool("toolDownloads");
    phone.Until("downloadedPicture");

    phone.Options().arguments << "--offline";
    phone.Restart();
    UseTestTool("toolDownloads");
    phone.Until("downloadedPicture");
}

TEST_F(DeveloperTools, TheGemToolsFillAndEmptyTheBalanceInTheMenu) {
    LogInAsGuest(phone);
    const auto untilGems = [&](const QString& balance) {
        phone.UntilTrue("the gems read " + balance,
                        [&](const ScreenContents& screen) { return screen.Text("gemBalance") == balance; });
    };
    UseTestTool("toolAddGems");
    phone.Tap("testToolsClose");
    untilGems("1.00M");
    UseTestTool("toolResetGems");
    phone.Tap("testToolsClose");
    untilGems("0");
}

TEST_F(DeveloperTools, NothingOfThemExistsForAPlayer) {
    phone.Options().arguments.clear();
    phone.Restart();
    server.Control("forget-received");
    phone.Wait(70);
    EXPECT_FALSE(phone.Has("consoleToggle"));
    EXPECT_FALSE(QJsonDocument(server.Received()).toJson().contains("/tester"));
}

TEST_F(DeveloperTools, ATesterFiltersClearsAndRefreshesTheConsoleAndEachRowKeepsItsRecord) {
    UseTestTool("toolLogAll");
    phone.Tap("testToolsClose");
    phone.Tap("consoleToggle");
    UntilFirstRowHas("[");
    phone.Tap("logFilters"); // The list shrinks and rows leave the screen, to be used again.

    phone.Tap("logTypeWarning");
    UntilFirstRowHas("Custom Warning");
    EXPECT_FALSE(RowMessages().contains("Custom Error"));
    ExpectEachRowOpensItsOwnRecord();

    phone.Tap("logTypeError");
    UntilFirstRowHas("Custom Error");
    ExpectEachRowOpensItsOwnRecord();

    phone.Tap("logTypeAll");
    phone.UntilTrue("all are listed", [&](const auto&) { return RowMessages().size() > 1; });
    ExpectEachRowOpensItsOwnRecord();

    phone.Tap("logTypeClear");
    phone.Tap("logTypeRefresh");
    phone.Wait(2);
    EXPECT_TRUE(RowMessages().filter("Custom ").isEmpty()) << RowMessages().join(" | ").toStdString();
    EXPECT_TRUE(RowMessages().contains("0")) << "the refresh logs how many rows it filled";

    phone.Tap("testTools");
    phone.Tap("toolLogAll");
    phone.Tap("testToolsClose");
    phone.Tap("consoleToggle");
    phone.Tap("logTypeRefresh");
    phone.Tap("logTypeError");
    UntilFirstRowHas("Custom Error");
    ExpectEachRowOpensItsOwnRecord();
}

namespace {

/// What a developer's tool must leave free in a match: the board, the cells of a map, the seats, their pawns and the
/// match's controls. A map's cell is named by its number and is as wide as the step to the next cell.
QList<ScreenContents::Item> WhatMatters(const ScreenContents& screen) {
    static const QRegularExpression matters(
        "^(board|pause|die|ping|undoRoll|emojiButton|chatButton|pawn_\\d_\\d|(turnSeat|seat|diceButton)_\\d|\\d+)$");
    const ScreenContents::Item* first = screen.Find("1");
    const ScreenContents::Item* second = screen.Find("2");
    const int cell = first && second ? QLineF(first->bounds.center(), second->bounds.center()).length() : 0;
    QList<ScreenContents::Item> found;
    for (ScreenContents::Item item : screen.items) {
        if (!matters.match(item.name).hasMatch())
            continue;
        if (item.name.front().isDigit())
            item.bounds = QRect(item.bounds.center() - QPoint(cell / 2, cell / 2), QSize(cell, cell));
        found.append(item);
    }
    return found;
}

struct MatchWithTools {
    const char* name;
    QStringList openSteps;
    int seats;
    /// Offline, every seat has a favour slider and the roll buttons show; online, the turn log.
    bool online = false;
};

/// Opens each match from the main menu and looks at its first moments: each of the developer's tools lies whole on
/// the screen, clear of the others and of all that matters in the match, and the console button can be tapped.
void ExpectTheToolsClearInEach(Phone& phone, const QList<MatchWithTools>& matches) {
    const QRegularExpression tool("^(favourSlider|favourAmount|debugRoll)_|^(consoleToggle|turnLog)$");
    const QRect window(0, 0, 540, 960); // The phone's screen.
    for (const MatchWithTools& match : matches) {
        SCOPED_TRACE(match.name);
        for (const QString& step : match.openSteps)
            phone.Tap(step);
        phone.Tap("play");
        ReachMatch(phone);
        phone.Wait(1);
        const ScreenContents screen = phone.Look();
        const QList<ScreenContents::Item> matters = WhatMatters(screen);
        EXPECT_GT(matters.size(), 2 * match.seats);
        EXPECT_EQ(screen.Has("turnLog"), match.online);
        EXPECT_EQ(screen.Has("debugRoll_100"), !match.online);
        int sliders = 0;
        for (const ScreenContents::Item& item : screen.items) {
            if (!tool.match(item.name).hasMatch())
                continue;
            sliders += item.name.startsWith("favourSlider_");
            // The console button sits at an edge, partly beyond it.
            EXPECT_TRUE(item.name == "consoleToggle" ? window.contains(item.bounds.center()) && screen.CanTap(item.name)
                                                     : window.contains(item.bounds))
                << item.name.toStdString();
            for (const ScreenContents::Item& other : matters) {
                EXPECT_FALSE(item.bounds.intersects(other.bounds))
                    << item.name.toStdString() << " on " << other.name.toStdString();
            }
            const QString group = item.name.section('_', 0, 0);
            for (const ScreenContents::Item& other : screen.items) {
                // One row of buttons, or one seat's slider and its amount, lie side by side.
                const bool together = other.name.section('_', 0, 0) == group ||
                                      (group.startsWith("favour") && other.name.startsWith("favour") &&
                                       other.name.section('_', 1) == item.name.section('_', 1));
                EXPECT_FALSE(&other != &item && tool.match(other.name).hasMatch() && !together &&
                             item.bounds.intersects(other.bounds))
                    << item.name.toStdString() << " on " << other.name.toStdString();
            }
        }
        EXPECT_EQ(sliders, match.online ? 0 : match.seats);
        phone.Tap("pause");
        phone.Tap("exitMatch");
        phone.Tap("exitYes");
        ReachMenu(phone);
    }
}

} // namespace

// In every game and size of match, offline and online: the favour sliders, the roll buttons, the turn log and the
// console button.
TEST_F(DeveloperTools, TheMatchToolsCoverNoCellSeatPawnOrControl) {
    LogInAsGuest(phone);
    ExpectTheToolsClearInEach(
        phone,
        {{"Ludo for four", {"computerMode", "players_4"}, 4},
         {"Ludo for two", {"computerMode", "discardGame", "players_2"}, 2},
         {"Ludo for three", {"computerMode", "discardGame", "players_3"}, 3},
         {"Classic for two", {"gameSwitch", "computerMode", "players_2"}, 2},
         {"Classic for three", {"computerMode", "discardGame", "players_3"}, 3},
         {"Classic for four with four pawns each", {"computerMode", "discardGame", "players_4", "pawns_4"}, 4},
         {"Classic passed and played by four", {"localMode"}, 4},
         {"Adventure with two pawns each", {"adventureWindowButton", "adventureComputerMode", "adventurePawns_2"}, 2},
         {"Adventure passed and played", {"adventureWindowButton", "adventureLocalMode"}, 2}});

    // Online matches run on the server's clock.
    server.Control("timing", {{"fillWait", 500}});
    Phone online{{.server = server.Url(), .speed = 4, .arguments = {"--developer"}}};
    online.Fill("testerId", "ben");
    online.Tap("testerLogIn");
    online.UntilScene(1);
    LogInAsGuest(online);
    online.UntilGone("connectButton");
    ExpectTheToolsClearInEach(online,
                              {{"Ludo online for four", {"onlineMode", "players_4"}, 4, true},
                               {"Classic online for two", {"gameSwitch", "onlineMode", "players_2"}, 2, true},
                               {"Classic online for four", {"onlineMode", "players_4"}, 4, true},
                               {"Adventure online", {"adventureWindowButton", "adventureOnlineMode"}, 2, true}});
}
