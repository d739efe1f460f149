/*
 * One animation is started and then stopped at chosen moments to check its order: the ladder
 * arrives, the players climb one after another, and ribbons, snakes, title and buttons follow. The
 * waits add up, to 0.31, 0.76, 1.06 and 1.66 seconds after the start, so changing one moves all
 * later checks.
 */
#include "screens/game/GameOverUIAnimator.h"
#include "foundation/panels/AnchoredPosition.h"
#include "support/TestScene.h"

namespace {

double Lift(const QString& name) {
    // The anchored position is read instead of the item's y because the end values of the animator
    // are given in the same terms.
    return AnchoredPosition::Of(Named(name)).Get(Qt::Vertical);
}

double Shift(const QString& name) {
    return AnchoredPosition::Of(Named(name)).Get(Qt::Horizontal);
}

} // namespace

TEST(GameOverUIAnimator, TheLadderComesFirstThenEachPlayerClimbsAndTheFinaleFramesTheTitle) {
    // Three holders and three end values are given for two players, so the third holder shows
    // whether the animator stops at the number of players.
    LoadTestScene(R"(import Pexaro.Screens
        Item {
            Item { id: ladder; objectName: "ladder" }
            Item { id: first; objectName: "first" }
            Item { id: second; objectName: "second" }
            Item { id: third; objectName: "third" }
            Item { id: ribbon; objectName: "ribbon" }
            Item { id: leftSnake; objectName: "leftSnake" }
            Item { id: rightSnake; objectName: "rightSnake" }
            Item { id: buttons; objectName: "buttons"; opacity: 0 }
            Item { id: title; objectName: "title"; scale: 0 }
            Item {
                GameOverUIAnimator {
                    objectName: "animator"
                    ladderGroup: ladder
                    playerHolders: [first, second, third]
                    endValuesHolder: [30, 20, 10]
                    numberOfPlayers: 2
                    ribbons: [ribbon]
                    snakes: [leftSnake, rightSnake]
                    buttonGroup: buttons
                    winnerTitle: title
                }
            }
        })");
    Named<GameOverUIAnimator>("animator")->StartAnimation();

    Advance(0.31);
    EXPECT_DOUBLE_EQ(Lift("ladder"), -800);
    EXPECT_LT(Lift("first"), 30);
    // The winner climbs, then stands alone for a moment.
    Advance(0.45);
    // At 0.76 s the first player has reached 30 and the second has not moved; at 1.06 s the second
    // is on the way.
    EXPECT_DOUBLE_EQ(Lift("first"), 30);
    EXPECT_DOUBLE_EQ(Lift("second"), 0);
    Advance(0.3);
    EXPECT_GT(Lift("second"), 0);
    EXPECT_DOUBLE_EQ(Named("title")->scale(), 0);

    Advance(0.6);
    EXPECT_DOUBLE_EQ(Lift("second"), 20);
    EXPECT_DOUBLE_EQ(Lift("third"), 0) << "only as many players climb as there are";
    // The title grows from 0 and the buttons fade in from 0, so reaching 1 shows that the finale
    // has run to its end.
    EXPECT_DOUBLE_EQ(Named("title")->scale(), 1);
    EXPECT_DOUBLE_EQ(Named("buttons")->opacity(), 1);
    EXPECT_DOUBLE_EQ(Lift("ribbon"), -8);
    // The snakes move by the same distance in opposite directions, one to each side of the title.
    EXPECT_DOUBLE_EQ(Shift("leftSnake"), 105);
    EXPECT_DOUBLE_EQ(Shift("rightSnake"), -105);
}
