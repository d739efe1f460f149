/*
 * Restarts the match through the scene loader, after calling the ad shower if one already exists;
 * RestartGameOffline puts a confirmation dialog in front of that.
 */
#include "screens/game/SceneLoaderUI.h"

#include "economy/ads/AdsShower.h"
#include "foundation/dialogs/DialougeManager.h"

void SceneLoaderUI::RestartGame() const {
    if (Ads::AdsShower* ads = Ads::AdsShower::ExistingInstance())
        ads->ShowAdForRestart();
    SceneLoader::Instance()->RestartGame();
}

void SceneLoaderUI::RestartGameOffline() {
    DialougeManager::ShowAlertDialog("Confirm Restart", "Are you sure you want to restart ?", true, true, {},
                                     {this, &SceneLoaderUI::RestartGame});
}
