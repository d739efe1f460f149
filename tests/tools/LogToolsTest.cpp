/*
 * Checks the path of a log record from the console through the log list to the tracker's upload,
 * along with the records made from taps. The scene holds the catcher, the processor and the tap
 * listener together, as they pass records to each other. LogManager::GetAllLogs() takes records
 * away as it returns them, so a second call shows just what is new, while the processor's viewable
 * list stays as it is.
 */
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "support/LocalServer.h"
#include "support/TestScene.h"
#include "tools/logs/LogCatcher.h"
#include "tools/logs/LogManager.h"
#include "tools/tracker/LogTrackManager.h"
#include "tools/tracker/TapListener.h"

#include <QDir>
#include <QJsonDocument>

#include <thread>

using namespace Logger::Scripts;
using namespace Tracker::Scripts;
using testing::ElementsAre;

namespace {

QStringList Messages(const LogList& records) {
    QStringList messages;
    for (const LogInfo& record : records)
        messages.append(record.log_message);
    return messages;
}

class LogTools : public testing::Test {
protected:
    LogTools() {
        // The button lies inside the panel, so a tap on it has two controls beneath it. A
        // `tapInterval` of 1 makes the listener ignore a tap that follows within a second.
        LoadTestScene(R"(import Pexaro.Tools; Item {
            LogCatcher {} LogProcessor {} TapListener { tapInterval: 1 }
            MouseArea { objectName: "panel"; anchors.fill: parent; MouseArea { objectName: "button"; width: 99; height: 99 } }
        })");
    }

    LogProcessor& Processor() { return *LogProcessor::Instance(); }
};

class Tracking : public LogTools {
protected:
    Tracking() { EXPECT_TRUE(Platform::Start({.dataFolder = Platform::DataFolder(), .serverUrl = server.Url()})); }

    LogTrackManager& StartTracker(const QString& testerId) {
        auto* tracker = AddComponent<LogTrackManager>(NewSceneObject("tracker"));
        tracker->SavePlayerId(testerId);
        Advance(0);
        return *tracker;
    }

    void Send(LogTrackManager& tracker) {
        tracker.SendCurrentLogsToServer();
        // The upload counts as an outside wait, so this lasts until no request is in flight.
        EXPECT_TRUE(AdvanceUntil([] { return !Clock::OutsideWait::Any(); }));
        Advance(0.1);
    }

    QStringList Uploaded() const {
        QStringList messages;
        for (const QJsonValue& record : server.Get("/tester")[0]["logs"].toArray())
            messages.append(record["log_message"].toString());
        // Keeps the messages that contain "line", so other records sent along do not disturb the
        // comparison.
        return messages.filter("line");
    }

    LocalServer server;
};

} // namespace

TEST_F(LogTools, CaptureTakesLinesFromAnyThreadAndResumesAfterABreak) {
    auto* catcher = FindComponent<LogCatcher>();
    // Logs from within the handler of the first record. "echo" is missing from the list below, so
    // a handler that logs does not set off a loop.
    QObject::connect(
        LogCatcher::Events(), &LogCatcherEvents::OnNewLogFound, catcher, [] { Log::Info("echo"); },
        Qt::SingleShotConnection);
    Log::Info("first");
    catcher->SetEnabled(false);
    Log::Info("lost");
    catcher->SetEnabled(true);
    std::jthread([] { Log::Info("from a worker"); }).join();
    // The worker has ended by now, but its record may still need a frame to reach the list.
    Advance(0);
    EXPECT_THAT(Messages(Processor().GetAllViewableLogs()), ElementsAre("first", "from a worker"));
}

TEST_F(LogTools, ClearedAndActivityRecordsStillReachTheTrackerOnce) {
    LogCatcher::AddActivityLog("activity", "", ECustomLogType::ActivityLog);
    Log::Info("cleared");
    Processor().ClearAllLogs();
    Log::Info("shown");
    // Clearing affects the viewable list alone: "cleared" still goes to the tracker, as does
    // "activity", which the viewable list does not show.
    EXPECT_THAT(Messages(LogManager::GetAllLogs()), ElementsAre("shown", "cleared", "activity"));
    EXPECT_THAT(LogManager::GetAllLogs(), testing::IsEmpty());
    EXPECT_THAT(Messages(Processor().GetAllViewableLogs()), ElementsAre("shown"));
}

TEST_F(LogTools, ATapRecordsItsControlOrAllBeneathItAndQuickRepeatsAreIgnored) {
    const auto touched = [] {
        QStringList names;
        for (const LogInfo& record : LogManager::GetAllLogs())
            names.append(Json::Read<TouchInfo>(record.log_trace)->touchedObject);
        return names;
    };
    Tap("button");
    // Comes within a second of the tap on the button, so it leaves no record.
    Tap("panel");
    EXPECT_THAT(touched(), ElementsAre("button"));

    Advance(1);
    TapListener::ChangeToggleDetectMultiLevelUi(true);
    Tap("button");
    // With multi-level detection on, the one tap names the button and then the panel under it.
    EXPECT_THAT(touched(), ElementsAre("button", "panel"));
}

TEST_F(Tracking, NoRecordIsLostToAFailedOrASlowUpload) {
    LogTrackManager& tracker = StartTracker("ana");
    Send(tracker);
    Log::Info("line 1");
    server.Control("fail", {{"route", "/tester/api/logs"}, {"how", "status"}});
    Send(tracker);

    Log::Info("line 2");
    tracker.SendCurrentLogsToServer();
    Log::Info("line 3");
    Send(tracker); // Skipped, but it has taken the record from the console.
    Send(tracker);
    EXPECT_THAT(Uploaded(), ElementsAre("line 1", "line 2", "line 3"));
}

TEST_F(Tracking, AnOddTesterIdStaysInItsPlaceAndAnUnreadableFileBlocksNothing) {
    // Cut off in the middle of its JSON, so it cannot be parsed as a stored session.
    Files::Write(Platform::DataPath("Logs/broken.json"), "{\"testerInfo\":");
    LogTrackManager& tracker = StartTracker("../a b?c");
    Send(tracker);
    tracker.SaveLogs();

    const QJsonValue session = server.Get("/tester")[0];
    EXPECT_EQ(session["tester"].toString(), "../a b?c");
    EXPECT_FALSE(session["id"].toString().contains(Device::UniqueId()));
    // The broken file and the tracker's own. An id used as a path would have put the second one
    // outside this folder, and hidden files are counted too.
    EXPECT_EQ(QDir(Platform::DataPath("Logs")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}
