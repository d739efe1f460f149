#include "engine/Engine.h"
#include "engine/EngineApplication.h"
#include "engine/core/Random.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"
#include "support/inspection/QtWarnings.h"
#include "support/inspection/Screen.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

/// Gives every test an engine on a virtual clock, a seeded random source and an empty data folder, and fails it
/// when Qt or QML warns.
class FreshEngine : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Random::Seed(1);
        _engine.emplace(ClockMode{.isVirtual = true});
        _engine->Window().show();
        Screen::SkipDrawing();
        _dataFolder.emplace();
        EXPECT_TRUE(Platform::Start({.dataFolder = _dataFolder->path()}));
    }

    void OnTestEnd(const testing::TestInfo&) override {
        _engine.reset();
        Preferences::Save(); // The folder goes next, so no change may wait to be written there.
        _dataFolder.reset();
        for (const QString& warning : _warnings.Take())
            ADD_FAILURE() << "Qt warned: " << warning.toStdString();
    }

    QtWarnings _warnings;
    std::optional<QTemporaryDir> _dataFolder;
    std::optional<Engine> _engine;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    EngineApplication::UseNoDevices();
    const EngineApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
    return RUN_ALL_TESTS();
}
