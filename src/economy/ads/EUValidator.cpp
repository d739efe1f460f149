/*
 * Answers the consent question from a saved value or, if there is none, from the server, and holds
 * analytics and telemetry back until the privacy policy is accepted. A failed or unreadable reply
 * saves nothing, so the question is asked again at the next start.
 */
#include "economy/ads/EUValidator.h"

#include "engine/core/EngineAnalytics.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "platform/Platform.h"
#include "platform/net/Http.h"
#include "platform/storage/Preferences.h"
#include "services/login/PrivacyPolicy.h"

namespace Ads {
namespace {

const QString euKey = "eu_key";
const QString servicesStartedKey = "0";

} // namespace

EUValidator* EUValidator::GetInstane() {
    return FindInstance<EUValidator>();
}

void EUValidator::OnStart() {
    // A missing key reads as 1, so the stricter answer holds until a reply arrives.
    _isInEu = Preferences::GetInt(euKey, 1) == 1;
    if (!Preferences::HasKey(euKey))
        CheckForEu();
    EngineAnalytics::SetInitializeOnStartup(false);
    if (KelvoPlugins::PrivacyPolicy::IsPrivacyPolicyAccepted())
        StartActions();
}

void EUValidator::StartActions() {
    Preferences::SetInt(servicesStartedKey, 1);
    // The preference above is written on each call, but the services start only once per object.
    if (std::exchange(isActionStarted, true))
        return;
    EngineAnalytics::ResumeInitialization();
    if (TelemetryInit* telemetry = TelemetryInit::GetInstance())
        Guarded([telemetry] { telemetry->Initialize(); });
}

void EUValidator::InitStepOne() {
    EngineAnalytics::SetInitializeOnStartup(false);
}

void EUValidator::DisableAnalyticsCompletely() {
    EngineAnalytics::SetPerformanceReportingEnabled(false);
}

void EUValidator::CheckForEu() {
    const auto keepAnswer = [this](const HttpResponse& response) {
        if (const auto answer = response.IsSuccess() ? ReadAnswer(response.Text()) : std::nullopt) {
            _isInEu = *answer;
            SetEuData();
        }
    };
    Http::Get(Platform::ServerUrl("consent"), {this, keepAnswer});
}

std::optional<bool> EUValidator::ReadAnswer(const QString& body) {
    const QString marker = "is_request_in_eea_or_unknown\":";
    const qsizetype position = body.indexOf(marker);
    if (position < 0)
        return std::nullopt;
    // Anything but `false` after the marker counts as inside the region. For a body ending in `:
    // false}` the trimmed rest is `false}` and the result is false; a missing marker gives no
    // answer at all.
    return !body.mid(position + marker.size()).trimmed().startsWith("false");
}

void EUValidator::SetEuData() {
    Preferences::SetInt(euKey, _isInEu ? 1 : 0);
}

} // namespace Ads
