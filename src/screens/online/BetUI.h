#pragma once

#include "engine/tween/Tweens.h"
#include "foundation/widgets/BetAmountAnimater.h"
#include "foundation/widgets/NumberCounter.h"
#include "online/MultiplayerStatus.h"

/// A stake on the matchmaking panel: a counter, a sack that drops, and coins that fly to the pot.
class BetUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* betHolder MEMBER _betHolder)
    Q_PROPERTY(QQuickItem* coinSack MEMBER _coinSack)
    Q_PROPERTY(NumberCounter* numCounter MEMBER _numCounter)
    Q_PROPERTY(BetAmountAnimater* coins MEMBER _coins)
public:
    void UpdateStartingBet() { SetTextAnimation(MultiplayerStatus::BetAmount); }
    void SetTextAnimation(int amount) { _numCounter->SetValue(amount); }
    void FadeIn() { Tweens::Fade(_betHolder, 1, animationTime); }
    void FadeOut() { Tweens::Fade(_betHolder, 0, animationTime); }

    /// Drops the sack from above to its place at y = 0.
    Tween AnimateCoinSack() {
        _coinSack->setY(-200);
        _coinSack->setOpacity(1);
        return Tweens::Property(_coinSack, "y", 0, animationTime).SetEase(QEasingCurve::InBack);
    }

    void StartBetAnimation() { _coins->AddCoinsFrom(_betHolder, 100); }

private:
    static constexpr double animationTime = 0.3;

    QQuickItem* _betHolder = nullptr;
    QQuickItem* _coinSack = nullptr;
    NumberCounter* _numCounter = nullptr;
    BetAmountAnimater* _coins = nullptr;
};
