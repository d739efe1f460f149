/*
 * Plays online matches against a local server with fixed dice and pawn positions, and checks what
 * undoing a roll costs and which value is finally played. StartWith prepares the server, the
 * account and the match in that order. The tests then compare what the phone shows with the
 * messages the server received and the balance it holds.
 */
#include "journeys/MatchSteps.h"
#include "support/LocalServer.h"

namespace {

/// A match in which nothing ends by itself. It runs at true speed, because the undo is offered for only a moment.
class UndoRoll : public testing::Test {
protected:
    /// `constants` come from the server after its own, before the match.
    void StartWith(int gems, const QJsonObject& constants = {}) {
        // An hour in milliseconds, far longer than a test runs, so no turn ends by timeout while
        // the undo is being tried.
        constexpr int never = 3'600'000;
        server.Control("timing", {{"turnTime", never}, {"fillWait", 500}});
        server.Control("positions", {{"pawns", QJsonArray{QJsonArray{10, 20}, QJsonArray{-1, -1}}}});
        // One turn with four values: the first is the roll itself and the others are what the
        // three undos bring. The first pawn starts on 10, so its final cell tells which value was
        // played.
        server.Control("dice", {{"values", QJsonArray{QJsonValue(QJsonArray{1, 2, 3, 4})}}});
        LogInAsGuest(phone);
        // The account must exist before its gems can be set, hence the login first. The restart
        // makes the app load the new balance.
        SetPlayer({{"gem", gems}});
        phone.Restart();
        phone.UntilScene(2);
        phone.UntilGone("connectButton");
        if (!constants.isEmpty()) {
            // Sent only after the app has connected, so that these constants arrive on top of the
            // server's own, and before the match begins.
            server.Control("push", {{"socket", "gameplay"}, {"event", "bet_constant"}, {"data", constants}});
            phone.Wait(1);
        }
        phone.Tap("onlineMode");
        phone.Tap("play");
        ReachMatch(phone);
    }

    /// The server holds that many gems, and so does the menu once the player has left the match.
    void ExpectGemsAfterLeaving(int gems) {
        EXPECT_EQ(SetPlayer({})["balances"]["gem"].toInt(), gems);
        phone.Tap("pause");
        phone.Tap("exitMatch");
        phone.Tap("exitYes");
        ReachMenu(phone);
        phone.UntilText("gemBalance", QString::number(gems));
    }

    // With no changes only the id is sent, which leaves the player as it is and serves to read the
    // balance from the answer.
    QJsonValue SetPlayer(QJsonObject changes) const {
        changes.insert("id", server.NewestAccountId());
        return server.Control("player", changes);
    }

    // Must stay declared before the phone, whose options take the server's address. It is also
    // destroyed after the phone.
    LocalServer server;
    Phone phone{{.server = server.Url(), .speed = 1}};
};

TEST_F(UndoRoll, EachUndoCostsMoreAndOnlyTheLastValueIsPlayed) {
    StartWith(20);
    phone.Tap("die");
    // The three undos cost 2 + 4 + 8 = 14 gems, which leaves 6 of the 20. After them the price
    // reads "--" and a further tap brings only a toast.
    for (const char* price : {"2", "4", "8"}) {
        phone.UntilText("undoPrice", price);
        phone.Until("undoWindow");
        phone.TapNow("undoRoll");
    }
    phone.UntilText("undoPrice", "--");
    phone.Tap("pawn_0_0");
    phone.UntilTrue("the move is sent", [&](const ScreenContents&) {
        return !server.Received({{"event", "on_pawn_moved"}}).isEmpty();
    });

    // The server hears of one roll only, with the last value 4, and the pawn goes from 10 to 14.
    // The values that were undone are never reported.
    const QJsonArray rolls = server.Received({{"event", "on_dice_rolled"}});
    ASSERT_EQ(rolls.size(), 1);
    EXPECT_EQ(rolls[0]["data"]["dice"].toInt(), 4);
    EXPECT_EQ(server.Control("rooms")[0]["playerData"][0]["pawnPos"][0].toInt(), 14);
    EXPECT_EQ(SetPlayer({})["balances"]["gem"].toInt(), 6);
    phone.Tap("undoRoll");
    phone.UntilText("toast", "Max reroll limit reached");
}

TEST_F(UndoRoll, AnUndoThatTheServerDoesNotChargeForIsNotMadeAndItsPriceStays) {
    StartWith(20);
    // Lowered at the server alone, after the app has loaded 20 gems. The app therefore still
    // offers the undo, and the refusal comes from the server.
    SetPlayer({{"gem", 1}});
    phone.Tap("die");
    phone.UntilText("undoPrice", "2");
    phone.Until("undoWindow");
    phone.TapNow("undoRoll");
    phone.Until("fundsAlert");
    phone.Shot("/tmp/undo-refused.png");
    EXPECT_EQ(phone.Text("undoPrice"), "2");
    phone.Tap("fundsAlertClose");

    // The roll is the server's: its pawn moves by 1, and nothing was paid.
    const auto moves = [&] { return server.Received({{"event", "on_pawn_moved"}}); };
    PlayUntil(
        phone, [&](const ScreenContents&) { return !moves().isEmpty(); }, 30);
    EXPECT_EQ(moves().first()["data"]["dice"].toInt(), 1);
    ExpectGemsAfterLeaving(1);
}

TEST_F(UndoRoll, PricesThatCannotBeSoAreRefusedAndTheServersOwnArePaid) {
    // None of the pushed prices takes effect, not even the valid 3: the first undo still shows and
    // costs 2, leaving 18 of 20 gems.
    StartWith(20, {{"betArray", QJsonArray{100, 1000}}, {"RerollPrice", QJsonArray{-5, 0, 3}}, {"turnTime", 15000}});
    phone.Tap("die");
    phone.UntilText("undoPrice", "2");
    phone.Until("undoWindow");
    phone.Shot("/tmp/undo-server-prices.png");
    phone.TapNow("undoRoll");
    phone.UntilTrue("the undo is paid", [&](const ScreenContents&) {
        return !server.Received({{"event", "deduct_gem"}}).isEmpty();
    });
    EXPECT_EQ(server.Received({{"event", "deduct_gem"}}).first()["data"].toInt(), 2);
    ExpectGemsAfterLeaving(18);
}

TEST_F(UndoRoll, CanBeSwitchedOffAndOnButNotBoughtWithoutGems) {
    // One gem is less than the first price of 2. The app knows this balance, so it shows the alert
    // without asking the server to deduct anything.
    StartWith(1);
    phone.Tap("pause");
    phone.Tap("matchUndo");
    phone.Tap("pauseMenuClose");
    phone.Tap("undoSwitch");
    phone.Tap("alertYes");
    // Both must have gone before the die is tapped, or they could still cover it.
    phone.UntilGone("undoSwitch");
    phone.UntilGone("alertYes");

    phone.Tap("die");
    phone.Until("undoWindow");
    phone.TapNow("undoRoll");
    phone.Until("fundsAlert");
    EXPECT_TRUE(server.Received({{"event", "deduct_gem"}}).isEmpty());

    phone.Tap("fundsBuy");
    phone.Tap("testStorePay");
    phone.UntilText("alertText", "You have purchased Pocket Gems");
    phone.Tap("alertYes");
    // The purchase adds 50 gems to the one that was left, since the refused undo took nothing.
    EXPECT_EQ(SetPlayer({})["balances"]["gem"].toInt(), 51);
}

} // namespace
