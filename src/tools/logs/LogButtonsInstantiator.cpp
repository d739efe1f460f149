/*
 * Creates each listed button under the holder; a null or failed one is logged and the loop goes
 * on.
 */
#include "tools/logs/LogButtonsInstantiator.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObjects.h"

namespace Logger::Scripts {

void LogButtonsInstantiator::InstantiateLogButtons() {
    for (QQmlComponent* button : _logButtons) {
        if (!button || !_logSelectorHolder || !Instantiate(button, _logSelectorHolder))
            Log::Error("Failed to instantiate log buttons");
    }
}

} // namespace Logger::Scripts
