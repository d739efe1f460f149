/*
 * Subscribes at start to the remote dice configuration and swaps in each one that arrives; until
 * the first does, `diceConfig` stays null.
 */
#include "dice/config/DiceConfigFetcher.h"

#include "foundation/helpers/StringExtension.h"
#include "tools/remote/RemoteConfigManager.h"

void DiceConfigFetcher::OnStart() {
    connect(RemoteConfigManager::GetInstance(), &RemoteConfigManager::onDiceDataUpdated, this,
            [this](const std::shared_ptr<DiceConfig>& config) {
                Log::Info(
                    StringExtension::ColorIt("received dice config data " + config->ToString(), ColorType::Yellow));
                diceConfig = config;
            });
}
