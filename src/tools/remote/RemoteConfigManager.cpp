/*
 * Runs a chain of callbacks on the remote values: Initialize registers defaults, then the values
 * are fetched, activated, parsed and announced by signals. A failed fetch ends the chain, and a
 * value that cannot be read leaves the one in force untouched.
 */
#include "tools/remote/RemoteConfigManager.h"

#include "engine/core/Log.h"
#include "services/Service.h"

namespace GameScriptPackage::Splash::RemoteConfigScripts {
namespace {

constexpr auto adRuleKey = "ad_rule";
constexpr auto diceKey = "DiceData";
constexpr auto popupsKey = "game_popups";

template <class Record>
std::shared_ptr<Record> ReadValue(const QString& key, const QString& text) {
    const auto record = Json::ReadShared<Record>(text);
    // Empty text yields no record but is not logged as an error.
    if (!record && !text.isEmpty())
        Log::Error(QString("The remote value \"%1\" is unreadable").arg(key));
    return record;
}

} // namespace

RemoteConfigManager* RemoteConfigManager::GetInstance() {
    return &KelvoPlugins::Service<RemoteConfigManager>();
}

void RemoteConfigManager::Initialize() {
    const auto fetch = [this] {
        isRemoteConfigReady = true;
        FetchDataAsync();
    };
    // Taken before the fetch, while adRuleData still holds the built-in rule.
    defaultAdRule = adRuleData->ToString();
    // The fetch starts from the callback, after the defaults are registered. The popups get no
    // default, which is why their text is checked for being empty later.
    _service->SetDefaults({{adRuleKey, defaultAdRule}, {diceKey, defaultDiceConfig->ToString()}}, {this, fetch});
}

void RemoteConfigManager::UpdateInterpolatedValue(float min, float max, float time) {
    // Time is clamped first: from 10 to 20, a time of 0.25 gives 12.5 and 1.5 gives 20.
    Log::Info(QString("interpolate value is : %1").arg(min + (max - min) * std::clamp(time, 0.0f, 1.0f)));
}

void RemoteConfigManager::FetchDataAsync() {
    _service->Fetch({this, &RemoteConfigManager::OnFetchComplete});
}

void RemoteConfigManager::OnFetchComplete(bool succeeded) {
    Log::Info(QString("Remote config updated with ") + (succeeded ? "True" : "False"));
    if (succeeded)
        _service->Activate({this, &RemoteConfigManager::ActivatedValues});
}

void RemoteConfigManager::ActivatedValues() {
    const QString adRuleText = _service->GetString(adRuleKey);
    const QString popups = _service->GetString(popupsKey);
    Log::Info("game popup string is " + popups);
    Log::Info("remote config data received " + adRuleText);

    // Each value is read on its own, so a broken ad rule does not hold back the dice or the
    // popups.
    if (const auto rule = ReadValue<KelvoPlugins::CompleteAdRuleData>(adRuleKey, adRuleText)) {
        adRuleData = rule;
        emit onAdRuleUpdated(rule);
    }
    if (const auto config = ReadValue<DiceConfig>(diceKey, _service->GetString(diceKey))) {
        // A directly connected listener can still get the previous config from GetDiceConfigData
        // here, whereas the ad rule is replaced before its signal.
        emit onDiceDataUpdated(config);
        diceConfig = config;
    }
    if (!popups.isEmpty())
        emit onGamePopupsUpdated(popups);
}

} // namespace GameScriptPackage::Splash::RemoteConfigScripts
