#pragma once

#include "engine/time/Routine.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

/// Behaviour attached to a scene object: declare it inside an item in QML, or use `AddComponent`.
///
/// It is active while its item is visible. Hooks run in declaration order; one that throws is logged.
class SceneComponent : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)
public:
    explicit SceneComponent(QObject* parent = nullptr);
    ~SceneComponent() override;

    /// The scene object that carries this component.
    QQuickItem* Item() const;
    bool IsActive() const;
    /// True from the moment that its destruction is requested.
    bool IsDestroyed() const { return _doomed; }

    /// A disabled component gets no start or frame hooks; its routines go on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Runs `routine` up to its first wait. It is stopped when the item is hidden or the component destroyed,
    /// and refused while the item is hidden.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Timed calls by name, in scaled time. Unlike routines they go on while the item is hidden.
    void Invoke(const QString& name, std::function<void()> call, double seconds);
    void InvokeRepeating(const QString& name, std::function<void()> call, double firstDelay, double interval);
    bool IsInvoking(const QString& name) const;
    void CancelInvoke(const QString& name);
    void CancelInvoke();

signals:
    void enabledChanged();

protected:
    /// Once, when the item is first visible. The whole scene exists by then, but later components are not created yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the create hooks of everything that was loaded with it and before its first frame.
    virtual void OnStart() {}
    /// A component that overrides a frame hook keeps the frame loop awake; see `SetFrameUpdates`.
    virtual void OnFrame() { _hasFrameHook = false; }
    virtual void OnLateFrame() { _hasLateFrameHook = false; }
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

    /// Switches the frame hooks off while they have nothing to do, so that a still screen costs nothing.
    void SetFrameUpdates(bool wanted);

    void classBegin() override {}
    void componentComplete() override;

private slots:
    void TearDown();

private:
    friend class Lifecycle;

    struct NamedCall {
        QString name;
        TimerHandle timer;
    };

    const std::uint64_t _order;
    std::vector<RoutineHandle> _routines;
    std::vector<NamedCall> _namedCalls;

    bool _enabled = true;
    bool _attached = false;
    bool _created = false;
    bool _running = false; ///< Between the enable and disable hooks.
    bool _started = false;
    bool _doomed = false;
    bool _wantsFrames = true;
    bool _hasFrameHook = true;
    bool _hasLateFrameHook = true;
};
