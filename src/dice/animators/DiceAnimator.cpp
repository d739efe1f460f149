/*
 * Animates a cube die in two layers: tweens make the outer model hop and swell, while a routine
 * spins the cube inside it. After the spin, a tween turns the cube onto its face, and its end
 * leads through `OnSettled` to `CompleteRoll`. The particle kind hooks into the same steps to hold
 * back the report of a six.
 */
#include "dice/animators/DiceAnimator.h"

#include "dice/view/SpinAxis.h"
#include "engine/scene/SceneObjects.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/GameWait.h"

namespace {

constexpr float hopHeight = 0.2f;
constexpr float hopExtraTime = 0.3f;
constexpr int punchVibrations = 5;
constexpr double sixRevealDelay = 0.3;
constexpr double sixEffectTime = 0.4;

const QList<QVector3D> spinAxes{{-1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {-1, 1, 0}, {1, 0, -1}, {0, -1, 1}};

} // namespace

void DiceAnimator::AnimateDice(int diceToGet, Callback<int> rollCompleteAction) {
    // The running roll keeps its value and callback; the new callback is never called.
    if (!IsRolling())
        IDiceAnimator::AnimateDice(diceToGet, std::move(rollCompleteAction));
}

void DiceAnimator::StartRoll() {
    // The jump starts from the model's present position, so an offset left by an interrupted hop
    // would carry over into this one.
    RestModel();
    // With the default ease-out of 0.3 s the hop takes 0.6 s, and so ends before the cube settles
    // at about 0.5 + 0.3 = 0.8 s.
    const double hopTime = _easeOutDuration + hopExtraTime;
    Tweens::Jump(_diceModel, _diceModel->Position(), hopHeight, 1, hopTime).SetEase(QEasingCurve::OutQuad);
    Tweens::PunchScale(_diceModel, _diceScaleMultiplier, hopTime, punchVibrations);
    StartRoutine(Roll());
}

void DiceAnimator::ShowFace() {
    RestModel();
    // The settling turn is a tween of its own, so stopping the routine does not end it; left
    // alive, it would turn the cube away from the face set here.
    Tweens::Kill(_cube);
    _cube->SetAngles(DieCube::FaceAngles(Face()));
}

Routine DiceAnimator::Roll() {
    const QVector3D axis = RandomSpinAxis(spinAxes);
    for (float timeLeft = _diceRollDuration; timeLeft > 0;) {
        timeLeft -= Clock::DeltaTime();
        _cube->Rotate(QQuaternion::fromAxisAndAngle(axis, Clock::DeltaTime() * static_cast<float>(_diceRollSpeed)));
        co_await NextFrame();
    }

    // Starting from wherever the random spin stopped keeps the cube from jerking as the settling
    // turn begins.
    const QQuaternion from = _cube->Orientation();
    const QQuaternion to = QQuaternion::fromEulerAngles(DieCube::FaceAngles(Face()));
    Tweens::Value(_cube, 0, 1, _easeOutDuration, [cube = Cube(), from, to](double progress) {
        cube->SetOrientation(QQuaternion::slerp(from, to, static_cast<float>(progress)));
    }).OnComplete({this, &DiceAnimator::OnSettled});
}

void DiceAnimator::RestModel() {
    Tweens::Kill(_diceModel);
    _diceModel->SetLocalPosition({});
    _diceModel->setScale(1);
}

void DiceAnimator_Particle::StartRoll() {
    // A six is reported after 0.3 s but its effect goes out after 0.4 s, so a new roll can begin
    // in between. The pending hide belongs to the old roll and is dropped, and the effect is put
    // out at once.
    CancelInvoke();
    SetActive(_effectParticle, false);
    DiceAnimator::StartRoll();
}

void DiceAnimator_Particle::ShowFace() {
    DiceAnimator::ShowFace();
    Cube()->SetMaterial(DieCube::Numbers);
}

void DiceAnimator_Particle::OnSettled() {
    // For a six the roll still counts as running during the delay, so `AnimateDice` goes on
    // ignoring requests.
    if (Face() != 6) {
        CompleteRoll();
        return;
    }
    SetActive(_effectParticle, true);
    GameWait::SimpleWait(
        this, [this] { CompleteRoll(); }, sixRevealDelay);
    // Not a routine: the effect must also go out when the die is hidden meanwhile.
    Invoke(
        "HideEffect", [this] { SetActive(_effectParticle, false); }, sixEffectTime);
}
