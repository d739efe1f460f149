#include "platform/net/Reachability.h"

#include "platform/Platform.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QUrl>

namespace {

std::optional<bool> forced;
/// The last answer. It is asked for every second, and changes only with the settings or when the system says so.
std::optional<bool> known;

bool IsServerOnThisDevice() {
    const QString host = QUrl(Platform::ServerUrl()).host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}

/// A system that cannot tell is given the benefit of the doubt.
bool SystemHasNetwork() {
    static const QNetworkInformation* const information = [] {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return static_cast<QNetworkInformation*>(nullptr);
        QNetworkInformation* system = QNetworkInformation::instance();
        if (system)
            QObject::connect(system, &QNetworkInformation::reachabilityChanged, Reachability::Events(),
                             [] { known.reset(); });
        return system;
    }();
    return !information || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

} // namespace

Reachability* Reachability::Events() {
    static Reachability events;
    return &events;
}

bool Reachability::IsReachable() {
    if (!known)
        known = forced ? *forced : Platform::HasServer() && (IsServerOnThisDevice() || SystemHasNetwork());
    return *known;
}

// Also called whenever the platform starts, perhaps with another server. Connections end only when the override takes
// the network away, so the answer before it is taken with the new settings.
void Reachability::SetOverride(std::optional<bool> reachable) {
    known.reset();
    const bool wasReachable = IsReachable();
    forced = reachable;
    known.reset();
    if (wasReachable && !IsReachable())
        emit Events()->lost();
}
