/*
 * Checks the delayed calls that are kept under a key, and the flags that clear themselves. While a
 * call waits under a key, a further request for that key is dropped, and the tests tell by the
 * number of calls which requests were taken. GameWait ties a call to its owner, while
 * FunctionDelay lets it outlast scene changes.
 */
#include "foundation/timing/FunctionDelay.h"
#include "foundation/timing/GameWait.h"
#include "foundation/timing/TimeoutBool.h"
#include "support/TestScene.h"

namespace {

class OtherComponent : public SceneComponent {};

class DelayedCalls : public testing::Test {
protected:
    QQuickItem* item = NewSceneObject("owner");
    SceneComponent* owner = AddComponent<SceneComponent>(item);
    int calls = 0;
    GameWait::Call count = [this] { ++calls; };
};

} // namespace

TEST_F(DelayedCalls, AKeyIsTheOwnersClassItsObjectAndTheMethod) {
    GameWait::Wait(owner, "Roll", count, 1);
    GameWait::Wait(owner, "Roll", count, 0.1);
    // Another component of the same class on the same item has the same key, so this is dropped
    // too.
    GameWait::Wait(AddComponent<SceneComponent>(item), "Roll", count, 0.1);
    Advance(0.9);
    EXPECT_EQ(calls, 0);

    // Each of these three changes one part of the key; with the first call, due at 1 s, that makes
    // 4.
    GameWait::Wait(owner, "Move", count, 0.1);
    GameWait::Wait(AddComponent<OtherComponent>(item), "Roll", count, 0.1);
    GameWait::Wait(AddComponent<SceneComponent>(NewSceneObject("other")), "Roll", count, 0.1);
    Advance(1);
    EXPECT_EQ(calls, 4);
}

TEST_F(DelayedCalls, ARunningCallCanRequestItselfOnlyAfterCancellingItsKey) {
    // The key is still taken while its own call runs, so the inner request is dropped.
    GameWait::Wait(
        owner, "Roll", [this] { GameWait::Wait(owner, "Roll", count, 1); }, 1);
    Advance(3);
    EXPECT_EQ(calls, 0);

    const auto renew = [this] {
        GameWait::CancleWait(owner, "Roll");
        GameWait::Wait(owner, "Roll", count, 1);
    };
    GameWait::Wait(owner, "Roll", renew, 1);
    Advance(3);
    EXPECT_EQ(calls, 1);

    GameWait::Wait(owner, "Roll", renew, 1);
    Advance(1.5);
    GameWait::CancleWait(owner, "Roll");
    Advance(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCalls, HidingTheOwnerDropsItsCallAndFreesTheKey) {
    GameWait::Wait(
        owner, "Roll", [] { FAIL(); }, 1);
    SetActive(item, false);
    SetActive(item, true);
    GameWait::Wait(owner, "Roll", count, 1);
    Advance(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCalls, RepeatCallsAtOnceAndThenAsOftenAsAsked) {
    GameWait::Repeat(owner, count, 0, 1, 3);
    EXPECT_EQ(calls, 1);
    Advance(10);
    EXPECT_EQ(calls, 4);
}

TEST_F(DelayedCalls, TheGlobalRunnerKeysByMethodAloneAndIgnoresScenesAndTheTimeScale) {
    auto lostReceiver = std::make_unique<QObject>();
    // Forty days are 3,456,000,000 ms, more than a 32-bit int holds. The key comes free once the
    // receiver is deleted.
    FunctionDelay::Wait("Renew", {lostReceiver.get(), count}, 40 * 86400);
    lostReceiver.reset();

    const QObject first, second;
    FunctionDelay::Wait("Renew", {&first, count}, 1);
    FunctionDelay::Wait("Renew", {&second, count}, 1);
    Clock::SetTimeScale(0);
    LoadTestScene("Item {}", 1);
    LoadTestScene("Item {}", 2);
    Advance(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCalls, EachBusyFlagClearsItselfAtItsFirstDeadline) {
    TimeoutBool first, second;
    first.SetValue(true, 10);
    second.SetValue(true, 10);
    first.SetValue(false, 0);
    Advance(9);
    // The flag is already set, so this does not move its deadline from 10 s to 19 s.
    second.SetValue(true, 10);
    EXPECT_TRUE(second == true);
    Advance(1);
    EXPECT_TRUE(second == false);
}
