#pragma once

#include "engine/scene/SceneComponent.h"

/// Marks the item that holds the inventory's board pictures. The first one created is the one that is found.
class BoardImageManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static BoardImageManager* GetInstance() { return _instance; }

protected:
    void OnCreate() override {
        if (!_instance)
            _instance = this;
    }

private:
    static inline QPointer<BoardImageManager> _instance;
};
