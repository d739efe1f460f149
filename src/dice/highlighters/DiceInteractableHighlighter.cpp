/*
 * Switches the cube's place, scale, material and angles between waiting and rolling.
 */
#include "dice/highlighters/DiceInteractableHighlighter.h"

#include "engine/world/WorldObject.h"

void DiceInteractableHighlighter::ShowWaitingLook(bool waiting) {
    // Puts the cube's middle on its parent's origin: a 100 wide cube goes to x = -50.
    const QPointF centered = -_diceRenderer->boundingRect().center();
    _diceRenderer->setPosition(waiting ? centered + WorldObject::ToPixels(_posOffset) : centered);
    _diceRenderer->setScale(waiting ? _modelScaleWhileIdle : 1);
    _diceRenderer->SetMaterial(waiting ? DieCube::Stars : RollingMaterial());
    if (waiting)
        _diceRenderer->SetAngles(_idleRotation);
}
