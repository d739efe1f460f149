#pragma once

// For tests that run in this process. Every test starts with an engine on a virtual clock and no scene.

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "support/Printers.h"
#include "support/inspection/Screen.h"
#include "support/inspection/Time.h"

#include <gmock/gmock.h>

/// Loads QML text as scene `index` and returns its root. QtQuick and Pexaro.Engine are imported already.
QQuickItem* LoadTestScene(const QByteArray& qml, int index = 0);

/// The item or component of that objectName, visible or not. Throws when there is none.
QObject* NamedObject(const QString& name);

template <class T = QQuickItem>
T* Named(const QString& name) {
    return &dynamic_cast<T&>(*NamedObject(name));
}

/// A real press and release on the visible item of that name. Throws when there is none.
void Tap(const QString& name);
