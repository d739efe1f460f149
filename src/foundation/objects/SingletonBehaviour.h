#pragma once

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"

/// Base of a component `T` that exists once and survives scene loads; a later copy removes itself.
///
/// A subclass that overrides `OnCreate` calls this one first and returns if it then `IsDestroyed`. One that does not
/// call it lives and dies with its scene, and is still reached through `Instance`.
template <class T>
class SingletonBehaviour : public SceneComponent {
public:
    /// The living instance, else the first active one, else a new one. Null once an instance made here has been
    /// destroyed, until another one is created.
    static T* Instance() {
        if (!_instance)
            _instance = FindComponent<T>();
        if constexpr (std::is_default_constructible_v<T>) {
            // Made under a scene manager that has gone, it belonged to an earlier engine: this one gets its own.
            if (!_instance && !createdBy) {
                _instance = AddComponent<T>(NewSceneObject(QString(T::staticMetaObject.className()).section("::", -1)));
                createdBy = SceneManager::Events();
            }
        }
        return static_cast<T*>(_instance.data());
    }

    /// The instance if there is one; never makes it. For destroy hooks and optional collaborators.
    static T* ExistingInstance() { return _instance ? static_cast<T*>(_instance.data()) : FindComponent<T>(); }

    static void SetInstance(T* instance) { _instance = instance; }

protected:
    void OnCreate() override {
        createdBy = nullptr;
        if (Instance() == this) {
            SceneManager::MakePersistent(Item());
            return;
        }
        Log::Info(QString(metaObject()->className()) + " already present in the scene so no need to use this ");
        Destroy(this);
    }

private:
    static inline QPointer<SceneComponent> _instance;
    /// Set while an instance made by Instance lives or has died with the scene manager still there.
    static inline QPointer<QObject> createdBy;
};
