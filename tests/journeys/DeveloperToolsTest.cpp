#include "journeys/Steps.h"
#include "support/LocalServer.h"

#include <QDir>
#include <QJsonDocument>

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
    phone.Tap("logTypeAssert");
    phone.Until("logListEmpty");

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
