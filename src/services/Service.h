#pragma once

#include <QObject>
#include <QPointer>

namespace KelvoPlugins {

/// The owner of every service's state. Services know nothing of scenes and live until they are shut down.
QObject* ServiceRoot();

/// Destroys all services, with their subscriptions, timers and pending replies. What they stored stays.
void ShutDownServices();

/// The one instance of a service's QObject class, made on first use.
template <class T>
T& Service() {
    static QPointer<T> instance;
    if (!instance) {
        instance = new T;
        instance->setParent(ServiceRoot());
    }
    return *instance;
}

} // namespace KelvoPlugins
