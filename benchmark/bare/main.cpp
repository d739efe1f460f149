// A bare Qt Quick window for the bench to compare the game with: a numbered board of ten by ten cells and one pawn,
// drawn the way the game draws, with nothing of the game inside. It does only the two things that any such game must:
// it wakes once a second, as the game does to look at the network, and it holds a sound context open for its whole
// run, made by the same sound library with the attributes that the game asks for.

#include "probe/Probe.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <AL/alc.h>
#include <AL/alext.h>

namespace {

constexpr char board[] = R"(
import QtQuick
import QtQuick.Window

Window {
    id: window
    width: 540
    height: 960
    visible: true
    color: "#120c2e"

    property bool moving: false
    property real step: 0

    readonly property real cell: width / 10

    function cellX(index) {
        const row = Math.floor(index / 10)
        const column = index % 10
        return (row % 2 === 0 ? column : 9 - column) * cell
    }
    function cellY(index) {
        return board.y + (9 - Math.floor(index / 10)) * cell
    }

    Text {
        y: 120
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Bare board"
        color: "white"
        font.pixelSize: 36
        font.bold: true
    }

    Item {
        id: board
        y: (window.height - height) / 2
        width: window.width
        height: width

        Repeater {
            model: 100
            Rectangle {
                required property int index
                x: window.cellX(index)
                y: (9 - Math.floor(index / 10)) * window.cell
                width: window.cell
                height: window.cell
                color: index % 2 === 0 ? "#f6e7c1" : "#8fd1e8"
                border.color: "#3b2a5c"
                Text {
                    anchors.centerIn: parent
                    text: index + 1
                    color: "#3b2a5c"
                    font.pixelSize: window.cell * 0.4
                }
            }
        }
    }

    Rectangle {
        readonly property int here: Math.floor(window.step)
        readonly property real along: window.step - here
        x: window.cellX(here) + (window.cellX(Math.min(here + 1, 99)) - window.cellX(here)) * along + window.cell * 0.15
        y: window.cellY(here) + (window.cellY(Math.min(here + 1, 99)) - window.cellY(here)) * along + window.cell * 0.15
        width: window.cell * 0.7
        height: width
        radius: width / 2
        color: "#e0403a"
        border.color: "white"
        border.width: 3
    }

    NumberAnimation on step {
        running: window.moving
        from: 0
        to: 99
        duration: 30000
        loops: Animation.Infinite
    }
}
)";

/// The sound context that the game opens, held from the start to the end: the library makes its voices ahead, whatever
/// is played on them.
class SoundContext {
public:
    SoundContext() : _device(alcOpenDevice(nullptr)) {
        // The game's attributes: its clips' rate, no limiter, no effect sends, a few mono sources and one stereo.
        // clang-format off
        const ALCint attributes[]{
            ALC_FREQUENCY, 22050,
            ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
            ALC_MAX_AUXILIARY_SENDS, 0,
            ALC_MONO_SOURCES, 16,
            ALC_STEREO_SOURCES, 1,
            0};
        // clang-format on
        if (_device)
            _context = alcCreateContext(_device, attributes);
        if (_context)
            alcMakeContextCurrent(_context);
        else
            qWarning("No sound context: the bare window measures without one");
        // Silent, the game holds its device paused, and so its mixer, until something plays.
        if (_context && alcIsExtensionPresent(_device, "ALC_SOFT_pause_device"))
            if (const auto pause =
                    reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(_device, "alcDevicePauseSOFT")))
                pause(_device);
    }
    ~SoundContext() {
        if (_context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device)
            alcCloseDevice(_device);
    }
    SoundContext(const SoundContext&) = delete;
    SoundContext& operator=(const SoundContext&) = delete;

private:
    ALCdevice* _device;
    ALCcontext* _context = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    // Drawn as the game draws where there is no display: in software, on the thread of the events.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_NO_GLIB", "1");
    qputenv("ALSOFT_DRIVERS", "null"); // As the game is measured: no sound card, the library's mixer all the same.
    QGuiApplication application(argc, argv);
    Probe::Frames frames;
    const SoundContext sound;
    QTimer everySecond; // Wakes as the game's look at the network does, and does nothing.
    QObject::connect(&everySecond, &QTimer::timeout, &everySecond, [] {});
    everySecond.start(1000);

    const QCommandLineOption still("still", "Seconds to measure with nothing moving.", "S", "5");
    const QCommandLineOption moving("moving", "Seconds to measure with the pawn moving.", "S", "10");
    const QCommandLineOption launchOnly("launch-only", "Ends at the first frame.");
    QCommandLineParser parser;
    parser.addOptions({still, moving, launchOnly});
    parser.process(application);

    QQmlEngine qml;
    QQmlComponent component(&qml);
    component.setData(board, QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/BareBoard.qml"));
    const std::unique_ptr<QObject> window(component.create());
    if (!window) {
        qCritical("%s", qPrintable(component.errorString()));
        return 1;
    }

    QEventLoop untilDrawn;
    QObject::connect(&frames, &Probe::Frames::drawn, &untilDrawn, &QEventLoop::quit);
    untilDrawn.exec();
    Probe::Report("first-frame", double(frames.FirstFrame()));
    Probe::Report("resident-at-first-frame", double(Probe::ResidentBytes()));
    if (parser.isSet(launchOnly))
        return 0;

    Probe::Idle(1);
    const int drawnBefore = frames.DrawnCount();
    double cpu = Probe::CpuSeconds();
    const double ownCpu = Probe::ThreadCpuSeconds();
    const double stillSeconds = parser.value(still).toDouble();
    Probe::Idle(stillSeconds);
    Probe::Report("still-cpu", (Probe::CpuSeconds() - cpu) / stillSeconds);
    Probe::Report("still-main-cpu", (Probe::ThreadCpuSeconds() - ownCpu) / stillSeconds);
    Probe::Report("still-frames", frames.DrawnCount() - drawnBefore);

    window->setProperty("moving", true);
    Probe::Idle(0.5);
    frames.StartRecording();
    cpu = Probe::CpuSeconds();
    const double movingSeconds = parser.value(moving).toDouble();
    Probe::Idle(movingSeconds);
    Probe::Report("moving-cpu", (Probe::CpuSeconds() - cpu) / movingSeconds);
    const std::vector<double> work = frames.StopRecording();
    Probe::Report("moving-frames-per-second", double(work.size()) / movingSeconds);
    Probe::Report("moving-frame-p99", Probe::Percentile(work, 0.99));
    Probe::Report("moving-frame-max", Probe::Percentile(work, 1));
    return 0;
}
