#pragma once

#include "engine/scene/SceneComponent.h"

#include <QQmlListProperty>

/// One entry of a `CallFunctionAfterTime`.
class FunctionData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double callTime MEMBER callTime)
public:
    double callTime = 0;

signals:
    void functionToCall();
};

/// Earliest first; a missing entry is equal to any other.
struct FunctionDataComparer {
    bool operator()(const FunctionData* a, const FunctionData* b) const { return a && b && a->callTime < b->callTime; }
};

/// Raises each of its entries once, at that entry's time, and at most one in a frame.
class CallFunctionAfterTime : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<FunctionData> functionDatas READ Entries)
    /// Time is counted only while this is set; a held list asks for no frames.
    Q_PROPERTY(bool autoStart READ AutoStart WRITE SetAutoStart)
    Q_CLASSINFO("DefaultProperty", "functionDatas")
public:
    Q_INVOKABLE void Sort();
    Q_INVOKABLE void StartExecuting() { SetAutoStart(true); }
    bool AutoStart() const { return autoStart; }
    void SetAutoStart(bool start);

    QList<FunctionData*> functionDatas;
    bool autoStart = true;

protected:
    void OnStart() override { Sort(); }
    void OnFrame() override;

private:
    QQmlListProperty<FunctionData> Entries() { return {this, &functionDatas}; }

    double _currentTime = 0;
};
