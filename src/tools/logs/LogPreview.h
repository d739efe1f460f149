/*
 * Formats a record as the short text of a row and picks the index of its icon.
 */
#pragma once

#include "tools/logs/LogInfo.h"

namespace Logger::Scripts {

/// What one row of the console shows of its record.
class LogPreview {
public:
    static constexpr int maxCharactersInLog = 140;

    static QString ShowShortLog(const LogInfo& record) {
        // The limit covers the whole text: "[14:07:09] " takes 11 of the 140 characters, so a
        // message of 129 or more pushes out scene and trace.
        return QStringLiteral("[%1] %2 \n[%3] %4")
            .arg(record.TimeOfDay(), record.log_message, record.log_scene_name, record.log_trace)
            .left(maxCharactersInLog);
    }

    static int GetLogIconIndex(ECustomLogType type) {
        switch (type) {
        case ECustomLogType::Warning:
            return 1;
        case ECustomLogType::Error:
            return 2;
        case ECustomLogType::Exception:
            return 3;
        default:
            return 0;
        }
    }
};

} // namespace Logger::Scripts
