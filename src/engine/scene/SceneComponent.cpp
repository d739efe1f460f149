/*
 * Ties a component to the item that carries it and holds its routines and named timers. Whether it
 * runs is decided in `Lifecycle`, which reads the flags back, so each setter stores its flag
 * before it calls there. A component declared in QML enters through `componentComplete` and leaves
 * through `TearDown`; the destructor only clears what is left.
 */
#include "engine/scene/SceneComponent.h"

#include "engine/scene/Curtain.h"
#include "engine/scene/Lifecycle.h"

#include <QQmlComponent>

#include <algorithm>

SceneComponent::SceneComponent(QObject* parent) : QObject(parent), _order(Lifecycle::NextOrder()) {}

SceneComponent::~SceneComponent() {
    // No disable or destroy hook can run from here, as the derived part is already gone. Those
    // hooks need a `TearDown` before the deletion.
    StopAllRoutines();
    CancelInvoke();
    Lifecycle::Forget(this);
}

// Climbs the QObject parents to the nearest item, where a curtain that has a stage stands for that
// stage. Without an item it gives null, and the component counts as inactive.
QQuickItem* SceneComponent::Item() const {
    for (QObject* holder = parent(); holder; holder = holder->parent()) {
        if (auto* curtain = qobject_cast<Curtain*>(holder); curtain && curtain->Stage())
            return curtain->Stage();
        if (auto* item = qobject_cast<QQuickItem*>(holder))
            return item;
    }
    return nullptr;
}

bool SceneComponent::IsActive() const {
    const QQuickItem* item = Item();
    return item && item->isVisible();
}

void SceneComponent::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    Lifecycle::Refresh(this);
    emit enabledChanged();
}

RoutineHandle SceneComponent::StartRoutine(Routine routine) {
    if (!IsActive()) {
        Log::Warning(QStringLiteral("%1 is inactive and cannot start a routine").arg(metaObject()->className()));
        return {};
    }
    RoutineHandle handle = RoutineHandle::Start(this, std::move(routine));
    if (!IsActive()) // Its first step hid the item, before the routine was listed.
        handle.Stop();
    // Finished handles are dropped at each start, so the list does not grow with every routine
    // ever run.
    std::erase_if(_routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    _routines.push_back(handle);
    return handle;
}

void SceneComponent::StopAllRoutines() {
    // The member is emptied before the loop, so a routine that gets listed during a stop cannot
    // disturb the iteration.
    for (RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void SceneComponent::Invoke(const QString& name, std::function<void()> call, double seconds) {
    std::erase_if(_namedCalls, [](const NamedCall& other) { return !other.timer.IsPending(); });
    // A name may have several calls pending: a new one joins the others and does not replace them.
    _namedCalls.push_back({name, Clock::After(seconds, {this, std::move(call)})});
}

void SceneComponent::InvokeRepeating(const QString& name, std::function<void()> call, double firstDelay,
                                     double interval) {
    // Each round sets a fresh single timer under the same name. A first delay of 2 and an interval
    // of 5 give calls at about 2, 7 and 12.
    const auto repeat = [this, name, call = std::move(call), interval] {
        InvokeRepeating(name, call, interval, interval); // First, so that the call can cancel it.
        call();
    };
    Invoke(name, repeat, firstDelay);
}

bool SceneComponent::IsInvoking(const QString& name) const {
    return std::ranges::any_of(_namedCalls,
                               [&](const NamedCall& call) { return call.name == name && call.timer.IsPending(); });
}

void SceneComponent::CancelInvoke(const QString& name) {
    for (NamedCall& call : _namedCalls) {
        if (call.name == name)
            call.timer.Cancel();
    }
}

void SceneComponent::CancelInvoke() {
    for (NamedCall& call : std::exchange(_namedCalls, {}))
        call.timer.Cancel();
}

void SceneComponent::SetFrameUpdates(bool wanted) {
    _wantsFrames = wanted;
    Lifecycle::RefreshFrameUpdates(this);
}

void SceneComponent::componentComplete() {
    // A Loader or a view deletes its items without asking; this notice comes while they are still whole.
    if (const QObject* notices = qmlAttachedPropertiesObject<QQmlComponent>(this))
        connect(notices, SIGNAL(destruction()), this, SLOT(TearDown()));
    Lifecycle::Enrol(this);
}

void SceneComponent::TearDown() {
    Lifecycle::TearDown(this);
}
