#pragma once

#include <QObject>

/// A log that discards everything, for lines that are too noisy to keep.
class MyDebug {
public:
    static void Log(const QString& /*message*/, const QObject* /*context*/ = nullptr) {}
};
