/*
 * Turns game events into faces above pawns. OnCreate links each event to a list of faces,
 * ShowEmoji replaces the seat's previous face with a random new one, and ClearEmoji dismisses
 * those left when the game completes. _spawnedEmoji holds one guarded pointer for each colour,
 * which turns null when its item is destroyed.
 */
#include "match/reactions/EmojiShower.h"

#include "board/pawns/PawnEmojiSpawnPointProvider.h"
#include "engine/core/Random.h"
#include "engine/world/WorldCamera.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/hubs/GameStateEvent.h"
#include "foundation/objects/DisableAfterTime.h"
#include "foundation/timing/GameWait.h"

namespace NewSystem::GameplayEventsEffect {

void EmojiShower::OnCreate() {
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &EmojiShower::ClearEmoji);
    GameWait::SimpleWait(
        this, [this] { _emojiActive = true; }, 3);

    const GameStateEvent* events = GameStateEvent::GetInstance();
    if (!events)
        return;
    const auto cheer = [this](SceneComponent* pawn) { ShowEmoji(_happyFaces, pawn); };
    const auto groan = [this](SceneComponent* pawn) { ShowEmoji(_unhappyFaces, pawn); };
    // onPawnKilled carries the capturing pawn, onPawnKilledComplete the captured one after its way
    // home, so the first cheers and the second groans.
    connect(events, &GameStateEvent::onPawnKilled, this, cheer);
    connect(events, &GameStateEvent::onPawnKilledComplete, this, groan);
    connect(events, &GameStateEvent::onPawnReachedHome, this, [this, cheer](SceneComponent* pawn) {
        if (_emojiActive)
            cheer(pawn);
    });
    connect(events, &GameStateEvent::onSteppedOnSnakeStart, this, [groan](SceneComponent* pawn, bool started) {
        if (!started)
            groan(pawn);
    });
    connect(events, &GameStateEvent::onClimbedLadderStart, this, [this, cheer](SceneComponent* pawn, bool started) {
        // The pawn may be gone when the wait ends; the QPointer is then null and ShowEmoji ignores
        // it.
        if (!started)
            GameWait::SimpleWait(
                this, [cheer, climber = QPointer(pawn)] { cheer(climber); }, 0.1);
    });
}

void EmojiShower::ShowEmoji(const QStringList& faces, const SceneComponent* piece) {
    const auto* pawn = qobject_cast<const APawn*>(piece);
    if (faces.isEmpty() || !pawn || !pawn->OwnerPlayer || !pawn->IsActive())
        return;
    const auto* point = GetComponent<PawnEmojiSpawnPointProvider>(pawn->Item());
    if (!point)
        return;

    // A reference into the map, so the assignment below also stores the new face. The first use of
    // a colour creates a null entry.
    QPointer<QQuickItem>& shown = _spawnedEmoji[pawn->OwnerPlayer->GetInfo().playerColor];
    if (shown)
        Destroy(shown);
    // Range has to leave out its upper end: 3 faces need an index from 0 to 2.
    shown = Instantiate(_emojiTemplate, WorldCamera::Main()->World(),
                        {{"face", faces[Random::Range(0, int(faces.size()))]}});
    if (auto* object = qobject_cast<WorldObject*>(shown))
        object->SetPosition(point->GetEmojiSPawnLocation());
}

void EmojiShower::ClearEmoji() {
    // The map is emptied first, so the next ShowEmoji does not destroy a face that is being
    // dismissed.
    for (const QQuickItem* emoji : std::exchange(_spawnedEmoji, {})) {
        if (auto* timer = GetComponent<Utils::DisableAfterTime>(emoji))
            timer->DisableObj();
    }
}

} // namespace NewSystem::GameplayEventsEffect
