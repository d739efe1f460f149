// Random taps, drags, typing and network switches on the real app, offline and against a local server. The app must
// neither crash nor warn, and from every screen a person must find the way back to the menu.

#include "soak/Budget.h"
#include "soak/WayBack.h"
#include "support/LocalServer.h"
#include "support/Phone.h"

#include <random>

namespace {

// Keeps references to the phone and the budget, so both must outlive it. Its draws come from the
// seed alone, but the taps they lead to also depend on the controls that the app shows.
class Monkey {
public:
    Monkey(Phone& phone, std::uint32_t seed, Budget& budget) : _phone(phone), _random(seed), _budget(budget) {}

    /// Plays `actions` random actions, looking for a way back to the menu every so often. Returns the faults.
    QStringList Play(int actions) {
        // Done() runs after an action that threw as well, because the catch sits inside the loop
        // body.
        for (int action = 0; action < actions && _budget.Left(); ++action, _budget.Done()) {
            try {
                // The first search comes with the 250th action (index 249), the next with index
                // 499. A run of fewer than 250 actions makes none.
                if (action % 250 == 249)
                    FindTheMenu();
                else
                    Act();
            } catch (const std::exception& error) {
                Fault(error.what());
            }
        }
        return _faults;
    }

    qint64 restarts = 0;
    qint64 ways = 0;

private:
    int Chance(int below) { return std::uniform_int_distribution(0, below - 1)(_random); }

    void Note(const QString& action) {
        _recent.append(action);
        if (_recent.size() > 30)
            _recent.removeFirst();
    }

    void Run(const QString& line) {
        // Noted before it is tried, so that if the command throws, the trail in the fault ends
        // with it.
        Note(line);
        const nlohmann::json reply = _phone.Try(line);
        if (reply.contains("warnings"))
            _faults.append(QString::fromStdString(reply["warnings"].dump()));
    }

    void Act() {
        // The bounds are cumulative: 55 in 100 tap a named control, 20 tap any point, 10 drag, 3
        // switch the network, 3 type, 1 changes the background state and 8 wait.
        const int roll = Chance(100);
        if (roll < 55) {
            const ScreenContents screen = _phone.Look();
            QStringList controls;
            for (const ScreenContents::Item& item : screen.items) {
                if (item.enabled)
                    controls.append(item.name);
            }
            // Chance(0) would ask for a number from 0 to -1, which the distribution does not
            // allow, so a screen without enabled controls gets only the wait below.
            if (!controls.isEmpty())
                Run("tap " + controls[Chance(int(controls.size()))]);
        } else if (roll < 75) {
            Run(QString("tap %1 %2").arg(Chance(540)).arg(Chance(960)));
        } else if (roll < 85) {
            Run(QString("drag %1 %2 %3 %4").arg(Chance(540)).arg(Chance(960)).arg(Chance(540)).arg(Chance(960)));
        } else if (roll < 88) {
            Run(Chance(2) ? "network on" : "network off");
        } else if (roll < 91) {
            static const QStringList words{"Asha",   "  ",   "<b>bold</b>",
                                           "123456", "%s%n", "\u0928\u092e\u0938\u094d\u0924\u0947"};
            Run("type " + words[Chance(int(words.size()))]);
        } else if (roll < 92) {
            Run(Chance(2) ? "background on" : "background off");
        } else {
            // From 0.2 to 3.1 in steps of 0.1: a draw of 29 gives 0.2 + 2.9.
            Run(QString("wait %1").arg(0.2 + Chance(30) / 10.0));
        }
        Run("wait 0.3");
    }

    void FindTheMenu() {
        ++ways;
        // Earlier actions may have left the app offline or in the background, which would spoil
        // the search.
        Run("network on");
        Run("background off");
        if (const QString stuck = FindTheWayBack(_phone, _recent); !stuck.isEmpty())
            Fault("no way back to the menu from: " + stuck);
    }

    void Fault(const QString& problem) {
        // Read before the kill below, so that it tells how the app ended by itself.
        const std::optional<int> code = _phone.ExitCode();
        // An exit with code 0 counts as a quit and not as a fault, unless the search for the menu
        // had failed.
        if (code == 0 && !problem.startsWith("no way back")) {
            ++restarts; // The player quit the game.
        } else {
            _faults.append(QString("%1 (exit %2) after: %3")
                               .arg(problem)
                               .arg(code ? QString::number(*code) : "none")
                               .arg(_recent.join(" / ")));
        }
        _phone.Kill();
        _phone.Start();
    }

    Phone& _phone;
    std::mt19937 _random;
    Budget& _budget;
    QStringList _recent;
    QStringList _faults;
};

} // namespace

TEST(Soak, RandomTapsNeitherBreakNorTrapTheApp) {
    Budget budget("taps", 20'000, 40);
    QStringList faults;
    qint64 restarts = 0;
    qint64 ways = 0;
    for (const bool online : {false, true}) {
        // Declared before the phone, so that the server is destroyed after the phone that uses it.
        std::optional<LocalServer> server;
        if (online)
            server.emplace();
        const std::uint32_t seed = SoakSeed() + (online ? 2 : 1);
        Phone phone({.server = online ? server->Url() : QString(), .seed = int(seed)});
        Monkey monkey(phone, seed, budget);
        faults += monkey.Play(budget.Count() / 2);
        restarts += monkey.restarts;
        ways += monkey.ways;
    }
    budget.Note("ways back tried", ways);
    budget.Note("quits", restarts);
    budget.Note("faults", faults.size());
    // At most 20 faults are printed; the note above holds their full number.
    for (const QString& fault : faults.mid(0, 20))
        ADD_FAILURE() << fault.toStdString();
}
