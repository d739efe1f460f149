/*
 * Spins a cube frame by frame in a routine that runs while the highlight is on. Switching either
 * way first returns the cube to zero angles.
 */
#include "dice/highlighters/DiceAutoRollHighlighter.h"

#include "dice/view/SpinAxis.h"

namespace {

const QList<QVector3D> spinAxes{{-1, 0, 0}, {0, -1, 0}, {1, 1, 0},  {1, 0, 1},
                                {0, 1, 1},  {-1, 1, 0}, {1, 0, -1}, {0, -1, 1}};

} // namespace

void DiceAutoRollHighlighter::EnableInteractionHighLight(bool value) {
    // Switching on again resets the pose but keeps the running spin and its axis.
    _objToRotate->SetAngles({});
    if (!value)
        _rollRoutine.Stop();
    else if (!_rollRoutine.IsRunning())
        _rollRoutine = StartRoutine(Spin());
}

QVector3D DiceAutoRollHighlighter::GetRandomRotationAxis() {
    const auto angle = [] { return static_cast<float>(Random::Range(0, 360)); };
    return {angle(), angle(), angle()};
}

void DiceAutoRollHighlighter::OnEnable() {
    if (_spinsWhenShown)
        EnableInteractionHighLight(true);
}

Routine DiceAutoRollHighlighter::Spin() {
    const QVector3D axis = RandomSpinAxis(spinAxes);
    while (true) {
        co_await NextFrame();
        // Frame time keeps the speed steady: at 90 degrees a second, 0.02 s turns 1.8 degrees.
        _objToRotate->Rotate(QQuaternion::fromEulerAngles(axis * Clock::DeltaTime() * _rotateSpeed));
    }
}
