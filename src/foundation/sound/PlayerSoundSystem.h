#pragma once

#include "engine/audio/AudioSource.h"

/// Turns the events of a match into sounds. Each game scene has one, beside its `GameStateEvent`.
class PlayerSoundSystem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList pawnMoved MEMBER pawnMoved)
public:
    /// Each step plays one of these.
    QStringList pawnMoved{"step"};
    QString pawnKilled = "capture";
    QString pawnReachedHome = "home";
    QString gameComplete = "complete";
    QString pawnMovedToStart = "enter";
    QString pawnClimbedLadder = "ladder";
    QString pawnSteppedOnSnake = "snake";
    QString diceRolled = "dice";
    QString pawnSafeClip = "safe";

protected:
    void OnCreate() override;

private:
    void PlayStep() const;
    void PlaySafe(SceneComponent* pawn) const;

    /// The dice fade out, so they do not share the other sounds' source.
    QPointer<AudioSource> diceAudioSource;
};
