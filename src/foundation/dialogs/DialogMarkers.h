#pragma once

#include "engine/scene/SceneComponent.h"

/// Marks the item that dims the screen behind an alert.
class Backdrop : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
};

/// Marks the item under which alerts are made.
class DialougeRoot : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
};

/// Marks an item that toasts keep clear of, as they do of controls: a title, or a player's card in a match.
class KeepClearOfToasts : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// A title over a page that is all controls may hand its place to a toast that finds no other, and steps aside
    /// while the toast is shown.
    Q_PROPERTY(bool makesWay MEMBER makesWay)
    Q_PROPERTY(bool steppedAside READ SteppedAside NOTIFY steppedAsideChanged)
public:
    bool MakesWay() const { return makesWay; }
    bool SteppedAside() const { return steppedAside; }
    void StepAside(bool aside) {
        if (std::exchange(steppedAside, aside) != aside)
            emit steppedAsideChanged();
    }

signals:
    void steppedAsideChanged();

private:
    bool makesWay = false;
    bool steppedAside = false;
};
