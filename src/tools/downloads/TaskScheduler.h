#pragma once

#include "engine/scene/SceneComponent.h"

#include <QStringList>

#include <deque>
#include <map>

namespace Downloader::Scheduler {

/// Low priority shares the medium queue.
enum class TaskType { EHighPriority, EMediumPriority, ELowPriority };

/// Runs named routines, a limited number at a time and high priority first.
///
/// A task reports its own end, also from inside its own step; until then it holds its slot and its name.
class TaskScheduler : public SceneComponent {
    Q_OBJECT
public:
    /// The scheduler in `holder`, made on a persistent object of that name if there is none.
    static TaskScheduler& Ensure(QPointer<TaskScheduler>& holder, const QString& objectName);

    /// Queued, running or paused.
    bool IsTaskInQueue(const QString& name) const { return totalTaskDictionary.contains(name); }
    /// Refused while a task of that name is registered.
    void AddNewTask(Routine routine, TaskType type, const QString& name);

    void SetTaskCompleted(const QString& name);
    /// For a task that has failed. Its routine is not stopped.
    void SetTaskCancelled(const QString& name);

    void CancelThisTask(const QString& name);
    /// Forgets the running tasks and starts no queued one until starting is enabled again.
    void CancelAllOngoingTaskAndRemove();
    void PauseAllOnGoingTasks();
    /// Queues the paused tasks at medium priority; each goes on with its next step.
    void ResumeTask();

    void ChangeMaximumTaskSimultaneously(int count);
    /// Enables starting and fills the free slots.
    void KickStartScheduler();
    void CheckAndStartTask();

    /// The last five, oldest first.
    const QStringList& CompletedTaskList() const { return completedTaskList; }

    /// Whether the report of an unknown name is logged as an error.
    bool unknownNameIsError = false;

private:
    struct Task {
        QString name;
        std::optional<Routine> unstarted;
        RoutineHandle started;
    };
    using TaskPtr = std::shared_ptr<Task>;
    using Tasks = std::deque<TaskPtr>;

    TaskPtr GetATaskFromList();
    void StartNewTask(Task& task);
    TaskPtr Unregister(const QString& name);

    std::map<QString, TaskPtr> totalTaskDictionary;
    // Every registered task is in exactly one of these.
    Tasks highPriorityTasks;
    Tasks mediumPrioritTask;
    Tasks curentTaskDictionary;
    Tasks stoppedTask;

    QStringList completedTaskList;
    int maximumTaskAllowed = 1;
    bool _isTaskExecutable = true;
};

} // namespace Downloader::Scheduler
