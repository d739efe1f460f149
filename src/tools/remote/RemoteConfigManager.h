#pragma once

#include "platform/remote/IRemoteValues.h"
#include "tools/remote/AdRuleData.h"
#include "tools/remote/DiceConfig.h"

#include <QObject>

namespace GameScriptPackage::Splash::RemoteConfigScripts {

/// Fetches the remotely tunable values once per run and delivers them. Until then, and if that fails, the built-in
/// ones are in force.
class RemoteConfigManager : public QObject {
    Q_OBJECT
public:
    /// Never null; it lives as long as the services.
    static RemoteConfigManager* GetInstance();

    /// Registers the built-in values and fetches. To be called only after the player has accepted the privacy policy.
    void Initialize();

    std::shared_ptr<DiceConfig> GetDiceConfigData() const { return diceConfig; }

    /// A developer's probe: logs the value at `time`, from 0 to 1, on the way from `min` to `max`.
    static void UpdateInterpolatedValue(float min, float max, float time);

    /// The built-in dice, in force until the remote ones arrive.
    const std::shared_ptr<DiceConfig> defaultDiceConfig = DiceConfig::BuiltIn();
    /// The built-in ad rule as registered with the remote values, once they are initialised.
    QString defaultAdRule;
    /// Neither is ever null.
    std::shared_ptr<DiceConfig> diceConfig = defaultDiceConfig;
    std::shared_ptr<KelvoPlugins::CompleteAdRuleData> adRuleData = KelvoPlugins::CompleteAdRuleData::BuiltIn();
    /// True from the start of the fetch, not from its end.
    bool isRemoteConfigReady = false;

signals:
    void onAdRuleUpdated(const std::shared_ptr<KelvoPlugins::CompleteAdRuleData>& rule);
    /// Raised before `diceConfig` changes.
    void onDiceDataUpdated(const std::shared_ptr<DiceConfig>& config);
    /// The popups' JSON text, unread.
    void onGamePopupsUpdated(const QString& popups);

private:
    void FetchDataAsync();
    void OnFetchComplete(bool succeeded);
    void ActivatedValues();

    const std::unique_ptr<IRemoteValues> _service = IRemoteValues::Create();
};

} // namespace GameScriptPackage::Splash::RemoteConfigScripts

using GameScriptPackage::Splash::RemoteConfigScripts::RemoteConfigManager;
