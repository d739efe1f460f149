/*
 * Compares the app's version with the document's two thresholds and emits one signal at most.
 */
#include "services/config/GameUpdateChecker.h"

#include "services/Service.h"
#include "services/config/Config.h"

namespace KelvoPlugins {

GameUpdateChecker* GameUpdateChecker::Events() {
    return &Service<GameUpdateChecker>();
}

void GameUpdateChecker::CheckIfUpdateRequired(const AllJsonDto& document) {
    // Tested first, so that a version below both thresholds gets only the hard signal.
    if (Values::Config::currentversion < document.version.hard_upgrade_at)
        emit Events()->onHardUpdateRequired();
    else if (Values::Config::currentversion < document.version.current)
        emit Events()->onSoftUpdateRequired();
}

} // namespace KelvoPlugins
