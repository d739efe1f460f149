#pragma once

#include <QElapsedTimer>
#include <QString>

#include <iostream>

/// Where the random runs start, PEXARO_SOAK_SEED (0 by default): another seed plays other matches, taps and kills.
inline std::uint32_t SoakSeed() {
    return qEnvironmentVariableIntValue("PEXARO_SOAK_SEED");
}

/// How much of one kind of soak to do: a count and a time cap, both of which the environment may lower or raise
/// (PEXARO_SOAK_<NAME> and PEXARO_SOAK_<NAME>_MINUTES). It prints its figures when it ends.
class Budget {
public:
    Budget(const char* name, int count, double minutes) : _name(name) {
        const QByteArray key = "PEXARO_SOAK_" + QByteArray(name).toUpper();
        _count = qEnvironmentVariableIsSet(key) ? qEnvironmentVariableIntValue(key) : count;
        const QByteArray limit = qgetenv(key + "_MINUTES");
        _minutes = limit.isEmpty() ? minutes : limit.toDouble();
        _timer.start();
    }

    ~Budget() {
        std::cout << "soak " << _name.toStdString() << ": " << _done << " of " << _count << " in "
                  << _timer.elapsed() / 1000 << " s" << (_done < _count ? " (time ran out)" : "")
                  << _figures.toStdString() << std::endl;
    }

    int Count() const { return _count; }
    /// Leaves this process the rounds first, first + step, ... of the count, another process doing the rest.
    void Share(int first, int step) {
        _count = std::max(0, (_count - first + step - 1) / step);
        if (step > 1)
            _name += QString(" (share %1 of %2)").arg(first + 1).arg(step);
    }
    /// Whether another round may start.
    bool Left() const { return _done < _count && _timer.elapsed() < _minutes * 60'000; }
    void Done() { ++_done; }
    /// Adds "name value" to the printed figures.
    void Note(const QString& name, qint64 value) { _figures += QString(", %1 %2").arg(name).arg(value); }

private:
    QString _name;
    int _count = 0;
    double _minutes = 0;
    int _done = 0;
    QString _figures;
    QElapsedTimer _timer;
};
