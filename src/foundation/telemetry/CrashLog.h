#pragma once

#include "foundation/helpers/ClickListener.h"
#include "foundation/telemetry/TelemetryInit.h"

namespace TelemetryRelated {

/// Leaves a breadcrumb whenever its button is clicked.
class CrashLog : public ClickListener {
    Q_OBJECT
    QML_ELEMENT
    /// The item's own name when left blank.
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(bool useKeyvaluePair MEMBER UseKeyvaluePair)
    Q_PROPERTY(QString crashValue MEMBER CrashValue)
public:
    /// An analytics event named by the key, with the key as its one parameter, and the value as a breadcrumb.
    static void SetKeyValueLog(const QString& key, const QString& value);
    static void CrashLogException(const std::exception& error);

    void LogClick();

    QString Name;
    bool UseKeyvaluePair = false;
    QString CrashValue;

protected:
    void OnStart() override;
    void HandleClick() override { LogClick(); }
};

} // namespace TelemetryRelated

using TelemetryRelated::CrashLog;
