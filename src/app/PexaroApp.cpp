/*
 * Builds the running game: the sound card opens on a second thread while the engine starts, then
 * the layers are wired, the boot scene is loaded, links are connected and the window is shown. The
 * wiring has to precede the loading of scene 0, because several Wire functions wait for the first
 * sceneLoaded signal.
 */
#include "app/PexaroApp.h"

#include "app/wiring/AdsWiring.h"
#include "app/wiring/BoardWiring.h"
#include "app/wiring/DiceWiring.h"
#include "app/wiring/LinksWiring.h"
#include "app/wiring/MatchWiring.h"
#include "app/wiring/OnlineWiring.h"
#include "app/wiring/SocialWiring.h"
#include "app/wiring/ToolsWiring.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/SceneObjects.h"
#include "platform/net/Http.h"

namespace {

/// In order of their indices; a game's index is the value of its kind.
QList<SceneInfo> Scenes() {
    QList<SceneInfo> scenes;
    // The position in this list is the index: "MainMenu" is 2 and comes from
    // App/scenes/MainMenuScene.qml. A name put in the middle shifts all that follow.
    for (const QString name : {"Boot", "Login", "MainMenu", "SnakeClassic", "Ludo", "SnakeAdventure"})
        scenes.append({name, QmlFile("App/scenes/" + name + "Scene.qml")});
    return scenes;
}

} // namespace

// Members are destroyed in reverse order: the engine first, then the future, whose destructor
// waits for the opening to finish, and the requests last.
PexaroApp::PexaroApp(const AppOptions& options, ClockMode clock)
    : _soundCard(std::async(std::launch::async, [] { AudioDevice::Instance(); })), _engine(clock) {
    Boot();
    WireLinks(_engine.Window(), options.link);
    _engine.Window().setTitle("Pexaro");
    _engine.Window().show();
}

PexaroApp::EndRequests::~EndRequests() {
    Http::EndAll();
}

void PexaroApp::Boot() {
    SceneManager::SetScenes(Scenes());
    WireBoard();
    WireDice();
    WireOnline();
    WireMatch();
    WireTools();
    WireSocial();
    WireAds();
    // The boot scene shows nothing; every screen after it covers the whole stage.
    GameWindow* window = &Engine::Instance()->Window();
    QObject::connect(SceneManager::Events(), &SceneManager::sceneLoaded, window,
                     [window](int index) { window->SetStageFilled(index > 0); });
    SceneManager::LoadScene(0);
}
