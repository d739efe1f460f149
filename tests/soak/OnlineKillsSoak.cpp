// Plays online matches of snakes and ladders between two phones and, at random moments of a turn, kills one of them,
// cuts its network or has the server drop its socket. Every roll and move that a phone made must reach the server once
// and as chosen, both boards must stay the server's, and each match must end with the server's balances shown.

#include "journeys/MatchSteps.h"
#include "soak/Budget.h"
#include "support/LocalServer.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <cmath>
#include <random>

namespace {

/// Both phones and the server run at this pace, so that their waits keep their proportions.
constexpr double speed = 2;
constexpr int home = -1;
/// Longer than a restart and the pause after it, so that a lost report shows as lost and not as late.
constexpr int turnTime = 40'000;
/// A roll or move tapped this soon before a kill may have died with the app (true milliseconds).
constexpr qint64 killExcuseMs = 4000;
/// A report is owed only when the server would have waited this much longer for it (seconds of the match).
constexpr double owedMargin = 4;
/// Seconds of play after which a match is ended by leaving it.
constexpr double longestMatch = 180;

struct Player : Phone {
    Player(const LocalServer& server, int seed) : Phone({.server = server.Url(), .seed = seed, .speed = speed}) {
        LogInAsGuest(*this);
        UntilGone("connectButton");
        id = server.NewestAccountId();
    }

    QString id;
    int seat = 0; ///< In the server's match.
    /// What was last done to this phone, and when (true milliseconds of the soak).
    QString story;
    qint64 storyAt = -1;
    qint64 killedAt = -1;
    /// The server's turns in which this run of the app has tapped the die, and a pawn.
    int rolledIn = -1, movedIn = -1;
    qint64 rolledAt = -1;
};

/// A roll or a move that a phone made, with the server's turn at that moment.
struct MadeReport {
    Player* player;
    QString event;
    int actionIndex = 0;
    int pawn = -1;
    /// The server was waiting for it, with time to spare.
    bool owed = false;
    qint64 at = 0;
    QString story;
};

/// The cells of the pawns on a phone's board, by server seat; a pawn off the board is at home.
QList<QList<int>> CellsShown(const ScreenContents& screen, int ownSeat) {
    static const QRegularExpression pawnName("^pawn_(\\d)_(\\d)$");
    QList<QList<int>> cells(2);
    const ScreenContents::Item* board = screen.Find("board");
    if (!board)
        return {};
    const QRect area = board->bounds;
    for (const ScreenContents::Item& item : screen.items) {
        const auto match = pawnName.match(item.name);
        if (!match.hasMatch())
            continue;
        const int local = match.captured(1).toInt(), pawn = match.captured(2).toInt();
        const int serverSeat = local == 0 ? ownSeat : 1 - ownSeat;
        const QPoint middle = item.bounds.center();
        int cell = home;
        if (area.contains(middle)) {
            const int column = std::clamp((middle.x() - area.left()) * 10 / area.width(), 0, 9);
            const int row = 9 - std::clamp((middle.y() - area.top()) * 10 / area.height(), 0, 9);
            cell = row * 10 + (row % 2 == 0 ? column : 9 - column) + 1;
        }
        QList<int>& seat = cells[serverSeat];
        if (seat.size() <= pawn)
            seat.resize(pawn + 1, home);
        seat[pawn] = cell;
    }
    return cells;
}

QString Describe(const QList<QList<int>>& cells) {
    QStringList seats;
    for (const QList<int>& seat : cells) {
        QStringList pawns;
        for (const int cell : seat)
            pawns.append(QString::number(cell));
        seats.append(pawns.join(' '));
    }
    return seats.join(" | ");
}

class OnlineKiller {
public:
    OnlineKiller(LocalServer& server, Budget& budget, std::uint32_t seed)
        : _server(server), _budget(budget), _random(seed) {}

    /// Plays one match to its result, disturbing it while the budget lasts. Returns what went wrong.
    QStringList PlayMatch(Player& first, Player& second, bool isPrivate) {
        _players = {&first, &second};
        _faults.clear();
        _made.clear();
        _left = false;
        _name = QString("match %1 (%2)").arg(++_matches).arg(isPrivate ? "private" : "public");
        try {
            Begin(isPrivate);
            PlayToResult();
            for (Player* player : _players)
                ExpectTheServersCoins(*player, !(_left && player == _players[0]));
        } catch (const std::exception& error) {
            Fault(error.what());
            for (Player* player : _players)
                Recover(*player);
        }
        CheckReports();
        return _faults;
    }

    int Matches() const { return _matches; }
    int Kills() const { return _kills; }
    int Cuts() const { return _cuts; }
    int Drops() const { return _drops; }
    int Checked() const { return _checked; }

private:
    enum class Moment { BeforeRoll, AfterRoll, DuringChoice, AfterMove, OthersTurn, DuringReconnect };
    enum class Blow { Kill, Cut, Drop };

    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }
    /// Spread evenly over the range as the calls go on, from a random start, so that a narrow window of time is met
    /// within a few tries whatever the seed.
    double Spread(double low, double high, int& calls) {
        constexpr double goldenRatio = 0.6180339887498949;
        const double fraction = std::fmod(_spreadStart + goldenRatio * calls++, 1.0);
        return low + fraction * (high - low);
    }
    int Chance(int below) { return std::uniform_int_distribution(0, below - 1)(_random); }

    /// Every moment with every blow comes once in a round, in a random order; a tapped move meets a lost connection
    /// twice as often, as that is when a move is likeliest to go astray.
    std::pair<Moment, Blow> NextBlow() {
        if (_deck.isEmpty()) {
            for (const Moment moment : {Moment::BeforeRoll, Moment::AfterRoll, Moment::DuringChoice, Moment::AfterMove,
                                        Moment::OthersTurn}) {
                for (const Blow blow : {Blow::Kill, Blow::Cut, Blow::Drop})
                    _deck.append({moment, blow});
            }
            _deck.append({{Moment::AfterMove, Blow::Cut}, {Moment::AfterMove, Blow::Drop}});
            _deck.append({{Moment::DuringReconnect, Blow::Kill}, {Moment::DuringReconnect, Blow::Kill}});
            std::shuffle(_deck.begin(), _deck.end(), _random);
        }
        return _deck.takeLast();
    }

    void Fault(const QString& what) { _faults.append(_name + ": " + what); }

    void Script() {
        QJsonArray pawns;
        for (int seat = 0; seat < 2; ++seat) {
            // Both pawns on their way near the end, so that most throws offer a choice: a pawn that alone can move
            // is moved by the app itself, which would mend a lost tap.
            pawns.append(QJsonArray{80 + Chance(14), 80 + Chance(14)});
        }
        _server.Control("positions", {{"pawns", pawns}});
    }

    static void OpenClassic(Player& player) {
        if (!player.Has("classicLogo"))
            player.Tap("gameSwitch");
        player.Until("classicLogo");
    }

    void Begin(bool isPrivate) {
        _server.Control("forget-received");
        Script();
        Player& host = *_players[0];
        Player& guest = *_players[1];
        for (Player* player : _players)
            OpenClassic(*player);
        if (isPrivate) {
            host.Tap("friendsMode");
            host.Tap("createRoom");
            const QString code = host.Text("roomCode");
            guest.Tap("friendsMode");
            guest.Fill("roomCodeField", code);
            guest.Tap("joinRoom");
            guest.UntilText("lobbyStatus", "Waiting for host to begin");
            guest.Tap("roomColor_0");
            host.UntilTrue("red is taken", [](const ScreenContents& screen) { return !screen.IsEnabled("roomColor_0"); });
            host.Tap("roomColor_3");
            host.Tap("startRoom");
        } else {
            for (Player* player : _players) {
                player->Tap("onlineMode");
                player->Tap("players_2");
                player->Tap("play");
                player->Until("matchmaking");
            }
        }
        for (Player* player : _players)
            ReachMatch(*player);
        const QJsonObject state = MatchState();
        const QJsonArray order = state["room"]["roomPlayers"].toArray();
        for (Player* player : _players)
            player->seat = order[0].toString() == player->id ? 0 : 1;
    }

    /// The server's snapshot of the match, or an empty object before it starts and after it ends.
    QJsonObject MatchState() const {
        for (const QJsonValue& room : _server.Control("rooms", {{"player", _players[0]->id}}).toArray()) {
            if (room.toObject().contains("playerData"))
                return room.toObject();
        }
        return {};
    }

    static QList<QList<int>> ServerCells(const QJsonObject& state) {
        QList<QList<int>> cells;
        for (const QJsonValue& seat : state["playerData"].toArray()) {
            QList<int> pawns;
            for (const QJsonValue& cell : seat["pawnPos"].toArray())
                pawns.append(cell.toInt());
            cells.append(pawns);
        }
        return cells;
    }

    /// The die waits for this phone's tap: the hand points at it.
    static bool MayRoll(const ScreenContents& screen) {
        return screen.Has("turnSeat_0") && screen.Has("dieHand") && screen.CanTap("die");
    }

    static QStringList MovablePawns(const ScreenContents& screen) {
        static const QRegularExpression ownPawn("^pawn_0_\\d$");
        QStringList pawns;
        for (const ScreenContents::Item& item : screen.items) {
            if (item.enabled && !item.covered && ownPawn.match(item.name).hasMatch())
                pawns.append(item.name);
        }
        return pawns;
    }

    /// Taps the die or a pawn, and notes what the server will have to hear of it.
    bool Make(Player& player, const QString& control) {
        const QJsonObject state = MatchState();
        const bool isRoll = control == "die";
        const int turn = state["actionIndex"].toInt();
        // A person who has moved waits for the turn to end, and taps the die again only when the first tap did not
        // take.
        if ((!isRoll && player.movedIn == turn) ||
            (isRoll && player.rolledIn == turn && _clock.elapsed() - player.rolledAt < 3000))
            return false;
        if (!player.TapIfThere(control))
            return false;
        (isRoll ? player.rolledIn : player.movedIn) = turn;
        if (isRoll)
            player.rolledAt = _clock.elapsed();
        MadeReport made{.player = &player,
                        .event = isRoll ? "on_dice_rolled" : "on_pawn_moved",
                        .actionIndex = turn,
                        .pawn = isRoll ? -1 : control.back().digitValue(),
                        .at = _clock.elapsed()};
        // A roll goes out once the chance to pay for another has passed, or with the move, so the server may still
        // be waiting for the roll when a pawn is tapped.
        const int awaiting = state["interactionState"].toInt();
        made.owed = !state.isEmpty() && state["index"].toInt() == player.seat &&
                    (awaiting == 1 || (awaiting == 2 && !isRoll)) && state["time"].toDouble() > owedMargin;
        // Not tapped again while the die starts to roll.
        for (int look = 0; isRoll && look < 10 && MayRoll(player.Look()); ++look)
            player.Wait(0.1);
        if (_clock.elapsed() - player.storyAt < 30'000)
            made.story = player.story;
        _made.append(made);
        return true;
    }

    void Tell(Player& player, const QString& what) {
        player.story = what;
        player.storyAt = _clock.elapsed();
    }

    /// Plays both phones by their taps until both show the result, disturbing one of them now and then.
    void PlayToResult() {
        QMap<Player*, double> alertShown;
        int disturbedTurn = -1;
        for (double played = 0;; played += 0.25) {
            if (played > 900)
                throw std::runtime_error("the match did not reach its result");
            // A run of exact throws can keep a match going for long; then the first phone leaves, and the other wins.
            // It leaves once the other may roll, when nothing that it made is still on its way.
            if (played > longestMatch && MayRoll(_players[1]->Look()) && _players[0]->Look().Has("pause")) {
                Player& leaver = *_players[0];
                leaver.Tap("pause");
                leaver.Tap("exitMatch");
                leaver.Tap("exitYes");
                ReachMenu(leaver);
                _players[1]->Until("resultPanel", 60);
                _left = true;
                return;
            }
            bool over = true;
            for (Player* player : _players) {
                const ScreenContents screen = player->Look();
                if (screen.Has("resultPanel"))
                    continue;
                over = false;
                if (screen.Has("alertText")) {
                    // A person reads an alert before answering it.
                    if ((alertShown[player] += 0.25) > 6 && player->TapIfThere("alertYes"))
                        alertShown[player] = 0;
                    continue;
                }
                alertShown[player] = 0;
                if (screen.CanTap("awayPanel")) {
                    player->TapIfThere("awayPanel");
                    continue;
                }
                if (const QStringList pawns = MovablePawns(screen); !pawns.isEmpty()) {
                    Make(*player, pawns[Chance(int(pawns.size()))]);
                    continue;
                }
                if (!MayRoll(screen))
                    continue;
                const QJsonObject state = MatchState();
                CompareBoards(state);
                const int turn = state["actionIndex"].toInt();
                if (turn != disturbedTurn && _budget.Left() && Chance(2) == 0) {
                    disturbedTurn = turn;
                    Disturb(*player);
                } else {
                    Make(*player, "die");
                }
            }
            if (over)
                return;
            _players[0]->Wait(0.25);
        }
    }

    /// Once the phones are at rest in a turn that waits for its roll, each must show the server's board.
    void CompareBoards(const QJsonObject& state) {
        const QList<QList<int>> expected = ServerCells(state);
        QStringList differences;
        for (int look = 0; look < 12; ++look) {
            differences.clear();
            for (Player* player : _players) {
                const ScreenContents screen = player->Look();
                const QList<QList<int>> shown = CellsShown(screen, player->seat);
                if (!shown.isEmpty() && shown != expected)
                    differences.append(QString("phone %1 shows %2").arg(player->id, Describe(shown)));
            }
            if (differences.isEmpty())
                break;
            _players[0]->Wait(0.25);
        }
        ++_checked;
        if (!differences.isEmpty()) {
            Fault(QString("in turn %1 the server has %2, but %3%4")
                      .arg(state["actionIndex"].toInt())
                      .arg(Describe(expected), differences.join(", "),
                           _lastBlow.isEmpty() ? "" : " (after " + _lastBlow + ")"));
        }
    }

    /// The phone in turn may roll now. Something happens to it or to the other phone at a random moment of the turn.
    void Disturb(Player& actor) {
        const auto [moment, blow] = NextBlow();
        Player& other = *_players[_players[0] == &actor ? 1 : 0];
        Player& victim = moment == Moment::OthersTurn ? other : actor;
        QString what;
        switch (moment) {
        case Moment::BeforeRoll:
            what = "before the roll";
            break;
        case Moment::AfterRoll:
        case Moment::OthersTurn: {
            Make(actor, "die");
            const double pause = Between(0, 1.5);
            actor.Wait(pause);
            what = QString("%1 s after %2 roll").arg(pause, 0, 'f', 2).arg(moment == Moment::OthersTurn ? "the other's" : "its");
            break;
        }
        case Moment::DuringChoice:
        case Moment::AfterMove: {
            Make(actor, "die");
            actor.UntilTrue("the die has settled", [](const ScreenContents& screen) {
                return !MovablePawns(screen).isEmpty() || !screen.Has("turnSeat_0");
            });
            const QStringList pawns = MovablePawns(actor.Look());
            if (moment == Moment::AfterMove && !pawns.isEmpty()) {
                Make(actor, pawns[Chance(int(pawns.size()))]);
                const double pause = blow == Blow::Kill ? Between(0, 0.7) : Spread(0, 0.7, _afterMoves);
                actor.Wait(pause);
                what = QString("%1 s after its pawn was tapped").arg(pause, 0, 'f', 2);
            } else {
                const double pause = Between(0, 1.5);
                actor.Wait(pause);
                what = QString("%1 s into its pawn choice").arg(pause, 0, 'f', 2);
            }
            break;
        }
        case Moment::DuringReconnect: {
            if (Chance(2) == 0) {
                _server.Control("drop", {{"socket", "gameplay"}, {"player", victim.id}});
                what = "its socket dropped";
            } else {
                victim.SetNetwork(false);
                victim.Wait(Between(0.2, 1.5));
                victim.SetNetwork(true);
                what = "its network cut";
            }
            const double pause = Between(0, 2);
            victim.Wait(pause);
            what += QString(" and reconnecting for %1 s").arg(pause, 0, 'f', 2);
            break;
        }
        }
        switch (blow) {
        case Blow::Kill: {
            ++_kills;
            victim.Kill();
            victim.killedAt = _clock.elapsed();
            victim.rolledIn = victim.movedIn = -1;
            victim.Start();
            victim.UntilTrue("the app asks to continue the match", [](const ScreenContents& screen) {
                return screen.Text("alertText") == "Do you wish to continue the last game?";
            });
            ReachMatch(victim);
            victim.Tap("alertYes");
            const double idle = Spread(0, 6, _restarts);
            victim.Wait(idle);
            what = QString("killed %1, started again, OK, %2 s idle").arg(what).arg(idle, 0, 'f', 2);
            break;
        }
        case Blow::Cut: {
            ++_cuts;
            const double cut = Between(1, 4);
            victim.SetNetwork(false);
            victim.Wait(cut);
            victim.SetNetwork(true);
            what = QString("network off %1 for %2 s").arg(what).arg(cut, 0, 'f', 2);
            break;
        }
        case Blow::Drop:
            ++_drops;
            _server.Control("drop", {{"socket", "gameplay"}, {"player", victim.id}});
            what = "socket dropped by the server " + what;
            break;
        }
        _lastBlow = QString("phone %1 %2").arg(victim.id, what);
        Tell(victim, what);
        if (&actor != &victim)
            Tell(actor, "the other phone " + what);
        _budget.Done();
    }

    /// Every roll and move that a phone made reached the server once, under the turn's index and as chosen.
    void CheckReports() {
        QMap<QString, QList<QJsonObject>> received; ///< By player, event and action index.
        for (const char* event : {"on_dice_rolled", "on_pawn_moved"}) {
            for (const QJsonValue& message : _server.Received({{"event", event}})) {
                const QString key = QString("%1 %2 %3")
                                        .arg(message["player"].toString(), event)
                                        .arg(message["data"]["actionIndex"].toInt());
                received[key].append(message["data"].toObject());
            }
        }
        for (auto report = received.begin(); report != received.end(); ++report) {
            if (report->size() > 1)
                Fault(QString("the server received %1 %2 times").arg(report.key()).arg(report->size()));
        }
        for (const MadeReport& made : _made) {
            const QString key = QString("%1 %2 %3").arg(made.player->id, made.event).arg(made.actionIndex);
            const bool excused = made.player->killedAt >= made.at && made.player->killedAt - made.at < killExcuseMs;
            const QString what = QString("the %1 that phone %2 made in turn %3%4")
                                     .arg(made.event == "on_dice_rolled" ? "roll" : "move of pawn " +
                                                                                         QString::number(made.pawn))
                                     .arg(made.player->id)
                                     .arg(made.actionIndex)
                                     .arg(made.story.isEmpty() ? "" : " (" + made.story + ")");
            if (!received.contains(key)) {
                if (made.owed && !excused)
                    Fault(what + " never reached the server");
                continue;
            }
            if (made.pawn >= 0 && received[key].first()["pawnIndex"].toInt() != made.pawn)
                Fault(QString("%1 reached the server as a move of pawn %2")
                          .arg(what)
                          .arg(received[key].first()["pawnIndex"].toInt()));
        }
    }

    /// Each phone shows the balance that the server holds once it is back in the menu.
    void ExpectTheServersCoins(Player& player, bool fromTheResult) {
        if (fromTheResult) {
            player.Tap("resultHome");
            ReachMenu(player);
        }
        const QString coins =
            QString::number(_server.Control("player", {{"id", player.id}})["balances"]["coin"].toInt());
        try {
            player.UntilText("coinBalance", coins, 20);
        } catch (const std::exception&) {
            Fault(QString("phone %1 shows %2 coins, the server holds %3")
                      .arg(player.id, player.Look().Text("coinBalance"), coins));
        }
    }

    /// Back to the menu after a failure, leaving any match that the phone still has.
    void Recover(Player& player) {
        try {
            player.Kill();
            player.Start();
            player.UntilTrue("the menu or the question to continue", [](const ScreenContents& screen) {
                return (screen.scene == 2 && !screen.Has("transition")) || screen.Has("alertCancel");
            });
            if (player.Has("alertCancel"))
                player.Tap("alertCancel");
            ReachMenu(player);
        } catch (const std::exception& error) {
            Fault(QString("phone %1 did not find its way back: %2").arg(player.id, error.what()));
        }
    }

    LocalServer& _server;
    Budget& _budget;
    std::mt19937 _random;
    QElapsedTimer _clock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    QList<Player*> _players;
    QString _name;
    QString _lastBlow;
    QStringList _faults;
    QList<MadeReport> _made;
    bool _left = false;
    int _matches = 0, _kills = 0, _cuts = 0, _drops = 0, _checked = 0;
    const double _spreadStart = Between(0, 1);
    int _restarts = 0, _afterMoves = 0;
    QList<std::pair<Moment, Blow>> _deck;
};

} // namespace

TEST(Soak, AnOnlineMatchLosesNoRollOrMoveToAKillACutOrADrop) {
    Budget budget("online_kills", 24, 5);
    LocalServer server{{.seed = int(SoakSeed()) + 11, .speed = speed}};
    server.Control("timing", {{"turnTime", turnTime},
                              {"absentWait", turnTime},
                              {"fillWait", 3'600'000},
                              {"quickFillWait", 3'600'000}});
    Player first(server, int(SoakSeed()) + 12), second(server, int(SoakSeed()) + 13);
    OnlineKiller killer(server, budget, SoakSeed() + 14);
    QStringList faults;
    for (int match = 0; budget.Left(); ++match)
        faults += killer.PlayMatch(first, second, match % 2 == 1);
    budget.Note("matches", killer.Matches());
    budget.Note("killed", killer.Kills());
    budget.Note("cut", killer.Cuts());
    budget.Note("dropped", killer.Drops());
    budget.Note("boards compared", killer.Checked());
    budget.Note("faults", faults.size());
    for (const QString& fault : faults.mid(0, 20))
        ADD_FAILURE() << fault.toStdString();
}
