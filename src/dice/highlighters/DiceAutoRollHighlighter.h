#pragma once

#include "board/pawns/IInteractionHighlighter.h"
#include "dice/view/DieCube.h"

/// Spins a cube without end, about an axis drawn each time that it is switched on.
class DiceAutoRollHighlighter : public IInteractionHighlighter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DieCube* objToRotate MEMBER _objToRotate REQUIRED)
    /// Degrees a second.
    Q_PROPERTY(float rotateSpeed MEMBER _rotateSpeed)
    /// Switches it on whenever its item is shown.
    Q_PROPERTY(bool spinsWhenShown MEMBER _spinsWhenShown)
public:
    void EnableInteractionHighLight(bool value) override;

    static QVector3D GetRandomRotationAxis();

protected:
    void OnEnable() override;

private:
    Routine Spin();

    QPointer<DieCube> _objToRotate;
    float _rotateSpeed = 0;
    bool _spinsWhenShown = false;
    RoutineHandle _rollRoutine;
};
