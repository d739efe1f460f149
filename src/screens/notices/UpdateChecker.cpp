/*
 * Remembers which kind of update the version check has reported and prompts for it when the player
 * can see the menu. The two update signals only set flags; loading the main menu or a profile
 * update leads through CheckShortly to CheckForUpdate, which reads them. If a scene change still
 * covers the screen, the check puts itself off until the cover is gone. The flags are not reset
 * here, so a declined prompt comes back at the next occasion.
 */
#include "screens/notices/UpdateChecker.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/scenes/TransitionUI.h"
#include "foundation/timing/GameWait.h"
#include "platform/device/Device.h"
#include "services/config/AllJsonController.h"
#include "services/config/GameUpdateChecker.h"
#include "services/profile/Profile.h"

#include <QCoreApplication>

using namespace KelvoPlugins;

namespace MaintainanceHandler {
namespace {

// Without a fetched configuration document there is no link, and nothing is opened.
void OpenStorePage() {
    if (const auto document = AllJsonController::GetFetchedAllJson())
        Device::OpenUrl(document->constants.app_share_link);
}

void OpenStorePageAndQuit() {
    OpenStorePage();
    QCoreApplication::quit();
}

void Prompt(const QString& content, bool canDecline, Callback<> onUpdate) {
    DialougeManager::ShowAlertDialog("Update Available", content, true, canDecline, {}, onUpdate, false, "Update");
}

} // namespace

void UpdateChecker::OnCreate() {
    const GameUpdateChecker* versions = GameUpdateChecker::Events();
    connect(versions, &GameUpdateChecker::onSoftUpdateRequired, this, &UpdateChecker::OnSoftUpdateRequired);
    connect(versions, &GameUpdateChecker::onHardUpdateRequired, this, &UpdateChecker::OnHardUpdateRequired);
    connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, &UpdateChecker::HandleSceneLoaded);
    connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this, &UpdateChecker::CheckShortly);
}

void UpdateChecker::CheckForUpdate() {
    // Not over the login screen: the menu asks again when it loads.
    if (SceneManager::ActiveIndex() < Constant::MAIN_MENU_SCENE)
        return;
    // Nor through the cover of the scene change while it fades: the prompt comes once the menu can be seen.
    const TransitionUI* cover = FindComponent<TransitionUI>(Inactive::Include);
    if (cover && cover->IsCovering()) {
        // The exchange records the cover and tells whether it was already being waited for.
        // Further checks during the same fade therefore add no second connection, which would
        // bring a second prompt.
        if (std::exchange(_waitingFor, cover) != cover)
            connect(
                cover, &TransitionUI::uncovered, this,
                [this] {
                    // Cleared before the new check, so that a later fade of the same cover is
                    // waited for again.
                    _waitingFor.clear();
                    CheckForUpdate();
                },
                Qt::SingleShotConnection);
        return;
    }
    // A required update wins when both flags are set: its prompt cannot be declined, and accepting
    // it also quits the game.
    if (_hardUpdateAvailable)
        Prompt("Good News ! A new version of the game is available", false, {this, OpenStorePageAndQuit});
    else if (_softUpdateAvailable)
        Prompt("A new version of the game is available , do you wish to update ?", true, {this, OpenStorePage});
}

void UpdateChecker::HandleSceneLoaded(int index) {
    if (index == Constant::MAIN_MENU_SCENE)
        CheckShortly();
}

void UpdateChecker::CheckShortly() {
    GameWait::Wait(
        this, "CheckForUpdate", [this] { CheckForUpdate(); }, 0.5);
}

} // namespace MaintainanceHandler
