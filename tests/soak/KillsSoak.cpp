// Kills the app at random moments of a match or a purchase. The next start must work, a match must lose at most the
// turn that was under way, and a paid pack must arrive exactly once.

#include "journeys/MatchSteps.h"
#include "soak/Budget.h"
#include "support/LocalServer.h"

#include <random>

namespace {

using Progress = QMap<int, double>; ///< By seat.

Progress ProgressOf(const ScreenContents& screen) {
    Progress progress;
    for (int seat = 0; seat < 4; ++seat) {
        if (const QString name = QString("progress_%1").arg(seat); screen.Has(name))
            progress[seat] = screen.Text(name).chopped(1).toDouble();
    }
    return progress;
}

int SeatToPlay(const ScreenContents& screen) {
    for (int seat = 0; seat < 4; ++seat) {
        if (screen.Has(QString("turnSeat_%1").arg(seat)))
            return seat;
    }
    return -1;
}

/// Why the match after a kill is not the one before it, or at most one turn on, or nothing.
QString Compare(const Progress& before, int actor, const Progress& after) {
    if (before.keys() != after.keys())
        return "other seats";
    for (auto seat = before.begin(); seat != before.end(); ++seat) {
        // Only the seat that played can have got on; the others may have been sent home.
        if (seat.key() != actor && after[seat.key()] > seat.value())
            return QString("seat %1 got on without a turn").arg(seat.key());
    }
    return {};
}

class Killer {
public:
    explicit Killer(std::uint32_t seed) : _random(seed) {}

    int Chance(int below) { return std::uniform_int_distribution(0, below - 1)(_random); }

    /// Plays a local match of two to four people one turn at a time, killing the app in most turns.
    QStringList KillMatches(Phone& phone, Budget& budget, int kills) {
        QStringList faults;
        bool inMatch = false;
        for (int kill = 0; kill < kills && budget.Left();) {
            try {
                if (!inMatch) {
                    StartLocalMatch(phone);
                    inMatch = true;
                }
                if (TakeTurnsUntilResult(phone, 1 + Chance(2))) {
                    phone.Tap("resultHome");
                    ReachMenu(phone);
                    inMatch = false;
                    continue;
                }
                phone.Command("ready die 60");
                const ScreenContents before = phone.Look();
                phone.Tap("die");
                phone.Wait(1.5);
                for (const ScreenContents::Item& item : phone.Look().items) {
                    if (item.enabled && item.name.startsWith("pawn_")) {
                        phone.TapIfThere(item.name);
                        break;
                    }
                }
                phone.KillDuring("wait 4", Moment(phone, "wait 4"));
                ++kill;
                budget.Done();

                phone.Start();
                ReachMenu(phone);
                OpenLocalSetup(phone);
                phone.Until("resumeGame", 10);
                phone.Tap("resumeGame");
                ReachMatch(phone);
                phone.Command("ready die 60");
                const QString problem = Compare(ProgressOf(before), SeatToPlay(before), ProgressOf(phone.Look()));
                if (!problem.isEmpty())
                    faults.append(QString("kill %1: %2").arg(kill).arg(problem));
            } catch (const std::exception& error) {
                faults.append(QString("kill %1: %2").arg(kill).arg(error.what()));
                phone.Kill();
                phone.Start();
                ReachMenu(phone);
                inMatch = false;
            }
        }
        return faults;
    }

    /// Buys gems and kills the app while the purchase is under way.
    QStringList KillPurchases(Phone& phone, const LocalServer& server, Budget& budget, int kills) {
        QStringList faults;
        const auto gems = [&] { return server.Control("accounts")[0]["balances"]["gem"].toInt(); };
        LogInAsGuest(phone);
        int pack = 0;
        for (int kill = 0; kill < kills && budget.Left(); ++kill, budget.Done()) {
            try {
                const int before = gems();
                phone.UntilGone("connectButton");
                phone.Tap("gemBalance");
                phone.Tap("buy_gem.small");
                phone.Tap("testStorePay");
                if (pack == 0) {
                    // The first purchase is not interrupted, to learn what a pack gives.
                    phone.Tap("rewardCollect");
                    phone.Wait(3);
                    pack = gems() - before;
                    phone.Restart();
                    ReachMenu(phone);
                    continue;
                }
                phone.KillDuring("wait 3", Moment(phone, "wait 3"));
                phone.Start();
                phone.UntilScene(2);
                phone.Wait(5);
                while (phone.TapIfThere("rewardCollect"))
                    phone.Wait(2);
                phone.Restart();
                phone.UntilScene(2);
                phone.Wait(5);
                while (phone.TapIfThere("rewardCollect"))
                    phone.Wait(2);
                const int after = gems();
                if (after != before && after != before + pack)
                    faults.append(QString("purchase %1: %2 gems became %3, a pack being %4")
                                      .arg(kill)
                                      .arg(before)
                                      .arg(after)
                                      .arg(pack));
                if (phone.Text("gemBalance") != QString::number(after))
                    faults.append(QString("purchase %1: the app shows %2 gems, the server %3")
                                      .arg(kill)
                                      .arg(phone.Text("gemBalance"))
                                      .arg(after));
            } catch (const std::exception& error) {
                faults.append(QString("purchase %1: %2").arg(kill).arg(error.what()));
                phone.Kill();
                phone.Start();
                ReachMenu(phone);
            }
        }
        return faults;
    }

private:
    /// A random moment within the time that the command takes, which a first run measures.
    int Moment(Phone& phone, const QString& command) {
        if (!_lengths.contains(command)) {
            QElapsedTimer timer;
            timer.start();
            phone.Command(command);
            _lengths[command] = int(timer.elapsed()) + 1;
        }
        return Chance(_lengths[command]);
    }

    /// The set-up of the game that was played last.
    void OpenLocalSetup(Phone& phone) {
        phone.Until("gameSwitch");
        if (!phone.Has(_logo))
            phone.Tap("gameSwitch");
        phone.Until(_logo);
        phone.Tap("localMode");
    }

    void StartLocalMatch(Phone& phone) {
        _logo = Chance(2) == 0 ? "ludoLogo" : "classicLogo";
        OpenLocalSetup(phone);
        phone.Wait(1);
        if (phone.TapIfThere("discardGame"))
            phone.Wait(1);
        phone.Tap("play");
        ReachMatch(phone);
    }

    /// Plays that many turns whole. True once the result is shown.
    static bool TakeTurnsUntilResult(Phone& phone, int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            PlayUntil(
                phone,
                [](const ScreenContents& screen) { return screen.Has("resultPanel") || screen.IsEnabled("die"); }, 600);
            if (phone.Has("resultPanel"))
                return true;
            phone.Tap("die");
            PlayUntil(
                phone,
                [](const ScreenContents& screen) { return screen.Has("resultPanel") || screen.IsEnabled("die"); }, 600);
        }
        return phone.Has("resultPanel");
    }

    std::mt19937 _random;
    QString _logo = "classicLogo";
    QMap<QString, int> _lengths; ///< True milliseconds.
};

} // namespace

TEST(Soak, AKilledAppStartsAgainAndLosesAtMostTheTurnUnderWay) {
    Budget budget("kills", 100, 30);
    Killer killer(SoakSeed() + 7);
    QStringList faults;
    {
        Phone phone({.seed = int(SoakSeed()) + 1});
        LogInAsGuest(phone);
        faults += killer.KillMatches(phone, budget, budget.Count() * 4 / 5);
    }
    {
        LocalServer server;
        Phone phone({.server = server.Url()});
        faults += killer.KillPurchases(phone, server, budget, budget.Count() / 5 + 1);
        budget.Note("purchases", server.Received({{"path", "/store/receipts"}}).size());
    }
    budget.Note("faults", faults.size());
    for (const QString& fault : faults.mid(0, 20))
        ADD_FAILURE() << fault.toStdString();
}
