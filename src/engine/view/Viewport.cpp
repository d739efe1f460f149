/*
 * Keeps the one Viewport that C++ and QML share, and announces a pixel ratio only when it differs
 * from the last.
 */
#include "engine/view/Viewport.h"

#include "engine/core/SharedWithQml.h"

Viewport* Viewport::Instance() {
    static Viewport viewport;
    return &viewport;
}

Viewport* Viewport::create(QQmlEngine*, QJSEngine*) {
    return SharedWithQml(Instance());
}

void Viewport::SetPixelRatio(double ratio) {
    if (std::exchange(_pixelRatio, ratio) != ratio)
        emit pixelRatioChanged();
}
