/*
 * Platform::Start must have run before this, as the developer setting is read straight away. The
 * connection from the scene loader to the popups waits for the first loaded scene and is made
 * once.
 */
#include "app/wiring/ToolsWiring.h"

#include "foundation/hubs/PopupEvents.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/Platform.h"

void WireTools() {
    if (Platform::IsDeveloper())
        Instantiate(QmlFile("Screens/developer/DeveloperTools.qml"), SceneManager::PersistentRoot());

    // The loader is made by the boot scene.
    const auto connectLoader = [] {
        QObject::connect(SceneLoader::Instance(), &SceneLoader::returnedToMainMenu, PopupEvents::Events(),
                         &PopupEvents::OnMainMenuOpened);
    };
    QObject::connect(SceneManager::Events(), &SceneManager::sceneLoaded, SceneManager::Events(), connectLoader,
                     Qt::SingleShotConnection);
}
