/*
 * Turns the scene loader's presenceChanged into the player's own presence: true becomes Playing,
 * false becomes Online. The connection is made once, since a second one would send each change
 * twice.
 */
#include "app/wiring/SocialWiring.h"

#include "foundation/scenes/SceneLoader.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

void WireSocial() {
    const auto followSceneLoader = [] {
        SceneLoader* loader = SceneLoader::Instance();
        QObject::connect(loader, &SceneLoader::presenceChanged, loader, [](bool playing) {
            Profile::UpdateMyCurrentPresence(playing ? EPresenceStatus::Playing : EPresenceStatus::Online);
        });
    };
    // The loader is made by the first scene.
    QObject::connect(SceneManager::Events(), &SceneManager::sceneLoaded, SceneManager::Events(), followSceneLoader,
                     Qt::SingleShotConnection);
}
