/*
 * Drives the queue that feeds server turns to the match one at a time. Release says that the match
 * is ready for the next entry, and the fixture records what is handed out and how often the
 * watchdog reports a silent server. Time moves only through Advance, so the limits can be
 * bracketed closely.
 */
#include "online/MultiplayerStatus.h"
#include "online/socket/TurnEventQueue.h"
#include "support/TestScene.h"

using testing::ElementsAre;

namespace {

class TurnQueue : public testing::Test {
protected:
    TurnQueue() {
        MultiplayerStatus::ForgetServerConstant(); // As after a new connection.
        QObject::connect(&queue, &Networking::TurnEventQueue::handedOut, &queue,
                         [this](const Networking::TurnEvent& event) {
                             handedOut.append(std::get<Networking::TurnStartData>(event).index);
                         });
        QObject::connect(&queue, &Networking::TurnEventQueue::serverSilent, &queue, [this] { ++silences; });
    }

    void Add(int index) { queue.Add(Networking::TurnStartData{.index = index}); }

    Networking::TurnEventQueue queue;
    QList<int> handedOut;
    int silences = 0;
};

} // namespace

TEST_F(TurnQueue, HandsOutOneEntryForEachOneThatHasBeenPlayed) {
    Add(1);
    Add(2);
    EXPECT_TRUE(handedOut.isEmpty()) << "held until the match is ready";
    queue.Release();
    queue.Release();
    EXPECT_THAT(handedOut, ElementsAre(1, 2));
    Add(3);
    EXPECT_THAT(handedOut, ElementsAre(1, 2)) << "the second entry is still being played";
    // This release ends entry 2 and hands out 3. The next one ends 3 and finds nothing waiting,
    // which leaves the queue idle, so 4 passes straight through.
    queue.Release();
    queue.Release();
    Add(4);
    EXPECT_THAT(handedOut, ElementsAre(1, 2, 3, 4)) << "an idle queue hands out at once";
}

TEST_F(TurnQueue, KeepsOnlyTheOldestOfAHopelessBacklog) {
    for (int index = 1; index <= 6; ++index)
        Add(index);
    queue.Release();
    // Entries 2 to 6 were dropped when 1 was handed out, so this release finds the queue empty and
    // 7 goes out as soon as it is added.
    queue.Release();
    EXPECT_THAT(handedOut, ElementsAre(1));
    Add(7);
    EXPECT_THAT(handedOut, ElementsAre(1, 7));
}

TEST_F(TurnQueue, AbandoningDropsTheEntriesAndTheHold) {
    Add(1);
    queue.Abandon();
    EXPECT_TRUE(handedOut.isEmpty());
    Add(2);
    EXPECT_THAT(handedOut, ElementsAre(2));

    queue.Clear();
    Add(3);
    EXPECT_THAT(handedOut, ElementsAre(2)) << "clearing keeps the hold of the entry being played";
}

TEST_F(TurnQueue, NoticesASilenceOfMoreThanATurn) {
    MultiplayerStatus::SetServerConstant({.turnTime = 4000});
    Add(1);
    // With a turn of 4000 ms the watch ends between 4.5 and 5.5 seconds. The two waits of 4.5 add
    // up to 9, so the release between them must have restarted it.
    Advance(4.5);
    queue.Release();
    Advance(4.5);
    EXPECT_EQ(silences, 0) << "every played entry restarts the watch";
    Advance(1);
    EXPECT_EQ(silences, 1);

    Add(2);
    queue.Clear();
    Advance(10);
    EXPECT_EQ(silences, 1) << "cleared";
}

TEST_F(TurnQueue, WaitsLongerWithoutTheServersTurnTime) {
    // Without a server constant the limit lies between 13.5 and 14.5 seconds.
    queue.RestartWatchdog();
    Advance(13.5);
    EXPECT_EQ(silences, 0);
    Advance(1);
    EXPECT_EQ(silences, 1);
}
