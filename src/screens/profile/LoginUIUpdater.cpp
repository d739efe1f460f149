/*
 * Keeps the name field and the profile's name in step in both directions. Logins, profile updates
 * and refusals lead to the known name being written into the field; saving tidies the typed text
 * and sends it to the profile service, whose signals bring the outcome back here. The profile
 * holds the valid name, and no copy of it is kept.
 */
#include "screens/profile/LoginUIUpdater.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/localisation/LocalizationManager.h"
#include "screens/login/LoginEventHandler.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

namespace {

QString OwnName() {
    const ProfilePtr profile = Profile::GetMyProfileData();
    return profile ? profile->name : QString();
}

} // namespace

void LoginUIUpdater::OnStart() {
    // Without a login handler at this moment the field still follows profile updates.
    if (const auto* logins = FindComponent<LoginEventHandler>())
        connect(logins, &LoginEventHandler::loginSuccessEvent, this, &LoginUIUpdater::UpdateEditProfilePanel);
    connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this, &LoginUIUpdater::HandleProfileUpdated);
    connect(Profile::Events(), &Profile::OnProfileNameChangeFail, this, &LoginUIUpdater::HandleNameRefused);
    // The new name or the failure follows once the server's profile shows whether the change was made.
    connect(Profile::Events(), &Profile::OnProfileNameChangeUnanswered, this, [] {
        DialougeManager::ShowToastDialog(LocalizationManager::GetCurrentLanguageText("Still checking with the server"));
    });
    UpdateEditProfilePanel();
}

void LoginUIUpdater::UpdateEditProfilePanel() {
    if (profileName)
        profileName->setProperty("text", OwnName());
}

void LoginUIUpdater::SaveName() {
    // Outer blanks go and inner runs shrink to one space: "  Red   Fox " becomes "Red Fox".
    const QString typed = profileName ? profileName->property("text").toString().simplified() : QString();
    // A text that is not sent is replaced in the field too, so leftover blanks vanish.
    if (typed.isEmpty() || typed == OwnName())
        UpdateEditProfilePanel();
    else
        Profile::ChangeProfileName(typed);
}

void LoginUIUpdater::HandleProfileUpdated() {
    // Coins or a level may change while the player is typing.
    if (profileName && !profileName->hasActiveFocus())
        UpdateEditProfilePanel();
}

void LoginUIUpdater::HandleNameRefused() {
    DialougeManager::ShowToastDialog(LocalizationManager::GetCurrentLanguageText("Could not change your name"));
    // Runs even while the field has focus, so the refused text does not stay.
    UpdateEditProfilePanel();
}
