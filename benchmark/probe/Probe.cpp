/*
 * Measures a process from inside and prints each figure on standard output as a name and a value.
 * Frames filters the application's events to find Quick windows and times each drawing from its
 * update or expose event to the swap. While recording, OpenFrame opens a sum, CloseWork and
 * Swapped add to it, and the next OpenFrame or StopRecording keeps it. Where nothing calls
 * OpenFrame, each drawing is kept by itself.
 */
#include "probe/Probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace Probe {

std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

namespace {

double CpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

double CpuSeconds() {
    return CpuSeconds(RUSAGE_SELF);
}

// Counts the calling thread only, so it must be called on the thread to be measured.
double ThreadCpuSeconds() {
    return CpuSeconds(RUSAGE_THREAD);
}

std::int64_t ResidentBytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The line gives kilobytes of 1024 bytes after its six-letter label.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

void Idle(double seconds) {
    QEventLoop events;
    QTimer::singleShot(std::chrono::milliseconds(qRound64(seconds * 1000)), Qt::PreciseTimer, &events,
                       &QEventLoop::quit);
    events.exec();
}

void Report(const QString& name, const QString& value) {
    std::printf("%s %s\n", qPrintable(name), qPrintable(value));
    std::fflush(stdout);
}

// Ten significant digits: 123456789012345 ns goes out as 1.23456789e+14, in steps of 0.1 ms.
void Report(const QString& name, double value) {
    Report(name, QString::number(value, 'g', 10));
}

Frames::Frames() {
    QCoreApplication::instance()->installEventFilter(this);
}

void Frames::StartRecording() {
    _recorded.clear();
    // -1 means no open sum, so a frame already under way is left out.
    _openWork = -1;
    _recording = true;
}

std::vector<double> Frames::StopRecording() {
    Keep();
    _recording = false;
    return std::exchange(_recorded, {});
}

void Frames::OpenFrame() {
    Keep();
    _workStart = Now();
    _openWork = 0;
}

void Frames::CloseWork() {
    if (_openWork >= 0)
        _openWork += double(Now() - _workStart) * 1e-6;
}

bool Frames::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::UpdateRequest || type == QEvent::Expose) {
        if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
            Watch(window);
            _drawStart = Now();
        }
    }
    return false;
}

void Frames::Watch(QQuickWindow* window) {
    if (std::ranges::find(_watched, window) != _watched.end())
        return;
    _watched.push_back(window);
    // Direct, so that the time is taken at the swap itself and not when a queued call arrives.
    connect(window, &QQuickWindow::frameSwapped, this, &Frames::Swapped, Qt::DirectConnection);
    connect(window, &QObject::destroyed, this, [this, window] { std::erase(_watched, window); });
}

void Frames::Swapped() {
    const std::int64_t now = Now();
    if (!_firstFrame)
        _firstFrame = now;
    ++_drawn;
    if (_recording && _drawStart) {
        const double drawing = double(now - _drawStart) * 1e-6;
        if (_openWork >= 0)
            _openWork += drawing;
        else
            _recorded.push_back(drawing);
    }
    // A swap without a new event before it then adds no drawing time.
    _drawStart = 0;
    emit drawn();
}

void Frames::Keep() {
    if (_recording && _openWork >= 0)
        _recorded.push_back(_openWork);
    _openWork = -1;
}

// Takes the nearest rank: of 200 values, 0.99 gives the 198th smallest and 1 the largest.
double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto rank = std::size_t(std::ceil(share * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace Probe
