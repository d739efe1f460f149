/*
 * Listens for pawns that reach the finish and switches on the particle item of the one it sits on.
 */
#pragma once

#include "foundation/hubs/GameStateEvent.h"

/// Shows a pawn's burst when it reaches the finish.
class PlayerParticleEffectPlayer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* homeParticle MEMBER _homeParticle)
public:
    void PlayParticle(const SceneComponent* pawn) {
        // The event names one pawn but reaches each listener, so comparing items picks out the
        // right one.
        if (pawn && pawn->Item() == Item())
            SetActive(_homeParticle, true);
    }

protected:
    void OnStart() override {
        if (const GameStateEvent* events = GameStateEvent::GetInstance())
            connect(events, &GameStateEvent::onPawnReachedHome, this, &PlayerParticleEffectPlayer::PlayParticle);
    }

private:
    QQuickItem* _homeParticle = nullptr;
};
