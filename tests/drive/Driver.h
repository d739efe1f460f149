#pragma once

#include "support/inspection/QtWarnings.h"

#include <nlohmann/json.hpp>

/// Carries out the commands of pexaro-drive, one line at a time.
class Driver {
public:
    using Reply = nlohmann::ordered_json;

    /// Answers each line of standard input on standard output, until "quit" or the end of the input.
    void Run();

    /// Whether Qt or QML has warned at any time.
    bool SawWarnings();

private:
    Reply Answer(const QString& line);
    Reply Execute(const QString& command, const QStringList& arguments, const QString& text);

    QtWarnings _warnings;
    bool _sawWarnings = false;
    bool _quit = false;
};
