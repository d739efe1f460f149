/*
 * Connects the match events of the hub to clips played through SoundManager. The connections are
 * made once, in OnCreate, so the hub must exist by then; without it the component stays silent.
 * The dice use a source created here, and the other events use the shared one.
 */
#include "foundation/sound/PlayerSoundSystem.h"

#include "engine/core/Random.h"
#include "foundation/hubs/GameStateEvent.h"
#include "foundation/hubs/IBoardPiece.h"
#include "foundation/sound/SoundManager.h"

namespace {

constexpr double loudVolume = 0.6;

/// The entry cell, the home column and the last cell have sounds of their own.
bool IsQuietSafeCell(int index) {
    // So 1, 52 to 57 and 100 are quiet, while 51 and 58 are not.
    return index == 1 || (index >= 52 && index <= 57) || index == 100;
}

} // namespace

void PlayerSoundSystem::OnCreate() {
    GameStateEvent* hub = GameStateEvent::GetInstance();
    if (!hub) {
        Log::Info("gameState event not initialized , sound wont be played !!");
        return;
    }
    diceAudioSource = AddComponent<AudioSource>(Item());
    diceAudioSource->SetVolume(0.5);

    // The lambdas refer to the member itself, so a clip changed later is heard without connecting
    // again. Pass only members of this component here: a temporary would be gone before the event
    // arrives.
    const auto play = [](const QString& clip) { return [&clip] { SoundManager::PlaySoundCLip(clip); }; };
    const auto playAtStart = [](const QString& clip) {
        return [&clip](SceneComponent*, bool started) {
            if (started)
                SoundManager::PlaySoundCLip(clip);
        };
    };
    connect(hub, &GameStateEvent::onPawnMoved, this, &PlayerSoundSystem::PlayStep);
    connect(hub, &GameStateEvent::onPawnKilled, this, play(pawnKilled));
    connect(hub, &GameStateEvent::onPawnReachedHome, this, play(pawnReachedHome));
    connect(hub, &GameStateEvent::onPawnMovedToStart, this, play(pawnMovedToStart));
    connect(hub, &GameStateEvent::onClimbedLadderStart, this, playAtStart(pawnClimbedLadder));
    connect(hub, &GameStateEvent::onSteppedOnSnakeStart, this, playAtStart(pawnSteppedOnSnake));
    connect(hub, &GameStateEvent::onSteppedOnStar, this, &PlayerSoundSystem::PlaySafe);
    connect(hub, &GameStateEvent::onGameOver, this,
            [this] { SoundManager::PlaySoundWithVolume(gameComplete, loudVolume); });
    // The fade begins once 30% of the clip has passed.
    connect(hub, &GameStateEvent::onDiceRolled, this,
            [this] { SoundManager::PlayFadeSound(diceAudioSource, diceRolled, 0.3); });
}

void PlayerSoundSystem::PlayStep() const {
    // The list can be replaced from QML, and picking an index needs at least one entry.
    if (pawnMoved.isEmpty())
        Log::Info("Pawn move sound not set in inspector");
    else
        SoundManager::PlaySoundCLip(pawnMoved[Random::Range(0, static_cast<int>(pawnMoved.size()))], true);
}

void PlayerSoundSystem::PlaySafe(SceneComponent* pawn) const {
    const auto* piece = dynamic_cast<const IBoardPiece*>(pawn);
    // A null pawn, or one that is not a board piece, still gets the sound; only a piece known to
    // stand on a quiet cell suppresses it.
    if (!piece || !IsQuietSafeCell(piece->GetCurrentBoardIndex()))
        SoundManager::PlaySoundWithVolume(pawnSafeClip, loudVolume);
}
