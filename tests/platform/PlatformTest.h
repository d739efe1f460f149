#pragma once

#include "platform/Platform.h"
#include "platform/storage/Preferences.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

/// Starts the platform layer on an empty data folder, with a network.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() { Restart(); }
    ~PlatformTest() override { Preferences::Save(); } // before the folder goes

    void Restart() { EXPECT_TRUE(Platform::Start({.dataFolder = folder.path(), .serverUrl = "http://127.0.0.1"})); }

    template <class Condition>
    [[nodiscard]] static bool Eventually(Condition condition) {
        return QTest::qWaitFor(condition, 30'000);
    }

    QTemporaryDir folder;
};
