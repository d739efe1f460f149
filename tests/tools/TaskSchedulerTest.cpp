#include "tools/downloads/TaskScheduler.h"
#include "support/TestScene.h"

using namespace Downloader::Scheduler;
using testing::ElementsAre;

namespace {

class Tasks : public testing::Test {
protected:
    Routine TwoSteps(QString name) {
        steps.append(name + "1");
        co_await Seconds(1);
        steps.append(name + "2");
        scheduler.SetTaskCompleted(name);
    }

    Routine DoneAtOnce(QString name) {
        scheduler.SetTaskCompleted(name);
        co_return;
    }

    void Add(const QString& name, TaskType type = TaskType::EMediumPriority) {
        scheduler.AddNewTask(TwoSteps(name), type, name);
    }

    QPointer<TaskScheduler> holder;
    TaskScheduler& scheduler = TaskScheduler::Ensure(holder, "Tasks");
    QStringList steps;
};

} // namespace

TEST_F(Tasks, RunOneAtATimeHighPriorityFirstAndOncePerName) {
    Add("a");
    Add("b", TaskType::ELowPriority);
    Add("c", TaskType::EHighPriority);
    Add("a", TaskType::EHighPriority);
    Advance(5);
    EXPECT_THAT(steps, ElementsAre("a1", "a2", "c1", "c2", "b1", "b2"));
}

TEST_F(Tasks, APausedTaskKeepsItsNameAndGoesOnBehindThoseQueued) {
    Add("a");
    Add("b");
    scheduler.PauseAllOnGoingTasks();
    Advance(5);
    EXPECT_THAT(steps, ElementsAre("a1"));
    EXPECT_TRUE(scheduler.IsTaskInQueue("a"));

    scheduler.ResumeTask();
    Advance(5);
    EXPECT_THAT(steps, ElementsAre("a1", "b1", "b2", "a2"));
}

TEST_F(Tasks, CancellingForgetsTheRunningOnesAndHoldsTheRest) {
    scheduler.ChangeMaximumTaskSimultaneously(2);
    for (const char* name : {"a", "b", "c"})
        Add(name);
    scheduler.CancelAllOngoingTaskAndRemove();
    Advance(5);
    EXPECT_THAT(steps, ElementsAre("a1", "b1"));

    scheduler.KickStartScheduler();
    Advance(5);
    EXPECT_THAT(steps, ElementsAre("a1", "b1", "c1", "c2"));
}

TEST_F(Tasks, MayCompleteInsideTheirFirstStep) {
    Add("1");
    for (const QString name : {"2", "3", "4", "5", "6"})
        scheduler.AddNewTask(DoneAtOnce(name), TaskType::EMediumPriority, name);
    Advance(2);
    EXPECT_THAT(scheduler.CompletedTaskList(), ElementsAre("2", "3", "4", "5", "6"));
}
