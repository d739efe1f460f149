#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneComponent.h"

/// Follows the turns of an online seat. Seats are no longer dimmed while others play: it only notes that.
class PlayerDimmer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnStart() override;

private:
    static void Note() { Log::Info("Dimmer disabled"); }
};
