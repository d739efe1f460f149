#include "screens/rewards/TimerUI.h"
#include "support/TestScene.h"

#include <QSignalSpy>

// A hidden countdown changes no label, yet it ends on time and reads the clock when it is shown again.
TEST(Countdown, TheVideoTimerTicksOnlyWhileShown) {
    LoadTestScene("import Pexaro.Screens; Item { TimerUI { objectName: 'videoTimer'; shown: false } }");
    auto* timer = Named<TimerUI>("videoTimer");
    const QSignalSpy labels(timer, &TimerUI::textChanged);
    const QSignalSpy up(timer, &TimerUI::OnTimerUp);
    const auto text = [timer] { return timer->property("text").toString(); };

    timer->SetTimer(90); // The first second goes at once.
    Advance(30.5);
    EXPECT_EQ(labels.size(), 1);
    timer->SetShown(true);
    EXPECT_EQ(text(), "00:59");
    timer->SetTimer(30); // A running countdown is never shortened.
    Advance(10);
    EXPECT_EQ(text(), "00:49");
    EXPECT_EQ(labels.size(), 12);

    timer->SetShown(false);
    Advance(40);
    EXPECT_TRUE(up.isEmpty());
    EXPECT_TRUE(timer->IsRunning());
    Advance(9);
    EXPECT_EQ(up.size(), 1);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(text(), "");

    timer->SetTimer(0); // Up at its first tick.
    Advance(0.1);
    EXPECT_EQ(up.size(), 2);
}
