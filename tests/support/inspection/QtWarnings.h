#pragma once

#include "engine/core/Log.h"

#include <QMutex>
#include <QStringList>

/// Collects the warnings of Qt and of QML, each of which is a fault in the app.
class QtWarnings : public QObject {
public:
    QtWarnings() { connect(Log::Events(), &LogEvents::messageLogged, this, &QtWarnings::Note, Qt::DirectConnection); }

    /// Those since the last call.
    QStringList Take() {
        const QMutexLocker lock(&_mutex);
        return std::exchange(_warnings, {});
    }

private:
    void Note(const LogMessage& message) {
        if (!message.fromQt || message.type == LogType::Info)
            return;
        const QMutexLocker lock(&_mutex);
        _warnings.append(message.text);
    }

    QMutex _mutex;
    QStringList _warnings;
};
