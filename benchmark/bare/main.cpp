// A bare Qt Quick window for the bench to compare the game with: a numbered board of ten by ten cells and one pawn,
// drawn the way the game draws, with nothing of the game inside.

#include "probe/Probe.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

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

} // namespace

int main(int argc, char** argv) {
    // Drawn as the game draws where there is no display: in software, on the thread of the events.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_NO_GLIB", "1");
    QGuiApplication application(argc, argv);
    Probe::Frames frames;

    const QCommandLineOption still("still", "Seconds to measure with nothing moving.", "S", "5");
    const QCommandLineOption moving("moving", "Seconds to measure with the pawn moving.", "S", "10");
    QCommandLineParser parser;
    parser.addOptions({still, moving});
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
