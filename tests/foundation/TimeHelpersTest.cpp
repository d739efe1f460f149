/*
 * Loads small QML scenes and steps the game clock by hand to check when timed components fire,
 * then checks the date helpers on plain values. LoadTestScene puts a scene up, Advance moves time
 * on, and Named fetches an object by its objectName. The scenes note what happened in a counter or
 * a growing string, so one property shows both the number and the order of the events.
 */
#include "foundation/helpers/ConversionFromString.h"
#include "foundation/objects/DisableAfterTime.h"
#include "foundation/timing/ActionAfterTime.h"
#include "foundation/timing/CallFunctionAfterTime.h"
#include "foundation/timing/DateAndTimeHelper.h"
#include "support/TestScene.h"

TEST(TimedEvents, ATimedHideKeepsToRealTimeAndATimeOfZeroNeverHides) {
    const QQuickItem* scene = LoadTestScene(R"(import Pexaro.Foundation; Item {
        id: scene
        property int hidden
        Item { objectName: "bubble"; DisableAfterTime { activeTime: 1; onDisabledEvent: scene.hidden += 1 } }
        Item { objectName: "banner"; DisableAfterTime { activeTime: 0 } }
        Item { objectName: "emoji"; DisableAfterTime { objectName: "emojiTimer"; activeTime: 5; shouldDestroy: true } }
    })");
    Clock::SetTimeScale(0); // A paused match still loses its bubbles.
    Advance(1.5);
    EXPECT_FALSE(Named("bubble")->isVisible());
    // The timer had 1 second and 1.5 have passed, so both notices are in by now.
    EXPECT_EQ(scene->property("hidden").toInt(), 2) << "once for being disabled and once for the end";
    EXPECT_TRUE(Named("banner")->isVisible());

    // At 1.5 of its 5 seconds this timer is not due, so what follows comes from the direct call.
    // With shouldDestroy set the item itself goes, not just its visibility.
    Named<Utils::DisableAfterTime>("emojiTimer")->DisableObj();
    Advance(0.1);
    EXPECT_EQ(Screen::Find("emoji"), nullptr);
}

TEST(TimedEvents, EntriesFireEarliestFirstAndAReplayRestartsTheWait) {
    const QQuickItem* scene = LoadTestScene(R"(import Pexaro.Foundation; Item {
        id: scene
        property string fired
        ActionAfterTime { objectName: "action"; activeTime: 1; autoPlayWhenEnabled: true; onTimeOver: scene.fired += "c" }
        CallFunctionAfterTime {
            FunctionData { callTime: 0.9; onFunctionToCall: scene.fired += "b" }
            FunctionData { callTime: 0.5; onFunctionToCall: scene.fired += "a" }
        }
    })");
    const auto firedAfter = [scene](double seconds) {
        Advance(seconds);
        return scene->property("fired").toString();
    };
    EXPECT_EQ(firedAfter(0.7), "a");
    // Played again at 0.7, the action is due at 1.7 instead of 1. The look at 1.4 therefore finds
    // "b", due at 0.9, but no "c" yet.
    Named<ActionAfterTime>("action")->Play();
    EXPECT_EQ(firedAfter(0.7), "ab");
    EXPECT_EQ(firedAfter(3), "abc");
}

TEST(TimedEvents, AHeldListStandsStillUntilItIsStarted) {
    const QQuickItem* scene = LoadTestScene(R"(import Pexaro.Foundation; Item {
        id: scene
        property string fired
        CallFunctionAfterTime {
            objectName: "list"
            autoStart: false
            FunctionData { callTime: 0; onFunctionToCall: scene.fired += "a" }
            FunctionData { callTime: 0.5; onFunctionToCall: scene.fired += "b" }
        }
    })");
    Advance(2);
    EXPECT_EQ(scene->property("fired").toString(), "");
    // Call times count from here, not from the load: even the entry with time 0 stayed silent for
    // the 2 seconds before.
    Named<CallFunctionAfterTime>("list")->StartExecuting();
    Advance(0.3);
    EXPECT_EQ(scene->property("fired").toString(), "a");
    Advance(0.3);
    EXPECT_EQ(scene->property("fired").toString(), "ab");
}

TEST(DatesAndTimes, ATokenCountsAsExpiredWithinItsMargin) {
    const qint64 now = DateAndTimeHelper::GetCurrentEpochTime();
    EXPECT_TRUE(DateAndTimeHelper::UnixTimeExpired(now + 59, 60));
    // 62 rather than 61 leaves room for the clock to tick over once between reading it and this
    // call.
    EXPECT_FALSE(DateAndTimeHelper::UnixTimeExpired(now + 62, 60));
    // Taking a margin of 60 off the smallest qint64 would overflow, so this value needs care in
    // any rewrite of the comparison.
    EXPECT_FALSE(DateAndTimeHelper::UnixTimeExpired(std::numeric_limits<qint64>::min(), 60));
}

TEST(DatesAndTimes, AnUnknownZoneOrFormatGivesTheZeroDate) {
    // 19800 seconds are 5 hours and 30 minutes ahead of UTC.
    EXPECT_EQ(DateAndTimeHelper::CurrentDateTimeOfTimeZone("IST").offsetFromUtc(), 19800);
    EXPECT_EQ(DateAndTimeHelper::CurrentDateTimeOfTimeZone("Nowhere"), ZeroDate());
    EXPECT_EQ(DateAndTimeHelper::ConvertToDateTime("1970-01-02T00:00:00Z").toSecsSinceEpoch(), 86400);
    EXPECT_EQ(DateAndTimeHelper::ConvertToDateTime("soon"), ZeroDate());
}
