/*
 * Cycles a fixed set of coin items between an idle queue and flights to the target. A launch takes
 * coins out of the queue; each arrival hides its coin, puts it back and raises the count. The
 * queue must be filled first, which the create hook does.
 */
#include "foundation/widgets/BetAmountAnimater.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObjects.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundManager.h"

void BetAmountAnimater::PrepareCoins() {
    for (int i = 0; i < maxCoins && animatedCoinTemplate; ++i) {
        if (QQuickItem* coin = Instantiate(animatedCoinTemplate, Item(), {{"visible", false}}))
            coinsQueue.enqueue(coin);
    }
}

QPointF BetAmountAnimater::CentreOf(const QQuickItem* item) const {
    // Mapped into this component's item, where the coins live; without an item it is the origin.
    return item ? Item()->mapFromItem(item, item->boundingRect().center()) : QPointF();
}

void BetAmountAnimater::AddCoins(QPointF from, int amount) {
    const QPointF targetPosition = CentreOf(target); // Taken now: the target may have slid since the pool was made.
    // Stops when the idle coins run out: asking for 20 with 12 idle launches 12, and the other 8
    // are not kept for later.
    for (; amount > 0 && !coinsQueue.isEmpty(); --amount) {
        QQuickItem* coin = coinsQueue.dequeue();
        // A coin destroyed while idle leaves a null entry, which is dropped but still uses up one
        // of the amount.
        if (!coin)
            continue;
        // Positions refer to a coin's top left corner, so half its size is taken off both ends of
        // the flight.
        const QPointF middle = coin->boundingRect().center();
        coin->setPosition(from + QPointF(Random::Range(-spread, spread), 0) - middle);
        SetActive(coin, true);
        const auto arrive = [this, coin] {
            SetActive(coin, false);
            coinsQueue.enqueue(coin);
            SetCoins(_c + 1);
        };
        Tweens::Move(coin, targetPosition - middle, Random::Range(minAnimDuration, maxAnimDuration))
            .SetEase(QEasingCurve::Type(easeType))
            .OnComplete({this, arrive});
    }
    emit animationCompleted();
}

void BetAmountAnimater::SetParticles(QQmlComponent* coinTemplate) {
    // Read by PrepareCoins, so coins already pooled stay as they are.
    animatedCoinTemplate = coinTemplate ? coinTemplate : defaultTemplate.data();
}

void BetAmountAnimater::SetCoins(int coins) {
    _c = coins;
    Log::Info("Called ");
    emit animationCompleted();
    SoundManager::PlaySoundWithVolume(collectedSound, 0.09);
}
