/*
 * Gives the ads, the transition screen and the panels functions that answer from the online state
 * at the moment they are asked. The signals between the socket, the scene loader and the ads are
 * connected later, after the first scene has loaded.
 */
#include "app/wiring/OnlineWiring.h"

#include "economy/ads/AdContext.h"
#include "economy/ads/AdScript.h"
#include "foundation/panels/TweenPanelManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/scenes/TransitionUI.h"
#include "match/online/RematchHandler.h"
#include "online/resume/StoredRoom.h"
#include "online/socket/SocketHandler.h"

void WireOnline() {
    Ads::AdContext::Current().isRoomPrivate = [] {
        const auto room = MultiplayerStatus::CurrentRoomInfo();
        // Without a current room the answer is false, as for a public one.
        return room && !room->isPublic;
    };

    TransitionUI::hasGameToResume = [] { return Networking::StoredRoom::Record().has_value(); };
    TransitionUI::isRematchPending = [] { return RematchHandler::isRematchAvailable(); };
    TweenPanelManager::isMatchComing = [] {
        return RematchHandler::isRematchAvailable() || RematchHandler::IsStartingSearch();
    };

    // Both ends are made by the boot scene.
    const auto connectSocket = [] {
        SocketHandler* socket = SocketHandler::GetInstance();
        QObject::connect(SceneLoader::Instance(), &SceneLoader::leaveRoomRequested, socket, &SocketHandler::LeaveRoom);
        QObject::connect(socket, &SocketHandler::onDuplicateLogin, AdScript::GetInstance(), &AdScript::UnLoadBannerAd);
    };
    // Connecting again at every scene would make one leaveRoomRequested call LeaveRoom several
    // times.
    QObject::connect(SceneManager::Events(), &SceneManager::sceneLoaded, SceneManager::Events(), connectSocket,
                     Qt::SingleShotConnection);
}
