#pragma once

#include <QJSEngine>

/// Hands an object to QML without handing over its ownership. For the `create` of a QML_SINGLETON, whose constructor
/// must be private (QML prefers a public one), and for an invokable that returns an object without a parent.
template <class T>
T* SharedWithQml(T* object) {
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
