/*
 * Checks timed calls, routines, tweens and QML animations against a virtual clock that Advance
 * moves on, so that seconds pass without a wait. Work is tied to an owner component or its item,
 * and several tests look at what is left running once that owner is hidden or deleted. The shared
 * counter tells how often something ran. One test instead drives a FrameLoop from a real event
 * loop, to see which phases each wake-up goes through.
 */
#include "engine/time/FrameLoop.h"
#include "engine/time/Future.h"
#include "engine/tween/Tweens.h"
#include "support/TestScene.h"

namespace {

class Time : public testing::Test {
protected:
    // The argument lives in the coroutine's frame although nothing reads it, so its use count
    // tells whether that frame has been destroyed.
    Routine CountSeconds(std::shared_ptr<int> /*held*/ = {}) {
        for (;;) {
            co_await Seconds(1);
            ++count;
        }
    }

    // Moving held on leaves the inner frame as its holder, which lets a test see that an awaited
    // routine is freed too.
    Routine CountInside(std::shared_ptr<int> held) { co_await CountSeconds(std::move(held)); }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("faulty routine");
    }

    Routine CountAround(Routine inner) {
        ++count;
        co_await inner;
        ++count;
    }

    // Deletes the item the routine is bound to and goes on until its next wait. The count belongs
    // to the fixture, so it can still be raised after the delete.
    Routine DestroyOwner() {
        co_await NextFrame();
        delete item;
        ++count;
        co_await NextFrame();
        ++count;
    }

    // Here count first opens the gate, at 1, and then takes the answer.
    Routine AwaitEachKind(Future<int> answer) {
        co_await Until([this] { return count == 1; });
        co_await Tweens::Fade(item, 0, 1);
        count = co_await answer;
    }

    /// Notes the time at the end of each step.
    Routine Steps(int count, double seconds, bool tweens, std::vector<double>* ends) {
        for (int step = 1; step <= count; ++step) {
            if (tweens)
                co_await Tweens::Property(item, "x", step, seconds);
            else
                co_await Seconds(seconds);
            ends->push_back(Clock::Time());
        }
    }

    QQuickItem* item = NewSceneObject("owner");
    SceneComponent* owner = AddComponent<SceneComponent>(item);
    int count = 0;
    Callback<> counter{owner, [this] { ++count; }};
};

} // namespace

TEST_F(Time, ScaledTimeStandsStillWhileRealTimeAndTheDateGoOn) {
    const QDateTime before = Clock::Now();
    bool realCameDue = false;
    Clock::After(1, counter);
    Clock::After(1, {owner, [&] { realCameDue = true; }}, TimeBase::Real);
    Clock::SetTimeScale(0);
    Advance(5);
    EXPECT_TRUE(realCameDue);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(before.secsTo(Clock::Now()), 5);

    Clock::SetTimeScale(1);
    Advance(1);
    EXPECT_EQ(count, 1);
}

TEST_F(Time, ACallWithoutDelayWaitsForTheNextFrame) {
    // If the inner call ran in the same frame, a call that kept renewing itself without delay
    // would hold up that frame for ever.
    Clock::After(0, {owner, [this] { Clock::After(0, counter); }});
    Advance(0);
    EXPECT_EQ(count, 0);
    Advance(0);
    EXPECT_EQ(count, 1);
}

TEST_F(Time, ARoutineAndThoseItAwaitsEndWhenStoppedHiddenOrDestroyed) {
    // Deleting has to come last, since each round shows the same item and starts on the same owner
    // again.
    const std::function<void(RoutineHandle)> endings[] = {
        [](RoutineHandle routine) { routine.Stop(); },
        [this](RoutineHandle) { SetActive(item, false); },
        [this](RoutineHandle) { delete item; },
    };
    for (const auto& end : endings) {
        SetActive(item, true);
        count = 0;
        const auto held = std::make_shared<int>();
        const RoutineHandle routine = owner->StartRoutine(CountInside(held));
        // Two counts are in by 2.5 s and the third wait is half over. Left running, the routine
        // would reach 4 in the next 2 s.
        Advance(2.5);
        end(routine);
        Advance(2);
        EXPECT_EQ(count, 2);
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(Time, ARoutineMayOutliveItsOwnerOnlyUntilItsNextWait) {
    RoutineHandle::Start(item, DestroyOwner());
    Advance(1);
    EXPECT_EQ(count, 1);
}

TEST_F(Time, AnExceptionEndsTheRoutineThatAwaitedIt) {
    const RoutineHandle routine = owner->StartRoutine(CountAround(Fail()));
    Advance(1);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Time, ARoutineAwaitsConditionsTweensAndFutures) {
    const Future<int> answer;
    // The routine gets a copy of the future that shares its answer, so resolving the test's copy
    // wakes it.
    owner->StartRoutine(AwaitEachKind(answer));
    Advance(2);
    EXPECT_EQ(item->opacity(), 1);
    count = 1;
    Advance(2);
    EXPECT_EQ(item->opacity(), 0);
    answer.Resolve(7);
    answer.Resolve(8);
    Advance(0);
    EXPECT_EQ(count, 7);
}

TEST_F(Time, StepsOfARoutineLastTheirTimeAndCarryTheRestOfAFrameOver) {
    constexpr double frame = 1.0 / 60, slack = 1e-6;
    // At 60 frames a second, 0.025 s is one and a half frames. Rounded up to two each time, ten
    // steps would take 0.33 s instead of 0.25 s, so the part of a frame left over has to count
    // towards the next step.
    const struct {
        const char* kind;
        int steps;
        double seconds;
        bool tweens;
    } cases[] = {{"pawn steps", 6, 0.15025, true}, {"short hops", 10, 0.025, true}, {"waits", 10, 0.025, false}};
    for (const auto& [kind, steps, seconds, tweens] : cases) {
        std::vector<double> ends;
        const double start = Clock::Time();
        owner->StartRoutine(Steps(steps, seconds, tweens, &ends));
        Advance(steps * seconds + 0.5);
        ASSERT_EQ(ends.size(), std::size_t(steps)) << kind;
        for (int step = 1; step <= steps; ++step) {
            // Reckoned from the start and not from the step before, so that small delays adding up
            // would show.
            const double due = start + step * seconds;
            EXPECT_GE(ends[step - 1], due - slack) << kind << ", step " << step;
            EXPECT_LT(ends[step - 1], due + frame + slack) << kind << ", step " << step;
        }
    }
}

TEST_F(Time, ARepeatingCallGoesOnWhileHiddenAndCanCancelItself) {
    const auto tick = [this] {
        if (++count == 3)
            owner->CancelInvoke("Tick");
    };
    // Calls fall at 0.5, 1.5 and 2.5 s, and the third cancels the series from inside itself.
    // Hiding the owner stops a routine but not this; without the cancel there would be ten calls
    // in 10 s.
    owner->InvokeRepeating("Tick", tick, 0.5, 1);
    SetActive(item, false);
    Advance(10);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(owner->IsInvoking("Tick"));
}

// A phone at rest wakes only for its timed calls; a call that sets something moving still gets its frame at once.
TEST_F(Time, OnATrueClockATimedCallRunsAloneUnlessItAsksForAFrame) {
    FrameLoop loop({});
    std::vector<std::string> seen;
    const auto note = [&](const char* what) { return [&seen, what] { seen.emplace_back(what); }; };
    QObject::connect(&loop, &FrameLoop::starting, owner, note("start"));
    QObject::connect(&loop, &FrameLoop::animating, owner, note("animate"));
    QObject::connect(&loop, &FrameLoop::lateUpdating, owner, note("late"));
    QObject::connect(&loop, &FrameLoop::finished, owner, note("end"));
    QEventLoop events;
    Clock::After(0.02, {owner, note("quiet call")}, TimeBase::Real);
    Clock::After(0.2,
                 {owner,
                  [&] {
                      seen.emplace_back("call asking");
                      FrameLoop::RequestFrame();
                  }},
                 TimeBase::Real);
    Clock::After(0.5, {owner, [&] { events.quit(); }}, TimeBase::Real); // Apart enough for a busy machine.
    events.exec();
    // There are four wake-ups, each opened by "start". The quiet call brings no further phase; the
    // asking call has its own frame finished with "late" and "end" and then gets one full frame;
    // the call that quits leaves the lone "start".
    EXPECT_THAT(seen, testing::ElementsAre("start", "quiet call", "start", "call asking", "late", "end", "start",
                                           "animate", "late", "end", "start"));
    EXPECT_EQ(loop.RequestedFrameCount(), 1u);
    EXPECT_EQ(loop.WantedFrameCount(), 4u);
}

TEST_F(Time, ATweenCompletesOnceAndNeverInsideTheCallThatStartsIt) {
    // The callback is attached after the tween has started, so a tween of no length that completed
    // inside Scale would miss it.
    const Tween tween = Tweens::Scale(item, 3, 0).OnComplete(counter);
    EXPECT_EQ(count, 0);
    Advance(1);
    tween.Complete();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(item->scale(), 3);
}

TEST_F(Time, ATweenStopsWithOrWithoutCompletingAndEndsWithItsTarget) {
    Tweens::Property(item, "x", 100, 1).SetEase(QEasingCurve::Linear).OnComplete(counter);
    Advance(0.5);
    Tweens::Kill(item);
    Advance(1);
    EXPECT_NEAR(item->x(), 50, 0.01);
    EXPECT_EQ(count, 0);

    Tweens::Property(item, "x", 200, 1).OnComplete(counter);
    Tweens::Complete(item);
    EXPECT_EQ(item->x(), 200);
    EXPECT_EQ(count, 1);

    QQuickItem* shortLived = NewSceneObject("short-lived");
    Tweens::Fade(shortLived, 0, 1).OnComplete(counter);
    Destroy(shortLived);
    Advance(2);
    EXPECT_EQ(count, 1);
}

TEST_F(Time, StoppingTheScenesTweensSparesPersistentObjects) {
    QQuickItem* overlay = NewSceneObject("overlay", SceneManager::PersistentRoot());
    Tweens::Fade(overlay, 0, 1);
    Tweens::Fade(item, 0, 1);
    Tweens::KillAllInScene();
    Advance(1);
    EXPECT_EQ(overlay->opacity(), 0);
    EXPECT_EQ(item->opacity(), 1);
}

TEST_F(Time, OverlappingPunchesLeaveTheScaleAsItWas) {
    Tweens::PunchScale(item, 0.5, 1);
    Advance(0.5);
    EXPECT_NEAR(item->scale(), 1.5, 1e-3);
    // The second punch starts at scale 1.5. Taking that for the size to return to would leave the
    // item enlarged.
    Tweens::PunchScale(item, 0.5, 1, 3);
    Advance(2);
    EXPECT_NEAR(item->scale(), 1, 1e-6);
}

TEST_F(Time, AScaleThatSwingsPastItsEndNeverTurnsTheItemInsideOut) {
    // Growing from nothing with a wind-up, as a result row pops in, and shrinking to nothing past the end.
    struct Swing {
        double from, to;
        QEasingCurve::Type ease;
        double least;
    };
    // The first two curves swing below 0 and have to be held at 0. The third dips by a tenth of
    // its way of 0.5, to 0.45, which must be left alone.
    for (const Swing& swing : {Swing{0, 1, QEasingCurve::InBack, 0}, Swing{1, 0, QEasingCurve::OutBack, 0},
                               Swing{0.5, 1, QEasingCurve::InBack, 0.45}}) {
        item->setScale(swing.from);
        Tweens::Scale(item, swing.to, 0.3).SetEase(swing.ease);
        double least = swing.from;
        for (int frame = 0; frame < 30; ++frame) {
            Advance(0.01);
            least = std::min(least, item->scale());
        }
        EXPECT_GE(least, 0) << swing.from << " to " << swing.to;
        EXPECT_NEAR(least, swing.least, 0.01) << swing.from << " to " << swing.to;
        EXPECT_EQ(item->scale(), swing.to);
    }
}

TEST_F(Time, QmlAnimationsFollowTheVirtualClock) {
    // QML counts the duration in milliseconds, so 50 s is half of the way to 1000.
    const QQuickItem* root = LoadTestScene("Item { NumberAnimation on x { from: 0; to: 1000; duration: 100000 } }");
    Advance(50);
    EXPECT_NEAR(root->x(), 500, 1);
}
