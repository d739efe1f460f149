/*
 * Tests when the request for a review appears after a win. The fixture loads the scene but does
 * not start the services, so that a test can first set the rule on the server. Launch then starts
 * them and fetches the rule, and calling it again stands for another start of the game.
 * WinBringsPrompt plays the part of the result panel and reports whether the prompt came.
 */
#include "economy/review/InAppReviewManager.h"
#include "economy/review/RatingRule.h"
#include "foundation/hubs/GameManager.h"
#include "support/ServicesTest.h"
#include "support/TestScene.h"

using namespace InAppReview;

namespace {

class ReviewTest : public ServicesTest {
protected:
    ReviewTest() {
        LoadTestScene(R"(import Pexaro.Foundation
            import Pexaro.Screens
            Item {
                Item { LocalizationManager {} }
                ReviewLayer {}
            })",
                      4);
        GameManager::SetLoggedInToGameplayServer(true);
    }

    void Launch() {
        StartServices();
        RatingRule::Init();
        Settle();
    }

    /// Does what the result panel does after a win, and closes the dialog if it comes.
    static bool WinBringsPrompt() {
        InAppReviewManager* review = InAppReviewManager::Instance();
        // Once the prompt has been shown for the current rule, wins are no longer counted.
        // AskForReview is still called below and then has to show nothing.
        if (!review->IsReviewAlreadyShown()) {
            review->AddGameWonToPrefs();
            if (review->IsGameWonStreakCompleted())
                review->InitializeReviewManager();
        }
        Advance(0.1);
        review->AskForReview();
        Advance(0.1);
        if (!Screen::Find("testReview"))
            return false;
        Tap("testReviewStar_4");
        Tap("testReviewSubmit");
        return true;
    }
};

TEST_F(ReviewTest, ThePromptComesOncePerRuleVersionAfterEnoughWins) {
    // With two wins needed, the first brings nothing, the second the prompt and the third nothing.
    // Version 2 repeats this from the start, so neither the old wins nor the old prompt may count.
    for (const int version : {1, 2}) {
        server.Control("review-rule", {{"version", version}, {"minWin", 2}});
        Launch();
        EXPECT_FALSE(WinBringsPrompt());
        EXPECT_TRUE(WinBringsPrompt());
        EXPECT_FALSE(WinBringsPrompt());
    }
}

TEST_F(ReviewTest, APromptThatCouldNotBeShownComesAfterALaterWin) {
    server.Control("review-rule", {{"minWin", 1}});
    // Only the first fetch is garbled; the second Launch gets the rule.
    FailNext("/review-rule.json", "garble");
    Launch();
    EXPECT_FALSE(RatingRule::IsRatingRuleFetched());
    EXPECT_FALSE(WinBringsPrompt());

    Launch();
    // One win is enough now, but the prompt is blocked first by the lost game server and then by
    // the lost network. Neither attempt may count as shown, or the last win would bring nothing.
    GameManager::SetLoggedInToGameplayServer(false);
    EXPECT_FALSE(WinBringsPrompt());
    GameManager::SetLoggedInToGameplayServer(true);
    SetNetwork(false);
    EXPECT_FALSE(WinBringsPrompt());
    SetNetwork(true);
    EXPECT_TRUE(WinBringsPrompt());
}

} // namespace
