/*
 * Keeps one local record per accepted policy version, so that an acceptance counts for its own
 * version only. The version in force lives in the shared service object and is not stored here, so
 * it has to be set in each run before an acceptance is recorded or checked; until then it is "0".
 */
#include "services/login/PrivacyPolicy.h"

#include "engine/time/Clock.h"
#include "foundation/storage/LocalData.h"
#include "services/Service.h"

namespace KelvoPlugins {
namespace {

struct PrivacyPolicyData {
    bool isAccepted = false;
    QString acceptedOn;
    QString version;
    JSON_RECORD(isAccepted, acceptedOn, version)
};

constexpr auto key_PrivacyPolicyAccepted = "PrivacyPolicyAccepted";

QString KeyOf(const QString& version) {
    // Version 2.1 gives PrivacyPolicyAccepted2.1.
    return key_PrivacyPolicyAccepted + version;
}

} // namespace

PrivacyPolicy* PrivacyPolicy::Events() {
    return &Service<PrivacyPolicy>();
}

void PrivacyPolicy::AcceptPrivacyPolicy() {
    const QString version = PrivacyPolicyVersion();
    // Saved before the signal, so that a listener that checks the acceptance finds it.
    LocalData::SaveObject(KeyOf(version),
                          PrivacyPolicyData{true, Clock::Now().toLocalTime().toString(Qt::ISODate), version});
    emit Events()->OnPrivacyPolicyAccepted();
}

bool PrivacyPolicy::IsPrivacyPolicyAccepted(const QString& version) {
    return LocalData::GetObject<PrivacyPolicyData>(KeyOf(version.isEmpty() ? PrivacyPolicyVersion() : version))
        .isAccepted;
}

QString PrivacyPolicy::PrivacyPolicyVersion() {
    return Events()->_privacyPolicyVersion;
}

void PrivacyPolicy::SetPrivacyPolicyVersion(const QString& version) {
    Events()->_privacyPolicyVersion = version;
}

} // namespace KelvoPlugins
