/*
 * Connects the picture cache to the QML engine and remote config to telemetry, then starts the
 * services last, once those links exist.
 */
#include "app/startup/KelvoPluginInitializer.h"

#include "app/startup/KelvoPlugin.h"
#include "engine/Engine.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "services/pictures/MemoryCache.h"
#include "tools/remote/RemoteConfigManager.h"

void KelvoPluginInitializer::OnCreate() {
    CustomPackages::ImageDownloader::MemoryCache::ServeTo(Engine::Instance()->Qml());
    // Without telemetry only this connection is left out; the services still start.
    if (const TelemetryInit* telemetry = TelemetryInit::GetInstance())
        connect(telemetry, &TelemetryInit::started, RemoteConfigManager::GetInstance(),
                &RemoteConfigManager::Initialize);
    KelvoPlugins::KelvoPlugin::Initialize();
}
