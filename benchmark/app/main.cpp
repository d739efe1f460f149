// The game, measured by the bench: the real app, drawn in software at 540 x 960, played by taps as a person would.
//
// On the true clock it goes from the launch through the menu into a four-seat Ludo match and plays it for a while.
// With --matches it plays that many whole matches on the virtual clock instead, laid out in every frame but drawn
// only when asked, as the tests run the game.

#include "app/PexaroApp.h"
#include "engine/EngineApplication.h"
#include "engine/core/Random.h"
#include "probe/Probe.h"
#include "support/inspection/Screen.h"
#include "support/inspection/Time.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

// Asked of the loop at each use, so that Await and Pass serve both ways of playing without being
// told which one runs.
bool IsVirtual() {
    return FrameLoop::Current()->IsVirtual();
}

/// Lets the game run until the condition holds; it fails after `seconds`.
void Await(const QString& what, const std::function<bool()>& condition, double seconds = 30) {
    bool reached = false;
    if (IsVirtual()) {
        reached = AdvanceUntil(condition, seconds);
    } else {
        const std::int64_t end = Probe::Now() + std::int64_t(seconds * 1e9);
        // The condition is tested before the time, so one that already holds costs no wait. Idle
        // runs the event loop between the tests, without which the game could not go on; the
        // answer may come about 0.1 s late.
        while (!(reached = condition()) && Probe::Now() < end)
            Probe::Idle(0.1);
    }
    if (!reached)
        throw std::runtime_error(("The game did not reach this: " + what).toStdString());
}

/// Lets time pass on the game's clock.
void Pass(double seconds) {
    if (IsVirtual())
        Advance(seconds);
    else
        Probe::Idle(seconds);
}

// The item must be found before the other two tests, which take its pointer.
bool IsReady(const QString& name) {
    const QQuickItem* item = Screen::Find(name);
    return item && Screen::IsEnabled(item) && !Screen::IsCovered(item);
}

// Waits up to Await's 30 s, then looks the item up anew, since IsReady hands out no pointer. An
// item that never becomes ready ends the run by Await's exception.
void Tap(const QString& name) {
    Await(name + " can be tapped", [&] { return IsReady(name); });
    Screen::Tap(Screen::Bounds(Screen::Find(name)).center());
}

// A scene counts as shown only once no item named "transition" is left, so that taps do not start
// while the scenes still change.
bool Shows(int scene, const QString& name) {
    return SceneManager::ActiveIndex() == scene && Screen::Find(name) && !Screen::Find("transition");
}

void ReachMenu() {
    Await("the main menu", [] { return Shows(2, "gameSwitch"); });
}

// Expects the menu to be shown. The switch is tapped only while the logo is missing: a later match
// that finds the menu still on Ludo leaves it alone.
void StartLudo(int pawns) {
    if (!Screen::Find("ludoLogo"))
        Tap("gameSwitch");
    Await("the Ludo logo", [] { return Screen::Find("ludoLogo") != nullptr; });
    Tap("computerMode");
    Tap("players_4");
    Tap(QString("pawns_%1").arg(pawns));
    Tap("play");
    Await("a Ludo match", [] { return Shows(4, "pause"); });
}

/// Taps what the match invites: a pawn that may move, else a die that waits.
void TakeTurnStep() {
    // Matches "pawn_0_3", but neither "pawn_0_12" nor a longer name that begins alike. Static, so
    // that the pattern is not built again at every step.
    static const QRegularExpression pawnName("^pawn_\\d_\\d$");
    for (const QQuickItem* item : Screen::NamedItems()) {
        if (pawnName.match(item->objectName()).hasMatch() && Screen::IsEnabled(item)) {
            Screen::Tap(Screen::Bounds(item).center());
            return;
        }
    }
    // Does not wait for the die: when nothing can be tapped the step does nothing, and the callers
    // try again half a second later.
    if (IsReady("die"))
        Screen::Tap(Screen::Bounds(Screen::Find("die")).center());
}

/// Times each change of scene, from the frame that starts it to the first frame drawn with the new scene.
/// The first frame of the window is blank, the first that shows anything comes with the first screen.
class SceneBuilds : public QObject {
public:
    static constexpr int firstScreen = 1;

    explicit SceneBuilds(Probe::Frames& frames) {
        // Kept at every frame, because a scene announces itself only once it is loaded; the last
        // late update before that is then taken as the start of its build.
        connect(FrameLoop::Current(), &FrameLoop::lateUpdating, this, [this] { _lastLateUpdate = Probe::Now(); });
        connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, [this](int index) {
            _building = index;
            _start = _lastLateUpdate;
        });
        // Only the first frame drawn after a load ends the build: _building goes back to -1, and
        // later frames return at once.
        connect(&frames, &Probe::Frames::drawn, this, [this] {
            if (_building < 0 || IsVirtual())
                return;
            const std::int64_t now = Probe::Now();
            Probe::Report("build-" + SceneManager::SceneName(_building), double(now - _start) * 1e-9);
            if (_building == firstScreen) {
                // Reported as a point on the monotonic clock, not as a duration: the harness
                // subtracts the moment at which it started the process.
                Probe::Report("first-frame", double(now));
                _firstScreenShown = true;
            }
            _building = -1;
        });
    }

    bool FirstScreenShown() const { return _firstScreenShown; }

private:
    std::int64_t _lastLateUpdate = 0;
    std::int64_t _start = 0;
    // The scene that awaits its first drawn frame, or -1 for none.
    int _building = -1;
    bool _firstScreenShown = false;
};

// Measures the menu at rest first, then a match. Both durations must be above zero, as the figures
// are divided by them.
void PlayOnTrueClock(Probe::Frames& frames, double stillSeconds, double matchSeconds) {
    Tap("guestLogin");
    Probe::Report("blank-frame", double(frames.FirstFrame()));
    ReachMenu();
    Pass(3); // Lets the menu's entrance end.
    const int drawnBefore = frames.DrawnCount();
    const std::uint64_t framesBefore = Clock::FrameCount();
    double cpu = Probe::CpuSeconds();
    const double ownCpu = Probe::ThreadCpuSeconds();
    Pass(stillSeconds);
    // A share of one core: 0.05 s of CPU over 5 s gives 0.01, that is 1 %.
    Probe::Report("still-cpu", (Probe::CpuSeconds() - cpu) / stillSeconds);
    Probe::Report("still-main-cpu", (Probe::ThreadCpuSeconds() - ownCpu) / stillSeconds);
    Probe::Report("still-frames", frames.DrawnCount() - drawnBefore);
    Probe::Report("still-clock-frames", double(Clock::FrameCount() - framesBefore));

    StartLudo(4);
    // Keeps the start of the match out of the recording.
    Pass(1);
    frames.StartRecording();
    const int drawnAtStart = frames.DrawnCount();
    cpu = Probe::CpuSeconds();
    const std::int64_t start = Probe::Now();
    // A step that begins just before the end still waits its half second: one begun at 19.8 s of
    // 20 ends near 20.3 s. The figures are therefore divided by the time measured below, not by
    // matchSeconds.
    for (std::int64_t end = start + std::int64_t(matchSeconds * 1e9); Probe::Now() < end;) {
        TakeTurnStep();
        Pass(0.5);
    }
    const double seconds = double(Probe::Now() - start) * 1e-9;
    Probe::Report("match-cpu", (Probe::CpuSeconds() - cpu) / seconds);
    const std::vector<double> work = frames.StopRecording();
    // Counts the frames whose work was recorded, drawn or not; the next figure counts only those
    // drawn.
    Probe::Report("match-frames-per-second", double(work.size()) / seconds);
    Probe::Report("match-drawn-per-second", double(frames.DrawnCount() - drawnAtStart) / seconds);
    Probe::Report("match-frame-p99", Probe::Percentile(work, 0.99));
    Probe::Report("match-frame-max", Probe::Percentile(work, 1));
}

// All matches run in one process, so that the memory read after each can show growth.
void PlayOnVirtualClock(int matches, int pawns) {
    Tap("guestLogin");
    ReachMenu();
    for (int match = 1; match <= matches; ++match) {
        StartLudo(pawns);
        const double clockStart = Clock::RealTime();
        const std::int64_t start = Probe::Now();
        while (!Screen::Find("resultPanel")) {
            TakeTurnStep();
            Advance(0.5);
            // Four hours are 14,400 s of the game's clock, not of real time; a match that gets
            // stuck ends the run here instead of looping for ever.
            if (Clock::RealTime() - clockStart > 4 * 3600)
                throw std::runtime_error("A match did not end in four hours of its time");
        }
        // Both names are reported once for each match, and the harness adds them up.
        Probe::Report("match-clock", Clock::RealTime() - clockStart);
        Probe::Report("match-wall", double(Probe::Now() - start) * 1e-9);
        Tap("resultHome");
        ReachMenu();
        // Memory is read in the same state after each match: back in the menu, one second later.
        Advance(1);
        Probe::Report(QString("resident-after-%1").arg(match), double(Probe::ResidentBytes()));
    }
}

} // namespace

int main(int argc, char** argv) {
    EngineApplication::UseNoDevices();
    const EngineApplication application(argc, argv);
    // Hangs its event filter on the application object, which must therefore exist before it.
    Probe::Frames frames;

    const QCommandLineOption still("still", "Seconds to measure the menu with nothing moving.", "S", "5");
    const QCommandLineOption match("match", "Seconds to measure a match on the true clock.", "S", "20");
    const QCommandLineOption matches("matches", "Plays this many whole matches on the virtual clock instead.", "N");
    const QCommandLineOption pawns("pawns", "Pawns of each seat in the matches on the virtual clock.", "N", "4");
    const QCommandLineOption launchOnly("launch-only", "Ends at the first frame that shows the first screen.");
    QCommandLineParser parser;
    parser.addOptions({still, match, matches, pawns, launchOnly});
    const AppOptions options = AppOptions::Apply(parser);
    const bool onVirtualClock = parser.isSet(matches);
    // A fixed seed, set before the app is built, lets runs draw the same random numbers as long as
    // they ask for them in the same order.
    Random::Seed(1);

    int failed = 0;
    {
        const PexaroApp app(options, {.isVirtual = onVirtualClock});
        // These two signals bracket the clock's part of a frame; Frames itself adds the drawing.
        QObject::connect(&Engine::Instance()->Loop(), &FrameLoop::starting, &frames, &Probe::Frames::OpenFrame);
        QObject::connect(&Engine::Instance()->Loop(), &FrameLoop::finished, &frames, &Probe::Frames::CloseWork);
        const SceneBuilds builds(frames);
        try {
            // Comes first, so it wins over --matches when both are given.
            if (parser.isSet(launchOnly)) {
                Await("the first screen", [&] { return builds.FirstScreenShown(); });
            } else if (onVirtualClock) {
                Screen::SkipDrawing();
                PlayOnVirtualClock(parser.value(matches).toInt(), parser.value(pawns).toInt());
            } else {
                PlayOnTrueClock(frames, parser.value(still).toDouble(), parser.value(match).toDouble());
            }
        } catch (const std::exception& error) {
            // Caught inside the block, while the app still lives to be pictured. The message goes
            // to standard error, and the exit code of 1 makes the harness stop.
            qCritical("%s", error.what());
            Screen::SaveShot(options.platform.dataFolder + "/failed.png");
            failed = 1;
        }
    }
    return failed;
}
