/*
 * Swaps scenes under one layer while persistent items live under another. Requests to load are put
 * off to the end of a frame, where `ReplaceScene` unloads, builds, and runs the create and start
 * hooks in that order. `Build` makes the items but leaves the hooks to its callers. Items that
 * move to the persistent layer may still depend on the scene that declared them, and `Unload` then
 * keeps that scene's root as a hidden shell.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/EngineAnalytics.h"
#include "engine/scene/SceneObjects.h"

#include <QQmlContext>
#include <QQmlEngine>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

QQuickItem* NewLayer(QQuickItem& parent) {
    auto* layer = new QQuickItem(&parent);
    layer->setSize(parent.size());
    return layer;
}

} // namespace

// The persistent layer is created second, and later siblings are drawn above earlier ones.
SceneManager::SceneManager(QQmlEngine& qml, QQuickItem& stage)
    : _qml(qml), _sceneLayer(NewLayer(stage)), _persistentLayer(NewLayer(stage)) {
    _current = this;
}

SceneManager::~SceneManager() {
    Unload();
    for (SceneComponent* component : FindComponents<SceneComponent>(Inactive::Include))
        Lifecycle::TearDown(component);
    // The shells of old scenes go first: that ends the bindings of their survivors before any of those is deleted.
    delete _sceneLayer;
    delete _persistentLayer;
    // Cleared last, since hooks that run during the teardown may call the static methods, which go
    // through it.
    _current = nullptr;
}

void SceneManager::SetScenes(QList<SceneInfo> scenes) {
    _current->_scenes = std::move(scenes);
}

void SceneManager::LoadScene(int index) {
    if (index < 0 || index >= _current->_scenes.size()) {
        Log::Error(QStringLiteral("There is no scene %1").arg(index));
        return;
    }
    // The old scene is destroyed in this call, so it waits until the caller, which may belong to
    // that scene, has returned.
    Clock::AtEndOfFrame({_current, [index] { ReplaceScene(Template(_current->_scenes[index].source), index); }});
}

void SceneManager::LoadSceneAsync(int index) {
    Clock::After(0, {_current, [index] { LoadScene(index); }}, TimeBase::Real);
}

void SceneManager::Prepare(int index) {
    if (index < 0 || index >= _current->_scenes.size())
        return;
    const QUrl& source = _current->_scenes[index].source;
    QQmlComponent*& compiled = _current->_templates[source];
    if (!compiled)
        compiled = new QQmlComponent(&_current->_qml, source, QQmlComponent::Asynchronous, _current);
}

void SceneManager::ReplaceScene(QQmlComponent* source, int index) {
    SceneManager& self = *_current;
    if (self._activeIndex < 0 && EngineAnalytics::InitializesOnStartup())
        EngineAnalytics::ResumeInitialization();
    self.Unload();
    self.ReleaseUnloaded();
    if (self._activeIndex >= 0)
        emit self.sceneUnloaded(self._activeIndex);

    // The index and the load time are set before the build, so that the new scene's bindings and
    // hooks read their own values and not those of the old scene.
    self._activeIndex = index;
    self._loadTime = Clock::Time();
    const QSizeF size = self._sceneLayer->size();
    // If the template is broken, `_scene` becomes null and `SceneRoot` answers with the scene
    // layer.
    self._scene = Build(source, self._sceneLayer, {{"width", size.width()}, {"height", size.height()}});
    Lifecycle::CreateEnrolled();
    emit self.sceneLoaded(index);
    Lifecycle::StartCreated();
    self._qml.collectGarbage();
}

void SceneManager::ReleaseUnloaded() {
    if (_activeIndex < 0)
        return;
    // What the old scene's script held goes before the new scene is built, and the allocator hands back the pages
    // that the old scene leaves free: the new scene then fills those, instead of piling up on top of them.
    _qml.collectGarbage();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void SceneManager::Unload() {
    if (!_scene)
        return;
    // Reading the flag also resets it, so the next scene starts without survivors.
    if (!std::exchange(_sceneHasSurvivors, false)) {
        DestroyImmediately(_scene);
        return;
    }

    // The survivors' bindings belong to the scene's root, so that stays behind as an empty shell.
    QQuickItem* shell = _scene;
    for (SceneComponent* component : GetComponentsInChildren<SceneComponent>(shell, Inactive::Include))
        Lifecycle::TearDown(component);
    _scene = nullptr;
    shell->setVisible(false);
    // A guarded copy, because deleting one child changes the list and may delete others. Those
    // turn null, and the casts below skip them.
    const QList<QPointer<QObject>> children(shell->children().begin(), shell->children().end());
    for (QObject* child : children) {
        // Other objects, such as a timer, stay in the shell, where the survivors' bindings can
        // still reach them.
        if (qobject_cast<QQuickItem*>(child) || qobject_cast<SceneComponent*>(child))
            DestroyImmediately(child);
    }
}

int SceneManager::ActiveIndex() {
    return _current->_activeIndex;
}

QString SceneManager::SceneName(int index) {
    return _current->_scenes.value(index).name;
}

double SceneManager::TimeSinceSceneLoad() {
    return Clock::Time() - _current->_loadTime;
}

QQuickItem* SceneManager::SceneRoot() {
    return _current->_scene ? _current->_scene.data() : _current->_sceneLayer;
}

QQuickItem* SceneManager::PersistentRoot() {
    return _current->_persistentLayer;
}

void SceneManager::MakePersistent(QQuickItem* item) {
    if (!item || IsPersistent(item))
        return;
    if (item == _current->_scene) {
        qWarning("The root of a scene cannot be persistent: give the component an item of its own");
        return;
    }
    // Climbs the item's contexts. Meeting the context of the scene's root means that the item's
    // bindings depend on it, so `Unload` must keep the shell. An item built from a file of its own
    // hangs from the engine's root context and does not meet it. The flag is only ever raised
    // here, so a later item cannot clear it.
    if (_current->_scene && qmlContext(item)) {
        const QQmlContext* sceneFile = qmlContext(_current->_scene);
        for (const QQmlContext* context = qmlContext(item); context; context = context->parentContext())
            _current->_sceneHasSurvivors |= context == sceneFile;
    }
    SetParent(item, _current->_persistentLayer);
}

bool SceneManager::IsPersistent(const QQuickItem* item) {
    return IsInside(item, _current->_persistentLayer);
}

QQmlComponent* SceneManager::Template(const QUrl& source) {
    QQmlComponent*& compiled = _current->_templates[source];
    if (compiled && compiled->isLoading()) {
        // Still compiling: a synchronous load of the same file waits for that work and reuses it.
        compiled->deleteLater();
        compiled = nullptr;
    }
    if (!compiled)
        compiled = new QQmlComponent(&_current->_qml, source, _current);
    return compiled;
}

QQuickItem* SceneManager::Build(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties) {
    if (!source)
        return nullptr;
    // An inline component must see the names around its declaration, so it is built in the context
    // where it was created.
    QQmlContext* context = source->creationContext() ? source->creationContext() : _current->_qml.rootContext();
    QObject* object = source->isReady() ? source->beginCreate(context) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) {
        // The parent and the properties are set between the two halves of creation, so that
        // bindings and `componentComplete` already find them.
        SetParent(item, parent);
        source->setInitialProperties(item, properties);
    }
    // A creation that has begun must be completed even if the root is no item; the object is
    // deleted only after that.
    if (object)
        source->completeCreate();
    if (!item || source->isError())
        qWarning("Cannot build %s: %s", qPrintable(source->url().toString()), qPrintable(source->errorString()));
    if (!item)
        delete object;
    return item;
}
