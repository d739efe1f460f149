/*
 * Follows the auto-move status in `_away` and asks the validator to leave away mode at a press or
 * when the game completes; with no validator at the start nothing is hooked up.
 */
#include "match/online/AFKHandler.h"

#include "engine/Engine.h"
#include "match/online/OnlineMoveValidator.h"

void AFKHandler::OnStart() {
    _onlineMoveValidator = OnlineMoveValidator::Current();
    if (!_onlineMoveValidator)
        return;
    connect(MultiplayerStatus::Events(), &MultiplayerStatus::OnAutoMoveEnabled, this, [this](bool enabled) {
        // Repeated reports of the same state raise no signal.
        if (std::exchange(_away, enabled) != enabled)
            emit awayChanged();
    });
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &AFKHandler::DisableAutoPlay);
    // At the window, because a control may take the press.
    Engine::Instance()->Window().installEventFilter(this);
}

void AFKHandler::OnDestroy() {
    // Not through the validator, which may have gone first.
    if (_away)
        MultiplayerStatus::SetIsAutoMoveEnabled(false);
}

bool AFKHandler::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        DisableAutoPlay();
    // The press is only observed, so the event goes on to its receiver.
    return false;
}

void AFKHandler::DisableAutoPlay() {
    if (_onlineMoveValidator)
        _onlineMoveValidator->DisableAFKMode();
}
