#include "foundation/telemetry/CrashLog.h"
#include "platform/json/Json.h"
#include "platform/storage/Files.h"
#include "platform/telemetry/FileTelemetry.h"
#include "support/TestScene.h"

#include <QSignalSpy>

namespace {

using testing::ElementsAre;

struct Report {
    QString type;
    QString name;
    JSON_RECORD(type, name)
};

QStringList Reports() {
    QStringList reports;
    for (const QByteArray& line : Files::Read(FileTelemetry::Path()).value_or("").split('\n')) {
        if (const auto report = Json::Read<Report>(line))
            reports.append(report->type + " " + report->name);
    }
    return reports;
}

TEST(Telemetry, OnlyFailuresAreReportedBeforeItsOneStart) {
    LoadTestScene(R"(import Pexaro.Foundation; Item {
        TelemetryInit {}
        MouseArea { objectName: "leave"; width: 200; height: 200; CrashLog { name: "  " } }
    })");
    Tap("leave");
    CrashLog::SetKeyValueLog("early", "value");
    TelemetryInit::CrashExceptionLog(std::runtime_error("boom"));

    const QSignalSpy starts(TelemetryInit::GetInstance(), &TelemetryInit::started);
    TelemetryInit::GetInstance()->Initialize();
    TelemetryInit::GetInstance()->Initialize();
    Advance(0.1);
    EXPECT_EQ(starts.size(), 1);

    Tap("leave");
    CrashLog::SetKeyValueLog("leaveRoom", "why");
    EXPECT_THAT(Reports(), ElementsAre("nonFatal CustomCrashLog => \n boom", "breadcrumb Clicked: leave",
                                       "event leaveRoom", "breadcrumb why"));
}

} // namespace
