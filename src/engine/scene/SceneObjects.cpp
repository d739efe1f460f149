/*
 * Builds, moves and destroys scene objects so that component hooks run in order and on whole
 * trees. Building leads to a create pass limited to the new components, and changes of visibility
 * or parent go through a batch. `Destroy` dooms the components at once and leaves the teardown and
 * deletion to `DestroyImmediately` at the end of the frame.
 */
#include "engine/scene/SceneObjects.h"

#include "engine/scene/SceneManager.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace {

QList<QPointer<SceneComponent>> ComponentsOf(QObject* object) {
    QList<QPointer<SceneComponent>> components;
    if (auto* single = qobject_cast<SceneComponent*>(object))
        components.append(single);
    // Delegates of a view are drawn inside an item without being its QObject children, so both trees are searched.
    if (const auto* item = qobject_cast<QQuickItem*>(object)) {
        for (SceneComponent* drawn : GetComponentsInChildren<SceneComponent>(item, Inactive::Include))
            components.append(drawn);
    }
    // This search does not use the list of living components, so it also finds owned ones that
    // `Destroy` has already doomed.
    for (SceneComponent* owned : object->findChildren<SceneComponent*>()) {
        if (!components.contains(owned))
            components.append(owned);
    }
    return components;
}

} // namespace

QUrl QmlFile(const QString& path) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Pexaro/") + path);
}

QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties) {
    // Drawn before the build to mark where the new components begin. If it is 40, those numbered
    // from 41 are created, while an older one still waiting at 12 is left for the frame loop.
    const std::uint64_t order = Lifecycle::NextOrder();
    QQuickItem* item = SceneManager::Build(source, parent ? parent : SceneManager::SceneRoot(), properties);
    Lifecycle::CreateEnrolled(order);
    return item;
}

QQuickItem* Instantiate(const QUrl& source, QQuickItem* parent, const QVariantMap& properties) {
    return Instantiate(SceneManager::Template(source), parent, properties);
}

QQuickItem* NewSceneObject(const QString& name, QQuickItem* parent) {
    auto* item = new QQuickItem(parent ? parent : SceneManager::SceneRoot());
    item->setObjectName(name);
    return item;
}

void SetActive(QQuickItem* item, bool active) {
    // Qt reports visibility item by item down the tree. The batch gathers these reports, so that
    // the hooks follow declaration order instead.
    if (item)
        Lifecycle::Batch([=] { item->setVisible(active); });
}

void SetParent(QQuickItem* item, QQuickItem* parent) {
    Lifecycle::Batch([=] {
        item->setParentItem(parent);
        item->setParent(parent);
    });
}

void Destroy(QObject* object) {
    if (!object)
        return;
    for (SceneComponent* component : ComponentsOf(object))
        Lifecycle::Doom(component);
    Clock::AtEndOfFrame({object, [object] { DestroyImmediately(object); }});
}

void DestroyImmediately(QObject* object) {
    if (!object)
        return;
    // A hook may delete the object itself; the guard is then null and the deletion does nothing.
    // All hooks run before the deletion, while the tree is still whole.
    const QPointer guard = object;
    for (const auto& component : ComponentsOf(object)) {
        if (component)
            Lifecycle::TearDown(component);
    }
    delete guard.data();
}

bool IsInside(const QQuickItem* item, const QQuickItem* ancestor) {
    if (!ancestor)
        return false;
    for (; item; item = Curtain::SceneParent(item)) {
        if (item == ancestor)
            return true;
    }
    return false;
}
