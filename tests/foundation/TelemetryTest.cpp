/*
 * Lets the game run through failures, clicks and setting changes, and compares the reports that
 * FileTelemetry has written to its file. Before TelemetryInit is initialized only failures get
 * through; afterwards events and breadcrumbs do as well. Reports turns the file into short
 * strings, so each test can state the full list in order.
 */
#include "foundation/match/PlayerDataHandler.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/settings/GameSettingManager.h"
#include "foundation/telemetry/CrashLog.h"
#include "platform/json/Json.h"
#include "platform/storage/Files.h"
#include "platform/telemetry/FileTelemetry.h"
#include "support/TestScene.h"

#include <QSignalSpy>

namespace {

using testing::ElementsAre;

// One line of the file. JSON_RECORD names the members to be read, so a new field has to be added
// there too.
struct Report {
    QString type;
    QString name;
    TelemetryParameters parameters;
    JSON_RECORD(type, name, parameters)
};

/// Each as its type and name, then every parameter as name=value.
QStringList Reports() {
    QStringList reports;
    // A file that does not exist yet counts as empty, and lines that cannot be read as a Report,
    // such as the blank one after a final line break, are skipped.
    for (const QByteArray& line : Files::Read(FileTelemetry::Path()).value_or("").split('\n')) {
        if (const auto report = Json::Read<Report>(line)) {
            QString text = report->type + " " + report->name;
            for (const auto& [name, value] : report->parameters)
                text += " " + name + "=" + value;
            reports.append(text);
        }
    }
    return reports;
}

TEST(Telemetry, OnlyFailuresAreReportedBeforeItsOneStart) {
    LoadTestScene(R"(import Pexaro.Foundation; Item {
        TelemetryInit {}
        MouseArea { objectName: "leave"; width: 200; height: 200; CrashLog { name: "  " } }
    })");
    // Nothing has started yet, so this click and the value below leave no trace. The exception
    // after them is a failure and is kept.
    Tap("leave");
    CrashLog::SetKeyValueLog("early", "value");
    TelemetryInit::CrashExceptionLog(std::runtime_error("boom"));

    const QSignalSpy starts(TelemetryInit::GetInstance(), &TelemetryInit::started);
    TelemetryInit::GetInstance()->Initialize();
    // The second call must have no effect: the spy sees a single start.
    TelemetryInit::GetInstance()->Initialize();
    Advance(0.1);
    EXPECT_EQ(starts.size(), 1);

    // The CrashLog's name holds only spaces, so the breadcrumb uses the object's name, "leave".
    Tap("leave");
    // One call makes two reports: an event with the value as its parameter, then a breadcrumb with
    // the value alone.
    CrashLog::SetKeyValueLog("leaveRoom", "why");
    EXPECT_THAT(Reports(), ElementsAre("nonFatal CustomCrashLog => \n boom", "breadcrumb Clicked: leave",
                                       "event leaveRoom leaveRoom=why", "breadcrumb why"));
}

TEST(Telemetry, EveryControlOfTheKitLeavesABreadcrumbWhenClicked) {
    // The Column keeps the two controls from lying on each other, so each tap reaches its own.
    LoadTestScene(R"(import Pexaro.Foundation; Item {
        TelemetryInit {}
        Column { Button { objectName: "play"; text: "Play" } IconButton { objectName: "close"; icon: "close" } }
    })");
    TelemetryInit::GetInstance()->Initialize();
    Advance(0.1);
    Tap("play");
    Tap("close");
    EXPECT_THAT(Reports(), ElementsAre("breadcrumb Clicked: play", "breadcrumb Clicked: close"));
}

TEST(Telemetry, SettingChangesAndQuittingAMatchAreCounted) {
    LoadTestScene(R"(import Pexaro.Foundation; Item {
        TelemetryInit {}
        GameSettingManager {}
        Item { SceneLoader {} }
    })");
    TelemetryInit::GetInstance()->Initialize();
    Advance(0.1);

    GameSettingManager& settings = *GameSettingManager::Instance();
    settings.ToggleSound();
    settings.TogggeMusic();
    settings.ToggleVibration();
    settings.ToggleNotification();
    settings.SetGameSpeed(0.5f);
    settings.SetGameSpeedAdv(0.5f);
    // Has to come before QuitGame, which puts the current match's mode into its event.
    PlayerDataHandler::GetPlayerData()->gameMode = EGameMode::Cpu;
    // The event is expected within the call; no time passes before the reports are read.
    SceneLoader::Instance()->QuitGame();
    // Started in an earlier test of the same run, the service also notes the loading of this one's scene.
    QStringList events = Reports();
    // Whether these breadcrumbs appear depends on which tests ran before, so they are dropped
    // before the exact comparison.
    events.removeIf([](const QString& report) { return report.startsWith("breadcrumb Loaded Scene"); });
    EXPECT_THAT(events,
                ElementsAre("event SettingChanged type=SoundChanged", "event SettingChanged type=MusicChanged",
                            "event SettingChanged type=VibrationChanged",
                            "event SettingChanged type=NotificationChanged",
                            "event SettingChanged type=GameSpeedChanged",
                            "event SettingChanged type=AdvGameSpeedChanged", "event GameQuit GameMode=Cpu"));
}

} // namespace
