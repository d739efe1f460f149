/*
 * Clears the stage at GameManager::onGameComplete: the board slides away, a seat shrinks, and the
 * given controls and the seats are hidden. AGameoverListener makes the connection in OnCreate and
 * leaves the animation to its subclasses; GameOverComponentDisabler connects by itself.
 */
#include "match/over/GameoverListeners.h"

#include "board/setup/GameMaster.h"
#include "engine/scene/SceneObjects.h"
#include "engine/tween/Tweens.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/timing/GameWait.h"

// A subclass that overrides OnCreate has to call this one, or its animation is never played.
void AGameoverListener::OnCreate() {
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &AGameoverListener::PlayGameoverAnimation);
}

void GameoverBoardAnimator::OnStart() {
    if (_boardModel)
        _startPos = _boardModel->position();
}

void GameoverBoardAnimator::PlayGameoverAnimation() {
    if (!_boardModel)
        return;
    // Start and target both derive from _startPos, so a repeat does not push the board further
    // away.
    _boardModel->setPosition(_startPos);
    const auto leave = [this] {
        Tweens::Move(_boardModel, _startPos + WorldObject::ToPixels(_moveDir), _animateTime)
            .SetEase(QEasingCurve::Type(_ease));
    };
    GameWait::SimpleWait(this, leave, _delayedTime);
}

void GameoverPlayerAnimator::PlayGameoverAnimation() {
    // Shrinking starts from full size, whatever the scale was.
    Item()->setScale(1);
    Tweens::Scale(Item(), 0, _animateTime).SetEase(QEasingCurve::Type(_ease));
    if (const auto* seat = GetComponent<APlayer>(Item())) {
        for (const APawn* pawn : seat->allPawns) {
            if (pawn)
                pawn->Item()->setScale(1);
        }
    }
}

void GameOverComponentDisabler::OnCreate() {
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &GameOverComponentDisabler::ClearStage);
}

void GameOverComponentDisabler::ClearStage() {
    for (QQuickItem* item : std::as_const(_componentsToDisable))
        SetActive(item, false);
    emit stageCleared();
    // Without a GameMaster only the given controls are hidden.
    if (const GameMaster* master = GameMaster::GetInstance()) {
        for (const APlayer* seat : master->GetAllInitializePlayers()) {
            if (seat)
                SetActive(seat->Item(), false);
        }
    }
}
