#include "platform/net/Reachability.h"

#include "platform/Platform.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QUrl>

namespace {

std::optional<bool> forced;

bool IsServerOnThisDevice() {
    const QString host = QUrl(Platform::ServerUrl()).host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}

/// A system that cannot tell is given the benefit of the doubt.
bool SystemHasNetwork() {
    static const bool canTell = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const auto* information = canTell ? QNetworkInformation::instance() : nullptr;
    return !information || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace

Reachability* Reachability::Events() {
    static Reachability events;
    return &events;
}

bool Reachability::IsReachable() {
    if (forced)
        return *forced;
    return Platform::HasServer() && (IsServerOnThisDevice() || SystemHasNetwork());
}

void Reachability::SetOverride(std::optional<bool> reachable) {
    const bool wasReachable = IsReachable();
    forced = reachable;
    if (wasReachable && !IsReachable())
        emit Events()->lost();
}
