/*
 * Keeps the maintenance flag of the latest checked document and joins it with GameManager's
 * answer.
 */
#include "services/config/MaintenanceChecker.h"

#include "foundation/hubs/GameManager.h"
#include "services/Service.h"

namespace KelvoPlugins {

MaintenanceChecker* MaintenanceChecker::Events() {
    return &Service<MaintenanceChecker>();
}

void MaintenanceChecker::CheckMaintenanceRunning(const AllJsonDto& document) {
    // Stored before the signal, so slots already see it; a later false clears it silently.
    Events()->_isMaintenanceOn = document.version.maintenance;
    if (document.version.maintenance)
        emit Events()->onMaintenanceRunning();
}

bool MaintenanceChecker::IsMaintenanceOn() {
    return GameManager::ServerMaintenance() || Events()->_isMaintenanceOn;
}

} // namespace KelvoPlugins
