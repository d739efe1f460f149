#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>

class FrameLoop;
class SceneComponent;

/// Knows every component and calls their hooks in declaration order. Internal to the engine.
class Lifecycle {
public:
    static void RunOn(FrameLoop& loop);

    /// Components are numbered as they are constructed, which for QML is the order of declaration.
    static std::uint64_t NextOrder();

    /// Lists a fully built component. It is created by `CreateEnrolled`, at the latest in the next frame.
    static void Enrol(SceneComponent* component);
    /// Runs the create and enable hooks of the enrolled components that were constructed after `order` was drawn.
    static void CreateEnrolled(std::uint64_t order = 0);
    static void StartCreated();

    /// Brings a component's hooks in line with its item's visibility and its enabled flag.
    static void Refresh(SceneComponent* component);
    static void RefreshFrameUpdates(SceneComponent* component);
    /// Runs `change`, and only then the hooks that it causes.
    static void Batch(const std::function<void()>& change);

    /// Keeps a component from being found or started while it waits for its destruction.
    static void Doom(SceneComponent* component);
    /// Runs the disable and destroy hooks, once.
    static void TearDown(SceneComponent* component);
    static void Forget(SceneComponent* component);

    /// Visits the living components in order until `visit` returns true.
    static void Visit(const std::function<bool(SceneComponent*)>& visit);

private:
    static void RunFrameHooks(void (SceneComponent::*hook)());
};
