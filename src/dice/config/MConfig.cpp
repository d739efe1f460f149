/*
 * Fills the capture tuning from defaults, then from the cache or a download. Cached and downloaded
 * text both pass through SetMConfigData, which replaces the current data only if the text is
 * readable and its band is valid.
 */
#include "dice/config/MConfig.h"

#include "engine/scene/SceneObjects.h"
#include "platform/net/Http.h"
#include "platform/storage/Preferences.h"

namespace {

const QString KEY_MCONFIG_DATA = QStringLiteral("m_config_data_json_v35");

bool IsValid(const MData::More& band) {
    // The default band of 5 to 9 passes; 9 to 9 fails, and so does a min of 15.
    return band.min >= 5 && band.min <= 14 && band.min < band.max;
}

} // namespace

MConfig* MConfig::GetInstance() {
    return _instance ? _instance.data() : FindComponent<MConfig>();
}

void MConfig::SetMConfigData(const QString& dataString) {
    if (const auto data = Json::Read<MData>(dataString); data && IsValid(data->more)) {
        Preferences::SetString(KEY_MCONFIG_DATA, dataString);
        mConfigData = data;
    }
    Log::Info("real mconfig data is " + dataString);
}

void MConfig::FetchMConfigData() {
    const auto apply = [this](const HttpResponse& response) {
        if (response.IsSuccess())
            SetMConfigData(response.Text().trimmed());
        else
            Log::Info(response.reason);
    };
    Http::Get(_testConfigData ? MConfigTestUrl : MConfigUrl, {this, apply});
}

void MConfig::OnStart() {
    _instance = this;
    if (_isTestMode)
        return;
    // The defaults come first, so that there is data even if both the cache and the download give
    // nothing usable.
    mConfigData = MData();
    FetchMConfigData();
    if (Preferences::HasKey(KEY_MCONFIG_DATA))
        SetMConfigData(Preferences::GetString(KEY_MCONFIG_DATA));
    else
        Log::Info("no key found");
}
