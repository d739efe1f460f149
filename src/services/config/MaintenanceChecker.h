#pragma once

#include "services/config/AllJsonDto.h"

#include <QObject>

namespace KelvoPlugins {

/// Knows whether the servers are in maintenance, during which no online match starts.
class MaintenanceChecker : public QObject {
    Q_OBJECT
public:
    static MaintenanceChecker* Events();
    static void CheckMaintenanceRunning(const AllJsonDto& document);
    /// True when the configuration document or the gameplay server has said so.
    static bool IsMaintenanceOn();

signals:
    void onMaintenanceRunning();

private:
    bool _isMaintenanceOn = false;
};

} // namespace KelvoPlugins
