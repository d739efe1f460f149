// Runs the game and a bare Qt Quick window side by side, in the same conditions, and prints how the game compares.

#include "probe/Probe.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

/// What one run of a measured program reported, with what the system saw of it.
struct Run {
    // The readings of each name in the order they came. After "match-wall 2" and "match-wall 3",
    // Value gives 3 and Sum gives 5.
    std::map<QString, std::vector<double>> values;
    // Stays 0 when the run reports no "first-frame", as on the virtual clock.
    double launchSeconds = 0;
    double peakBytes = 0;

    std::optional<double> Value(const QString& name) const {
        const auto found = values.find(name);
        if (found == values.end() || found->second.empty())
            return std::nullopt;
        return found->second.back();
    }
    // A name that was never reported sums to 0, where Value gives nothing.
    double Sum(const QString& name) const {
        double sum = 0;
        if (const auto found = values.find(name); found != values.end())
            for (const double value : found->second)
                sum += value;
        return sum;
    }
};

// Prints the message and the end of the log, if one is named, then ends the whole bench with exit
// code 1.
[[noreturn]] void Fail(const QString& message, const QString& log = {}) {
    std::fprintf(stderr, "bench: %s\n", qPrintable(message));
    QFile file(log);
    if (!log.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Starts 30 pieces before the end, or at 0 for a shorter log: of 45 pieces it prints those
        // from index 15 on.
        for (qsizetype line = std::max<qsizetype>(0, lines.size() - 30); line < lines.size(); ++line)
            std::fprintf(stderr, "    %s\n", lines[line].constData());
    }
    std::exit(1);
}

/// Starts the program, reads its reports to the end and waits for it. Its own messages go to `log`.
Run Measure(const QString& program, const QStringList& arguments, const QString& log) {
    // Owns the bytes that argv points into. All words are stored before the first pointer is
    // taken, and they must outlive the spawn.
    std::vector<QByteArray> words{program.toLocal8Bit()};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    // posix_spawn finds the end of the arguments by this null.
    argv.push_back(nullptr);

    int reports[2];
    if (pipe(reports) != 0)
        Fail("cannot make a pipe");
    // The child carries these out in the order they are added: the pipe's writing end must become
    // standard output before both original ends are closed.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, reports[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, reports[0]);
    posix_spawn_file_actions_addclose(&actions, reports[1]);
    // The log is emptied first, so it holds the messages of this run only.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.toLocal8Bit().constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t child = 0;
    // Taken just before the spawn, so a launch includes the system's own work of starting and
    // loading the program.
    const std::int64_t start = Probe::Now();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its copy of the writing end. While it stayed open, the reading below
    // would never see the end of the output.
    close(reports[1]);
    if (spawned != 0)
        Fail("cannot start " + program);

    QByteArray output;
    char chunk[4096];
    // Reads to the end before waiting for the child: one that filled the pipe while nobody read
    // would block and never exit. A read broken off by a signal is tried again.
    for (ssize_t length; (length = read(reports[0], chunk, sizeof chunk)) != 0;) {
        if (length > 0)
            output.append(chunk, length);
        else if (errno != EINTR)
            break;
    }
    close(reports[0]);

    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this child alone, so the peak memory of one run does not mix with
    // that of the runs before it.
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // A program ended by a signal counts as failed too, not only one with an exit code other than
    // 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(QFileInfo(program).fileName() + " failed; the end of its log:", log);

    Run run;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        bool isNumber = false;
        const double value = words.value(1).toDouble(&isNumber);
        // Takes only lines of one name and one number, such as "still-cpu 0.012". Anything else is
        // skipped, including the empty piece after the last line break.
        if (words.size() == 2 && isNumber)
            run.values[QString::fromUtf8(words[0])].push_back(value);
    }
    // Both times come from the same monotonic clock, in nanoseconds, though from two processes: a
    // frame at 5.2e9 after a start at 5.0e9 makes a launch of 0.2 s.
    if (const auto firstFrame = run.Value("first-frame"))
        run.launchSeconds = (*firstFrame - double(start)) * 1e-9;
    // Stored under a name of its own among the values, so that it can be asked for like any
    // reported figure.
    if (const auto blankFrame = run.Value("blank-frame"))
        run.values["blank-launch"].push_back((*blankFrame - double(start)) * 1e-9);
    // Linux gives ru_maxrss in units of 1024 bytes.
    run.peakBytes = double(usage.ru_maxrss) * 1024;
    return run;
}

// Sorts its own copy. An even count takes the mean of the middle two: 3, 1, 2, 10 gives 2.5. No
// values give NaN, which meets no target, as every comparison with it is false.
double Median(std::vector<double> values) {
    if (values.empty())
        return NAN;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Takes seconds: 0.0421 becomes "42.1 ms" and 0.35 becomes "350 ms".
QString Milliseconds(double seconds) {
    return QString::number(seconds * 1000, 'f', seconds < 0.1 ? 1 : 0) + " ms";
}

// Small shares get more digits: 0.0005 becomes "0.050 %", 0.012 "1.20 %" and 0.25 "25.0 %".
QString Percent(double share) {
    return QString::number(share * 100, 'f', share < 0.001 ? 3 : share < 0.1 ? 2 : 1) + " %";
}

QString Megabytes(double bytes) {
    return QString::number(bytes / (1 << 20), 'f', 1) + " MB";
}

// 1.5 becomes "1.50 x" and 412.3 "412 x"; a ratio that lacks a figure, or was divided by zero,
// shows as "-".
QString Times(double ratio) {
    return std::isfinite(ratio) ? QString::number(ratio, 'f', ratio < 10 ? 2 : 0) + " x" : QString("-");
}

// Prints each row as it is added and keeps only the two counts for the closing line. Notes are not
// counted.
class Table {
public:
    void Add(const QString& figure, const QString& game, const QString& bare, const QString& ratio,
             const QString& target, bool met) {
        _met += met;
        ++_count;
        std::printf("%-44s %12s %12s %9s   %-22s %s\n", qPrintable(figure), qPrintable(game), qPrintable(bare),
                    qPrintable(ratio), qPrintable(target), met ? "met" : "NOT MET");
    }
    void Note(const QString& text) { std::printf("    %s\n", qPrintable(text)); }
    void Head() { std::printf("%-44s %12s %12s %9s   %-22s %s\n", "figure", "game", "bare", "ratio", "target", ""); }
    void End() { std::printf("%d of %d targets met\n", _met, _count); }

private:
    int _met = 0;
    int _count = 0;
};

} // namespace

// Runs a warming pair, the full rounds, the short launches and the long virtual run one after
// another, so that no two measured programs compete, and prints the table once all of them are
// done.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // Keeps the table and the progress on standard error in order.
    const QCommandLineOption roundsOption("rounds", "Runs of the bare window and of the game, side by side.", "N", "3");
    const QCommandLineOption launchesOption("launches", "Further launches of both, side by side, to the first frame.",
                                            "N", "12");
    const QCommandLineOption matchesOption("matches", "Whole matches on the virtual clock.", "N", "50");
    const QCommandLineOption keepOption("keep", "Keeps the logs and data folders of the runs in DIR.", "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures the game beside a bare Qt Quick window.");
    parser.addHelpOption();
    parser.addOptions({roundsOption, launchesOption, matchesOption, keepOption});
    parser.process(application);
    // Text that is no number reads as 0 and is raised to the least value allowed.
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const int launches = std::max(0, parser.value(launchesOption).toInt());
    // At least six, because the memory row compares the last match with the fifth.
    const int matches = std::max(6, parser.value(matchesOption).toInt());

    QTemporaryDir temporary;
    // Without --keep the logs and data folders lie in the temporary folder, which is removed when
    // main returns.
    const QString work = parser.isSet(keepOption) ? parser.value(keepOption) : temporary.path();
    QDir().mkpath(work);
    // The measured programs must lie in the same folder as this one.
    const QString programs = QCoreApplication::applicationDirPath();
    const QString bare = programs + "/pexaro-bench-bare";
    const QString game = programs + "/pexaro-bench-game";

    std::printf("Pexaro beside a bare Qt Quick window: software renderer, offscreen, 540 x 960, %d rounds\n", rounds);
    std::fflush(stdout);

    // One launch of each to warm the disk cache and the font cache, which the first run of a program alone would pay.
    const auto launchBoth = [&](const QString& name, const QStringList& extra) {
        // Both programs get the same extra options, so these must be known to both.
        Run bareRun = Measure(bare, extra, QString("%1/bare-%2.log").arg(work, name));
        const QString data = QString("%1/game-%2").arg(work, name);
        // The game must start without the data of an earlier run, which a kept folder may still
        // hold. Its log lies beside the folder, not in it.
        QDir(data).removeRecursively();
        Run gameRun = Measure(game, QStringList{"--data-dir", data} + extra, data + ".log");
        return std::pair{std::move(bareRun), std::move(gameRun)};
    };
    launchBoth("warm", {"--launch-only"});
    // The same index in both lists means the same round; the ratios rely on it.
    std::vector<Run> bareRuns, gameRuns;
    for (int round = 1; round <= rounds; ++round) {
        std::fprintf(stderr, "bench: round %d of %d\n", round, rounds);
        auto [bareRun, gameRun] = launchBoth(QString::number(round), {});
        bareRuns.push_back(std::move(bareRun));
        gameRuns.push_back(std::move(gameRun));
    }
    // A launch is short and swayed by whatever else the machine does in that moment: it is taken in more rounds.
    std::vector<Run> bareLaunches = bareRuns, gameLaunches = gameRuns;
    // The full rounds count as launches as well: with the defaults, 3 and 12 make 15.
    for (int round = 1; round <= launches; ++round) {
        std::fprintf(stderr, "bench: launch %d of %d\n", round, launches);
        auto [bareRun, gameRun] = launchBoth(QString("launch-%1").arg(round), {"--launch-only"});
        bareLaunches.push_back(std::move(bareRun));
        gameLaunches.push_back(std::move(gameRun));
    }
    std::fprintf(stderr, "bench: %d matches on the virtual clock\n", matches);
    const QString data = work + "/matches";
    QDir(data).removeRecursively();
    const Run played = Measure(game, {"--data-dir", data, "--matches", QString::number(matches)}, data + ".log");

    // Figures of each round, then their medians; ratios are taken within a round, where both ran in the same load.
    const auto median = [](const std::vector<Run>& runs, const std::function<double(const Run&)>& figure) {
        std::vector<double> values;
        for (const Run& run : runs)
            values.push_back(figure(run));
        return Median(values);
    };
    // Takes the median of the ratios, not the ratio of the medians. Games of 0.4, 0.9 and 0.5
    // against bares of 0.2, 0.6 and 0.2 give 2, 1.5 and 2.5, so 2, where the medians would give
    // 2.5. The printed ratio may therefore differ from the quotient of the two figures beside it.
    // Both lists must be equally long.
    const auto ratioOf = [](const std::vector<Run>& games, const std::vector<Run>& bares,
                            const std::function<double(const Run&)>& gameFigure,
                            const std::function<double(const Run&)>& bareFigure) {
        std::vector<double> values;
        for (std::size_t round = 0; round < games.size(); ++round)
            values.push_back(gameFigure(games[round]) / bareFigure(bares[round]));
        return Median(values);
    };
    const auto ratio = [&](const std::function<double(const Run&)>& gameFigure,
                           const std::function<double(const Run&)>& bareFigure) {
        return ratioOf(gameRuns, bareRuns, gameFigure, bareFigure);
    };
    // Makes a function that reads the named figure from a run, with NaN where the run did not
    // report it.
    const auto value = [](const char* name) {
        return [name = QString(name)](const Run& run) { return run.Value(name).value_or(NAN); };
    };
    const auto launch = [](const Run& run) { return run.launchSeconds; };
    const auto peak = [](const Run& run) { return run.peakBytes; };
    // The slower of the two scenes is held against the target; the login scene appears only in the
    // note.
    const auto build = [](const Run& run) {
        return std::max(run.Value("build-MainMenu").value_or(NAN), run.Value("build-Ludo").value_or(NAN));
    };

    Table table;
    std::printf("\n");
    table.Head();

    const double launchRatio = ratioOf(gameLaunches, bareLaunches, launch, launch);
    table.Add("launch to first frame", Milliseconds(median(gameLaunches, launch)),
              Milliseconds(median(bareLaunches, launch)), Times(launchRatio), "at most 2 x bare", launchRatio <= 2);
    // The blank window is taken from the full rounds alone, since the game does not report it with
    // --launch-only.
    table.Note(QString("to the first frame that shows the first screen, the median of %1 rounds; a blank window is "
                       "drawn after %2")
                   .arg(gameLaunches.size())
                   .arg(Milliseconds(median(gameRuns, value("blank-launch")))));

    // The bare window has no scenes to build, so its whole launch in the same round serves as the
    // measure.
    const double buildRatio = ratio(build, launch);
    table.Add("building the menu or a game scene", Milliseconds(median(gameRuns, build)),
              Milliseconds(median(bareRuns, launch)), Times(buildRatio), "at most 2 x bare launch", buildRatio <= 2);
    table.Note("menu " + Milliseconds(median(gameRuns, value("build-MainMenu"))) + ", Ludo " +
               Milliseconds(median(gameRuns, value("build-Ludo"))) + ", login " +
               Milliseconds(median(gameRuns, value("build-Login"))));

    const double cpuRatio = ratio(value("match-cpu"), value("moving-cpu"));
    table.Add("CPU per second of a four-seat Ludo match", Percent(median(gameRuns, value("match-cpu"))),
              Percent(median(bareRuns, value("moving-cpu"))), Times(cpuRatio), "at most 4 x bare", cpuRatio <= 4);
    table.Note("of one core; the bare pawn moves all the time");

    // Frame times are reported in milliseconds, while Milliseconds takes seconds, hence the
    // division by 1000. The limit is half a frame at 60 a second: 1000 / 60 / 2 is about 8.3 ms.
    const double frameTime = median(gameRuns, value("match-frame-p99"));
    table.Add("frame time in that match, 99th percentile", Milliseconds(frameTime / 1000),
              Milliseconds(median(bareRuns, value("moving-frame-p99")) / 1000), "", "at most 8.3 ms",
              frameTime <= 1000.0 / 60 / 2);
    table.Note(QString("the work of a frame, clock and drawing; %1 frames a second, the longest %2")
                   .arg(median(gameRuns, value("match-frames-per-second")), 0, 'f', 0)
                   .arg(Milliseconds(median(gameRuns, value("match-frame-max")) / 1000)));

    // Both wake once a second: the game to look at the network, the bare window for nothing.
    const double stillRatio = ratio(value("still-cpu"), value("still-cpu"));
    table.Add("CPU on a still screen", Percent(median(gameRuns, value("still-cpu"))),
              Percent(median(bareRuns, value("still-cpu"))), Times(stillRatio), "at most 2 x bare", stillRatio <= 2);
    // The 5 s in this text is the default of --still in the game, which the rounds leave unset;
    // the two must change together.
    table.Note(QString("the menu at rest, for 5 s: %1 frames drawn, %2 clock frames; the main thread %3, bare's %4")
                   .arg(median(gameRuns, value("still-frames")))
                   .arg(median(gameRuns, value("still-clock-frames")))
                   .arg(Percent(median(gameRuns, value("still-main-cpu"))))
                   .arg(Percent(median(bareRuns, value("still-main-cpu")))));

    // The peak covers the whole run, the match included, not just the launch.
    const double peakRatio = ratio(peak, peak);
    table.Add("peak memory", Megabytes(median(gameRuns, peak)), Megabytes(median(bareRuns, peak)), Times(peakRatio),
              "at most 2 x bare", peakRatio <= 2);

    const double afterFive = played.Value("resident-after-5").value_or(NAN);
    const double afterAll = played.Value(QString("resident-after-%1").arg(matches)).value_or(NAN);
    // Both readings come from the same process, back in the menu: 200 MB after the fifth match
    // allows 204 MB after the last.
    const double growth = afterAll / afterFive;
    table.Add(QString("memory after %1 matches against after 5").arg(matches), Megabytes(afterAll),
              Megabytes(afterFive), Times(growth), "at most 1.02 x", growth <= 1.02);

    // Divides the sums over all matches, so a long match weighs more than a short one. At 400 x, a
    // match of 1200 s must be played in 3 s.
    const double speed = played.Sum("match-clock") / played.Sum("match-wall");
    table.Add("a whole match on the virtual clock", Times(speed), "", "", "at least 400 x real time", speed >= 400);
    table.Note(QString("four-seat Ludo with four pawns, laid out but not drawn: %1 matches, %2 s of game in %3 s")
                   .arg(matches)
                   .arg(played.Sum("match-clock"), 0, 'f', 0)
                   .arg(played.Sum("match-wall"), 0, 'f', 1));

    std::printf("\n");
    table.End();
    // Missed targets show only in the table and leave the exit code at 0; a failed run has ended
    // earlier through Fail.
    return 0;
}
