#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>

/// One entry of the scene list.
struct SceneInfo {
    QString name;
    QUrl source;
};

/// Holds the current scene and the objects that outlive scenes.
///
/// A load destroys the old scene, raises `sceneUnloaded`, builds the new one, runs its create hooks, raises
/// `sceneLoaded` and runs its start hooks.
class SceneManager : public QObject {
    Q_OBJECT
public:
    SceneManager(QQmlEngine& qml, QQuickItem& stage);
    ~SceneManager() override;

    static SceneManager* Events() { return _current; }

    static void SetScenes(QList<SceneInfo> scenes);
    /// Loads at the end of this frame.
    static void LoadScene(int index);
    /// Loads at the end of a later frame.
    static void LoadSceneAsync(int index);
    /// Compiles the scene's template on the loader's thread, so that a load that follows soon builds at once.
    static void Prepare(int index);
    /// Loads at once, as scene `index`. No code of the old scene may be on the stack.
    static void ReplaceScene(QQmlComponent* source, int index);

    /// -1 before the first load.
    static int ActiveIndex();
    static QString SceneName(int index);
    static double TimeSinceSceneLoad();

    static QQuickItem* SceneRoot();
    /// The parent of every scene in turn.
    static QQuickItem* SceneLayer() { return _current->_sceneLayer; }
    /// Drawn above the scene; its children are ordered by their `z`.
    static QQuickItem* PersistentRoot();
    /// Moves an item to the persistent root. It must be declared in the scene's own file or be the root of a template,
    /// since its bindings live only as long as the file that declares it.
    static void MakePersistent(QQuickItem* item);
    static bool IsPersistent(const QQuickItem* item);

    /// The compiled form of a QML file, kept for reuse.
    static QQmlComponent* Template(const QUrl& source);
    /// Builds the items of a template without running any hook; see `Instantiate`.
    static QQuickItem* Build(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties);

signals:
    void sceneUnloaded(int index);
    void sceneLoaded(int index);

private:
    void Unload();
    void ReleaseUnloaded();

    static inline SceneManager* _current = nullptr;

    QQmlEngine& _qml;
    QQuickItem* _sceneLayer;
    QQuickItem* _persistentLayer;
    QPointer<QQuickItem> _scene;
    QList<SceneInfo> _scenes;
    QHash<QUrl, QQmlComponent*> _templates;
    int _activeIndex = -1;
    double _loadTime = 0;
    bool _sceneHasSurvivors = false;
};
