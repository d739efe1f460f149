#pragma once

#include "board/Pieces.h"
#include "engine/scene/SceneComponent.h"

/// Gives every seat of the match its favour, and a developer a slider for each.
class FavourInstaller : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreate() override;

private:
    void Install(const PlayerList& players);
};
