/*
 * Plays the game-over sequence in two parts: the ladder and then the players slide one after
 * another, each step awaited, and the closing effects then run together.
 */
#include "screens/game/GameOverUIAnimator.h"

#include "engine/tween/Tweens.h"
#include "foundation/panels/AnchoredPosition.h"

Routine GameOverUIAnimator::Animate() {
    constexpr double step = 0.3;
    const auto lift = [](QQuickItem* item, double to) { return AnchoredPosition::Slide(item, Qt::Vertical, to, step); };

    co_await lift(_ladderGroup, -800);
    for (int place = 0; place < _numberOfPlayers; ++place) {
        co_await lift(_playerHolders.value(place), _endValuesHolder.value(place));
        if (place == 0)
            co_await Seconds(step); // The winner stands alone for a moment.
    }

    // Nothing from here on is awaited, so these tweens overlap, and the routine ends while they
    // may still be running.
    Tweens::Scale(_winnerTitle, 1, step).SetEase(QEasingCurve::InCirc);
    for (QQuickItem* ribbon : std::as_const(_ribbons))
        lift(ribbon, -8);
    Tweens::Fade(_buttonGroup, 1, step);
    AnchoredPosition::Slide(_snakes.value(0), Qt::Horizontal, 105, step).SetEase(QEasingCurve::InCirc);
    AnchoredPosition::Slide(_snakes.value(1), Qt::Horizontal, -105, step).SetEase(QEasingCurve::InCirc);
}
