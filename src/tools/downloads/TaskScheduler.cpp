/*
 * Keeps named tasks in waiting, running and paused lists and moves them along as slots come free.
 * AddNewTask registers and queues a task, CheckAndStartTask moves at most one into the running
 * list and starts it, and the report of its end goes through Unregister, which frees name and slot
 * together. _isTaskExecutable gates every start, so pausing and cancelling all clear it before
 * they touch the running list.
 */
#include "tools/downloads/TaskScheduler.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"

namespace Downloader::Scheduler {

TaskScheduler& TaskScheduler::Ensure(QPointer<TaskScheduler>& holder, const QString& objectName) {
    if (!holder)
        holder = AddComponent<TaskScheduler>(NewSceneObject(objectName, SceneManager::PersistentRoot()));
    return *holder;
}

void TaskScheduler::AddNewTask(Routine routine, TaskType type, const QString& name) {
    // A repeated name drops the new routine but still gives a waiting task the chance of a free
    // slot.
    if (IsTaskInQueue(name)) {
        CheckAndStartTask();
        Log::Info("Task already exists in queue");
        return;
    }
    const auto task = std::make_shared<Task>(Task{name, std::move(routine)});
    totalTaskDictionary.emplace(name, task);
    (type == TaskType::EHighPriority ? highPriorityTasks : mediumPrioritTask).push_back(task);
    // Adding a task also lifts the stop left by a pause or by cancelling all.
    _isTaskExecutable = true;
    CheckAndStartTask();
}

void TaskScheduler::SetTaskCompleted(const QString& name) {
    constexpr int namesKept = 5;
    if (!Unregister(name)) {
        const QString line = name + " invalid task name .Make sure task name is correct ";
        unknownNameIsError ? Log::Error(line) : Log::Info(line);
        return;
    }
    completedTaskList.append(name);
    if (completedTaskList.size() > namesKept)
        completedTaskList.removeFirst();
    // Unlike a cancel, a completion enables starting again, even after a pause.
    KickStartScheduler();
}

void TaskScheduler::SetTaskCancelled(const QString& name) {
    Unregister(name);
    CheckAndStartTask();
}

void TaskScheduler::CancelThisTask(const QString& name) {
    if (const TaskPtr task = Unregister(name))
        task->started.Stop();
    CheckAndStartTask();
}

void TaskScheduler::CancelAllOngoingTaskAndRemove() {
    _isTaskExecutable = false;
    // Walks a copy, since CancelThisTask erases from the running list; the copy also keeps each
    // task and its name alive during the call.
    for (const TaskPtr& task : Tasks(curentTaskDictionary))
        CancelThisTask(task->name);
}

void TaskScheduler::PauseAllOnGoingTasks() {
    _isTaskExecutable = false;
    for (const TaskPtr& task : std::exchange(curentTaskDictionary, {})) {
        task->started.SetPaused(true);
        stoppedTask.push_back(task);
    }
}

void TaskScheduler::ResumeTask() {
    _isTaskExecutable = true;
    if (stoppedTask.empty()) {
        Log::Info("NoTask to resume");
        return;
    }
    std::ranges::copy(std::exchange(stoppedTask, {}), std::back_inserter(mediumPrioritTask));
    KickStartScheduler();
}

void TaskScheduler::ChangeMaximumTaskSimultaneously(int count) {
    maximumTaskAllowed = count;
    KickStartScheduler();
}

void TaskScheduler::KickStartScheduler() {
    _isTaskExecutable = true;
    // With a limit of 3 and one task running, two calls can start tasks and the third returns at
    // the limit.
    for (int slot = 0; slot < maximumTaskAllowed; ++slot)
        CheckAndStartTask();
}

void TaskScheduler::CheckAndStartTask() {
    if (!_isTaskExecutable || std::ssize(curentTaskDictionary) >= maximumTaskAllowed)
        return;
    // The local pointer keeps the task alive if its routine unregisters it while starting.
    if (const TaskPtr task = GetATaskFromList())
        StartNewTask(*task);
}

TaskScheduler::TaskPtr TaskScheduler::GetATaskFromList() {
    Tasks& queue = highPriorityTasks.empty() ? mediumPrioritTask : highPriorityTasks;
    if (queue.empty())
        return nullptr;
    curentTaskDictionary.push_back(queue.front());
    queue.pop_front();
    return curentTaskDictionary.back();
}

void TaskScheduler::StartNewTask(Task& task) {
    // An empty routine means the task was started before and then paused, so it goes on instead of
    // starting over.
    if (!task.unstarted) {
        task.started.SetPaused(false);
        return;
    }
    Routine routine = std::move(*task.unstarted);
    task.unstarted.reset();
    task.started = StartRoutine(std::move(routine));
}

TaskScheduler::TaskPtr TaskScheduler::Unregister(const QString& name) {
    const auto entry = totalTaskDictionary.extract(name);
    if (!entry)
        return nullptr;
    for (Tasks* tasks : {&highPriorityTasks, &mediumPrioritTask, &curentTaskDictionary, &stoppedTask})
        std::erase(*tasks, entry.mapped());
    return entry.mapped();
}

} // namespace Downloader::Scheduler
