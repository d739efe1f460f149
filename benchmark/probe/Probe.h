#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class QQuickWindow;

/// Readings that a measured program takes of itself, and the one way it reports them to the bench.
namespace Probe {

/// Nanoseconds on the system's monotonic clock, which every process on the machine shares.
std::int64_t Now();
/// Processor time of the whole process so far, all threads, user and system, in seconds.
double CpuSeconds();
/// Processor time of the calling thread so far, in seconds.
double ThreadCpuSeconds();
/// The memory the process holds now, in bytes.
std::int64_t ResidentBytes();

/// Lets the event loop run for that long.
void Idle(double seconds);

/// Prints "name value" on standard output, which the bench reads.
void Report(const QString& name, double value);
void Report(const QString& name, const QString& value);

/// Watches every Qt Quick window of the process and times what it draws. Made before the first window is shown, so
/// that the very first frame is seen.
class Frames : public QObject {
    Q_OBJECT
public:
    Frames();

    /// Monotonic time of the first frame that reached the screen, or 0.
    std::int64_t FirstFrame() const { return _firstFrame; }
    int DrawnCount() const { return _drawn; }

    /// Begins a measured stretch: from now on each frame's work is kept, in milliseconds.
    void StartRecording();
    /// Ends the stretch and returns each frame's work.
    std::vector<double> StopRecording();

    /// Adds work done outside the window's drawing to the frame it belongs to: a frame opens with `OpenFrame`, takes
    /// the work between the two calls and then every drawing until the next frame opens.
    void OpenFrame();
    void CloseWork();

signals:
    /// A frame has reached the screen.
    void drawn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QQuickWindow* window);
    void Swapped();
    void Keep();

    std::vector<QQuickWindow*> _watched;
    std::vector<double> _recorded;
    std::int64_t _firstFrame = 0;
    std::int64_t _drawStart = 0;
    std::int64_t _workStart = 0;
    double _openWork = -1; ///< Milliseconds of the frame that is open, or below 0 for none.
    int _drawn = 0;
    bool _recording = false;
};

/// The value below which `share` of the values lie, as 0.99 for the 99th percentile. 0 for none.
double Percentile(std::vector<double> values, double share);

} // namespace Probe
