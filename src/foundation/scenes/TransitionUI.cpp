/*
 * Covers the screen from a load request until the new scene may be seen. Several events can lift
 * the cover: a loaded scene, a started game, initialized players online, or a timer. They all end
 * in Fade, which drives the opacity, the input block and the uncovered signal. The named waits are
 * cancelled on each new request, so timers of an earlier load cannot touch it.
 */
#include "foundation/scenes/TransitionUI.h"

#include "engine/tween/Tweens.h"
#include "foundation/Constant.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/timing/GameWait.h"

void TransitionUI::OnCreate() {
    connect(SceneLoader::Instance(), &SceneLoader::onSceneLoadRequested, this, &TransitionUI::HandleLoadRequested);
    connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, &TransitionUI::HandleSceneLoaded);
    connect(GameManager::Events(), &GameManager::onGameStarted, this, [this] { SetAnimation(false); });
    connect(GameManager::Events(), &GameManager::onAllPlayersInitialized, this, [this] {
        if (CurrentGame::IsThisOnlineMode())
            CloseAfter(maxSceneTransitionTime);
    });
}

void TransitionUI::SetAnimation(bool state) {
    isTransitionOpen = state;
    Fade(state);
}

void TransitionUI::LoadFallBackScene() {
    if (isTransitionOpen)
        SetAnimation(false);
}

void TransitionUI::HandleLoadRequested(int index) {
    GameWait::CancleWait(this, "LoadFallBackScene");
    // A close left over from the last load would uncover this one.
    GameWait::CancleWait(this, "SetAnimation");
    // The menu's own wait for a rematch would lie under this cover for as long as the cover is up.
    const bool rematch = index == Constant::MAIN_MENU_SCENE && isRematchPending && isRematchPending();
    // Set before SetAnimation, because the caption has no signal of its own and is announced by
    // the blocksInputChanged that Fade emits.
    _captionKey = rematch ? QStringLiteral("Preparing the rematch") : QStringLiteral("Loading");
    SetAnimation(true);
    Log::Info(QStringLiteral("requested scene is : %1  and previous scene is : %2").arg(index).arg(previousScene));

    const auto fallBack = [this] { LoadFallBackScene(); };
    // Counted from the request, not from the load: with the default of 2 seconds and the loader's
    // 1 second wait, about 1 second is left for the scene. A return from a game to the menu sets
    // no fallback here and relies on CloseAfter and the timer in Fade.
    if (index > Constant::MAIN_MENU_SCENE)
        GameWait::Wait(this, "LoadFallBackScene", fallBack, maxSceneTransitionTime);
    else if (index == Constant::MAIN_MENU_SCENE && previousScene <= Constant::LOGIN_SCENE)
        GameWait::Wait(this, "LoadFallBackScene", fallBack, maxSceneTransitionTimeForMainMenu);
}

void TransitionUI::HandleSceneLoaded(int index) {
    // Worked out before previousScene is overwritten on the next line.
    const bool firstMainMenu = index == Constant::MAIN_MENU_SCENE && previousScene <= Constant::LOGIN_SCENE;
    previousScene = index;
    // The classic board is uncovered by its first turn, and a menu that is only passed through not at all.
    if (index == Constant::CLASSIC_MODE_SCENE || (firstMainMenu && hasGameToResume && hasGameToResume()))
        return;
    CloseAfter(1);
}

void TransitionUI::CloseAfter(double seconds) {
    // The latest delay replaces a pending one: if the players are initialized while the 1 second
    // close is waiting, the cover stays for the full new delay.
    GameWait::CancleWait(this, "SetAnimation");
    GameWait::Wait(this, "SetAnimation", [this] { SetAnimation(false); }, seconds);
}

void TransitionUI::Fade(bool in) {
    Tweens::Kill(Item());
    const Tween fade = Tweens::Fade(Item(), in ? 1 : 0, Duration).InRealTime();
    if (in) {
        _covering = true;
    } else {
        fade.OnComplete({this, [this] {
                             // The exchange makes uncovered go out once per cover. A further
                             // fade-out, such as a fallback after the automatic close, finds the
                             // flag already cleared.
                             if (std::exchange(_covering, false))
                                 emit uncovered();
                         }});
    }
    // Input is freed as soon as the fade-out starts, while _covering holds until it ends.
    _blocksInput = in;
    emit blocksInputChanged();

    // The last resort runs in real time, 3 seconds by default. A repeated fade-in leaves a pending
    // timer alone, so new requests cannot put it off.
    if (!in)
        _automaticClose.Cancel();
    else if (!_automaticClose.IsPending())
        _automaticClose = Clock::After(maxSceneTransitionTime + 1, {this, [this] { Fade(false); }}, TimeBase::Real);
}
