/*
 * Turns a request into a scene change: LoadScene sets the loading flag, announces the request and
 * starts the load a second later. HandleSceneLoaded clears the flags, which opens the way for the
 * next request. The remaining signals let other code follow quits, restarts and returns to the
 * menu.
 */
#include "foundation/scenes/SceneLoader.h"

#include "foundation/Constant.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/telemetry/TelemetryInit.h"
#include "foundation/timing/GameWait.h"

void SceneLoader::OnCreate() {
    SingletonBehaviour::OnCreate();
    // An instance that the base class has destroyed must not reset the static flags, which the
    // surviving loader shares, or connect its handlers.
    if (IsDestroyed())
        return;
    quitting = _isLoading = false;
    currentSceneIndex = SceneManager::ActiveIndex();
    connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, &SceneLoader::HandleSceneLoaded);
    connect(SceneManager::Events(), &SceneManager::sceneUnloaded, this, [this](int index) { previousScene = index; });
}

void SceneLoader::LoadScene(int index) {
    Log::Info("I am loading new scene ......");
    if (requestedSceneLoad == index || _isLoading)
        return;
    requestedSceneLoad = index;
    // Set before the signal, so a handler that asks for another scene is turned away.
    _isLoading = true;
    emit onSceneLoadRequested(index);
    SceneManager::Prepare(index);
    // The cover's fade, 0.3 seconds by default, has time to finish within this second.
    GameWait::SimpleWait(this, [index] { SceneManager::LoadSceneAsync(index); }, 1);
}

void SceneLoader::LoadSceneAfterSec(int index) {
    if (sceneLoadTime == 0) {
        LoadScene(index);
        return;
    }
    Log::Info(QStringLiteral("total scene load time is : %1").arg(sceneLoadTime));
    // The loading flag is not yet set during this wait. LoadScene checks it when the wait ends, so
    // a load begun meanwhile wins.
    GameWait::Wait(this, "LoadScene", [this, index] { LoadScene(index); }, sceneLoadTime);
}

void SceneLoader::QuitGame() {
    // Later calls do nothing until a scene has loaded and cleared the flag, so the quit signals
    // and telemetry go out once.
    if (std::exchange(quitting, true))
        return;
    emit onGameQuitRequested();
    TelemetryInit::AnalyticsLog("GameQuit", Constant::GameMode, EnumName(CurrentGame::GetCurrentGameMode()));
    if (CurrentGame::IsThisOnlineMode())
        emit leaveRoomRequested();
    LoadScene(Constant::MAIN_MENU_SCENE);
}

void SceneLoader::RestartGame() {
    LoadScene(currentSceneIndex);
    if (!CurrentGame::IsThisOnlineMode())
        emit onGameRestarted();
}

void SceneLoader::HandleSceneLoaded(int index) {
    TelemetryInit::CrashLog("Loaded Scene : " + SceneManager::SceneName(index));
    if (requestedSceneLoad == index)
        requestedSceneLoad = -1;
    quitting = _isLoading = false;
    currentSceneIndex = index;

    // previousScene comes from the last unload, so arriving from the login or at start-up raises
    // no return.
    if (index == Constant::MAIN_MENU_SCENE && previousScene > Constant::MAIN_MENU_SCENE)
        emit returnedToMainMenu();
    if (index >= Constant::MAIN_MENU_SCENE)
        emit presenceChanged(CurrentGame::IsThisGameScene(index));
}
