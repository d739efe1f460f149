/*
 * Keeps components in maps keyed by construction number and takes them through creation, start and
 * frame updates. The frame loop's signals drive these passes, while `Refresh` turns changes of
 * visibility or of the enabled flag into hooks. The waiting queues give up their lowest number
 * first, so hooks keep the order of construction even when one of them adds or removes components.
 * State flags change before the matching hook runs, which keeps a nested call from running it
 * twice.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/SceneComponent.h"
#include "engine/time/FrameLoop.h"

#include <map>

namespace {

using Components = std::map<std::uint64_t, SceneComponent*>;

struct Registry {
    Components living;
    Components toCreate;
    Components toRefresh;
    Components toStart;
    Components updating;
    std::uint64_t lastOrder = 0;
    int batchDepth = 0;
};

Registry& registry = *new Registry; // Never destroyed: a static may own a component.

// Removes the entry before its hook runs, so that the hook may alter the map. With 3, 5 and 9
// listed, an `after` of 5 yields 9; numbers begin at 1, so the default of 0 takes everything.
SceneComponent* TakeFirst(Components& components, std::uint64_t after = 0) {
    const auto first = components.upper_bound(after);
    return first == components.end() ? nullptr : components.extract(first).mapped();
}

} // namespace

void Lifecycle::RunOn(FrameLoop& loop) {
    const auto catchUp = [] {
        CreateEnrolled();
        StartCreated();
    };
    QObject::connect(&loop, &FrameLoop::starting, catchUp);
    QObject::connect(&loop, &FrameLoop::updating, [] { RunFrameHooks(&SceneComponent::OnFrame); });
    QObject::connect(&loop, &FrameLoop::lateUpdating, [catchUp] {
        RunFrameHooks(&SceneComponent::OnLateFrame);
        catchUp(); // What this frame made is started before it is drawn.
    });
}

std::uint64_t Lifecycle::NextOrder() {
    return ++registry.lastOrder;
}

void Lifecycle::Enrol(SceneComponent* component) {
    registry.living.emplace(component->_order, component);
    registry.toCreate.emplace(component->_order, component);
    FrameLoop::RequestFrame();
}

void Lifecycle::CreateEnrolled(std::uint64_t order) {
    while (SceneComponent* component = TakeFirst(registry.toCreate, order)) {
        QQuickItem* item = component->Item();
        if (!item) {
            qWarning("%s must be declared inside an item", component->metaObject()->className());
            // It has left the queue with `_attached` unset, so `Refresh` ignores it from here on.
            continue;
        }
        component->_attached = true;
        QObject::connect(item, &QQuickItem::visibleChanged, component, [component] { Refresh(component); });
        Refresh(component);
    }
}

void Lifecycle::StartCreated() {
    while (SceneComponent* component = TakeFirst(registry.toStart)) {
        // A component that was hidden or disabled before its start is dropped here. `Refresh`
        // queues it again when it next runs, because `_started` is still false.
        if (!component->_running || component->_doomed)
            continue;
        component->_started = true;
        Guarded([component] { component->OnStart(); });
        RefreshFrameUpdates(component);
    }
}

void Lifecycle::Refresh(SceneComponent* component) {
    if (!component->_attached || component->_doomed)
        return;
    if (registry.batchDepth > 0) {
        // A component is listed once however often it changes, and only its final state counts: a
        // running one that is hidden and shown again within a batch gets no hook.
        registry.toRefresh.emplace(component->_order, component);
        return;
    }

    if (!component->IsActive())
        component->StopAllRoutines();
    else if (!std::exchange(component->_created, true))
        Guarded([component] { component->OnCreate(); });

    // Read afresh, since `OnCreate` may have hidden, disabled or doomed the component.
    const bool shouldRun = component->IsActive() && component->_enabled && !component->_doomed;
    if (std::exchange(component->_running, shouldRun) == shouldRun)
        return;
    if (shouldRun && !component->_started) {
        registry.toStart.emplace(component->_order, component);
        FrameLoop::RequestFrame();
    }
    RefreshFrameUpdates(component);
    Guarded([&] { shouldRun ? component->OnEnable() : component->OnDisable(); });
}

void Lifecycle::RefreshFrameUpdates(SceneComponent* component) {
    // Both flags begin as true and the base hooks clear them, so a component that overrides
    // neither leaves the map after its first frame.
    const bool hasHook = component->_hasFrameHook || component->_hasLateFrameHook;
    if (hasHook && component->_wantsFrames && component->_running && component->_started && !component->_doomed) {
        registry.updating.emplace(component->_order, component);
        FrameLoop::RequestFrame();
    } else {
        registry.updating.erase(component->_order);
    }
}

void Lifecycle::Batch(const std::function<void()>& change) {
    ++registry.batchDepth;
    Guarded(change);
    if (--registry.batchDepth > 0)
        return;
    while (SceneComponent* component = TakeFirst(registry.toRefresh))
        Refresh(component);
}

void Lifecycle::Doom(SceneComponent* component) {
    component->_doomed = true;
    Forget(component);
}

void Lifecycle::TearDown(SceneComponent* component) {
    // Dooming comes first, so that nothing the hooks change can enable the component again.
    // Routines and timed calls end last, which also catches those that the hooks started.
    Doom(component);
    if (std::exchange(component->_running, false))
        Guarded([component] { component->OnDisable(); });
    if (std::exchange(component->_created, false))
        Guarded([component] { component->OnDestroy(); });
    component->StopAllRoutines();
    component->CancelInvoke();
}

void Lifecycle::Forget(SceneComponent* component) {
    for (Components* list :
         {&registry.living, &registry.toCreate, &registry.toRefresh, &registry.toStart, &registry.updating})
        list->erase(component->_order);
}

void Lifecycle::Visit(const std::function<bool(SceneComponent*)>& visit) {
    for (const auto& [order, component] : registry.living) {
        if (visit(component))
            return;
    }
}

void Lifecycle::RunFrameHooks(void (SceneComponent::*hook)()) {
    // Looked up afresh at each step, since a hook may add or remove any component.
    for (auto next = registry.updating.begin(); next != registry.updating.end();) {
        // The number is kept because the hook may delete the component. With 4, 7 and 9 listed, if
        // the hook of 4 removes 7, the next one is 9.
        const std::uint64_t order = next->first;
        const QPointer component = next->second;
        Guarded([&] { (component->*hook)(); });
        if (component)
            RefreshFrameUpdates(component);
        next = registry.updating.upper_bound(order);
    }
}
