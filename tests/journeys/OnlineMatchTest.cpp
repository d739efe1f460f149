#include "journeys/MatchSteps.h"
#include "support/LocalServer.h"

namespace {

constexpr double speed = 4;
constexpr int never = 3'600'000;
constexpr int lastCell = 999;
constexpr int home = -1;

using Cells = QList<QList<int>>; ///< By server seat, then by pawn.

QJsonArray ToJson(const QList<int>& numbers) {
    QJsonArray array;
    for (const int number : numbers)
        array.append(number);
    return array;
}

/// One phone against a computer seat of the server. The server never acts for either seat, so a match only gets on
/// by what the phone sends.
class OnlineMatch : public testing::Test {
protected:
    OnlineMatch() {
        server.Control("timing",
                       {{"turnTime", never}, {"answerWait", never}, {"absentWait", never}, {"fillWait", 500}});
        LogInAsGuest(phone);
        phone.UntilGone("connectButton");
    }

    void Start(Game game, const Cells& cells, const QList<int>& dice) {
        QJsonArray pawns;
        for (const QList<int>& seat : cells)
            pawns.append(ToJson(seat));
        server.Control("positions", {{"pawns", pawns}});
        server.Control("dice", {{"values", ToJson(dice)}});

        const QString logo = game == Game::Ludo ? "ludoLogo" : "classicLogo";
        if (!phone.Has(logo))
            phone.Tap("gameSwitch");
        phone.Until(logo);
        phone.Tap("onlineMode");
        phone.Tap("play");
        ReachMatch(phone);
    }

    /// The cells from which the moves that the phone sent as `event` began.
    QList<int> MovesSent(const QString& event) const {
        QList<int> cells;
        for (const QJsonValue& message : server.Received({{"event", event}}))
            cells.append(message["data"]["pawnBoardIndex"].toInt());
        return cells;
    }

    void PlayToWin() {
        PlayUntil(
            phone, [](const ScreenContents& screen) { return screen.Has("resultPanel"); }, 240);
    }

    LocalServer server{{.speed = speed}};
    Phone phone{{.server = server.Url(), .speed = speed}};
};

TEST_F(OnlineMatch, ALadderAndACaptureLeadToTheWinOverAComputerSeat) {
    Start(Game::Classic, {{lastCell, 69}, {95, 10}}, {2, 4, 3, 5});
    PlayToWin();
    EXPECT_EQ(MovesSent("on_pawn_moved"), QList<int>({69, 92, 95}));
    EXPECT_EQ(MovesSent("on_bot_moved_pawn"), QList<int>({10})) << "The other pawn would meet a snake";
}

TEST_F(OnlineMatch, APawnChoiceInLudoOutlivesALostConnection) {
    Start(Game::Ludo, {{lastCell, lastCell, 55, 56}, {10, 20}}, QList<int>(8, 1));
    PlayUntil(
        phone, [](const ScreenContents& screen) { return screen.IsEnabled("pawn_0_2"); }, 240);
    server.Control("drop");
    phone.UntilTrue("the phone has rejoined", [&](const ScreenContents&) {
        return !server.Received({{"event", "reconnect_to_game"}}).isEmpty();
    });
    PlayToWin();
}

TEST_F(OnlineMatch, AnIdleSeatIsPlayedUntilATapTakesItBack) {
    server.Control("timing", {{"turnTime", 4500}});
    Start(Game::Classic, {{10, 20}, {home, home}}, {});
    phone.Until("awayPanel", 120);
    phone.TapNow("awayPanel");
    phone.UntilGone("awayPanel");
}

} // namespace
