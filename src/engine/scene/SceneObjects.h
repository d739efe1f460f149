#pragma once

// Making, finding, showing and destroying scene objects and their components.
// A searched type may be a component class or an interface that components implement.

#include "engine/scene/Curtain.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneComponent.h"

#include <QList>
#include <QQmlComponent>
#include <QUrl>
#include <QVariantMap>

/// The address of a QML file of the app, as in `QmlFile("Board/pawns/ChessPawn.qml")`.
QUrl QmlFile(const QString& path);

/// Builds a template under `parent` (by default the current scene) and runs its create hooks.
/// Gives null, and a warning, when the template is broken.
QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent = nullptr, const QVariantMap& properties = {});
QQuickItem* Instantiate(const QUrl& source, QQuickItem* parent = nullptr, const QVariantMap& properties = {});

/// An empty scene object under `parent` (by default the current scene).
QQuickItem* NewSceneObject(const QString& name, QQuickItem* parent = nullptr);

/// Shows or hides an item, running the hooks inside it in declaration order. A null item is ignored.
void SetActive(QQuickItem* item, bool active);

/// Moves an item so that it is drawn in, and destroyed with, `parent`.
void SetParent(QQuickItem* item, QQuickItem* parent);

/// Destroys an item with all that is inside it, or a single component, at the end of the frame.
void Destroy(QObject* object);
/// The same at once. Only for when none of its code can be on the stack.
void DestroyImmediately(QObject* object);

/// Whether `item` is `ancestor` or is drawn inside it, also behind a curtain that is not drawn.
bool IsInside(const QQuickItem* item, const QQuickItem* ancestor);

/// Adds a new component to `item` and, if the item is visible, runs its create hook.
template <std::derived_from<SceneComponent> T, class... Args>
T* AddComponent(QQuickItem* item, Args&&... args) {
    const std::uint64_t order = Lifecycle::NextOrder();
    auto* component = new T(std::forward<Args>(args)...);
    component->setParent(item);
    Lifecycle::Enrol(component);
    Lifecycle::CreateEnrolled(order);
    return component;
}

enum class Inactive { Skip, Include };

/// The components of a type inside `root`, itself included, in declaration order.
template <class T>
QList<T*> GetComponentsInChildren(const QQuickItem* root, Inactive inactive = Inactive::Skip) {
    QList<T*> found;
    Lifecycle::Visit([&](SceneComponent* component) {
        auto* match = dynamic_cast<T*>(component);
        if (match && (inactive == Inactive::Include || component->IsActive()) && IsInside(component->Item(), root))
            found.append(match);
        return false;
    });
    return found;
}

template <class T>
T* GetComponentInChildren(const QQuickItem* root, Inactive inactive = Inactive::Skip) {
    return GetComponentsInChildren<T>(root, inactive).value(0);
}

/// The components of a type in the scene and among the persistent objects, in declaration order.
template <class T>
QList<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    QList<T*> found;
    Lifecycle::Visit([&](SceneComponent* component) {
        auto* match = dynamic_cast<T*>(component);
        if (match && (inactive == Inactive::Include || component->IsActive()))
            found.append(match);
        return false;
    });
    return found;
}

template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    return FindComponents<T>(inactive).value(0);
}

/// `FindComponent`, remembered for as long as the component lives: the body of a manager's `GetInstance`.
template <std::derived_from<SceneComponent> T>
T* FindInstance(Inactive inactive = Inactive::Skip) {
    static QPointer<T> instance;
    if (!instance)
        instance = FindComponent<T>(inactive);
    return instance;
}

/// The component of a type on `item` itself, active or not, including those declared in its curtains. Null for a
/// null item.
template <class T>
T* GetComponent(const QQuickItem* item) {
    if (!item)
        return nullptr;
    for (QObject* child : item->children()) {
        if (auto* match = dynamic_cast<T*>(qobject_cast<SceneComponent*>(child)))
            return match;
    }
    for (QObject* child : item->children()) {
        const auto* curtain = qobject_cast<Curtain*>(child);
        if (curtain && curtain->Stage() == item) {
            for (QObject* held : curtain->children()) {
                if (auto* match = dynamic_cast<T*>(qobject_cast<SceneComponent*>(held)))
                    return match;
            }
        }
    }
    return nullptr;
}

/// The component of a type on `item` or on its nearest ancestor that has one.
template <class T>
T* GetComponentInParent(const QQuickItem* item) {
    for (; item; item = Curtain::SceneParent(item)) {
        if (T* match = GetComponent<T>(item))
            return match;
    }
    return nullptr;
}
