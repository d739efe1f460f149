/*
 * Builds a cell per built-in avatar and keeps two pointers into them: the selected cell, which
 * carries the mark, and the equipped one, which the profile names. A tap runs through the cell's
 * callback to SelectAvatar; saving sends the selected name to the profile service, and the outcome
 * returns as a signal. The cells must exist before a profile is applied, because that step returns
 * at once on an empty list.
 */
#include "screens/profile/AvatarLister.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/Constant.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/localisation/LocalizationManager.h"
#include "services/profile/Profile.h"

using namespace KelvoPlugins;

void AvatarLister::OnCreate() {
    connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this, &AvatarLister::UpdateAvatarUsingProfileData);
    connect(Profile::Events(), &Profile::OnProfileImageChangeFail, this, [] {
        DialougeManager::ShowToastDialog(LocalizationManager::GetCurrentLanguageText("Could not change your avatar"));
    });
    // The new avatar or the failure follows once the server's profile shows whether the change was made.
    connect(Profile::Events(), &Profile::OnProfileImageChangeUnanswered, this, [] {
        DialougeManager::ShowToastDialog(LocalizationManager::GetCurrentLanguageText("Still checking with the server"));
    });
    GenerateAllAvatars();
    UpdateAvatarUsingProfileData(Profile::GetMyProfileData());
}

void AvatarLister::GenerateAllAvatars() {
    for (const Avatar::AvatarData& avatar : Avatar::AvatarHolder::GetAllAvatarData()) {
        auto* cell = GetComponent<AvatarUIView>(Instantiate(avatarUIViewTemplate, allAvatarsHolder));
        // The same template serves the whole loop; a cell without the component ends it, and the
        // cells made so far stay.
        if (!cell)
            return;
        _avatarUIViews.append(cell);
        // Init runs the callback, so a new cell takes the mark from the one before: after A, B and
        // C, C is marked until a profile is applied.
        cell->Init(avatar, {this, [this, cell] { SelectAvatar(cell); }});
    }
}

void AvatarLister::UpdateAvatarUsingProfileData(const ProfilePtr& profile) {
    if (!profile || _avatarUIViews.isEmpty())
        return;
    AvatarUIView* cell = GetAvatarFromName(profile->avatar);
    if (!cell)
        cell = _avatarUIViews.first();
    // Must come before EquipCharacterInUI, which overwrites both pointers without touching a mark;
    // the previous cell would then stay marked.
    SelectAvatar(cell);
    EquipCharacterInUI(cell);
    Log::Info("Avatar generated");
}

void AvatarLister::SelectAvatar(AvatarUIView* avatarUIView) {
    for (AvatarUIView* cell : {currentSelectedCharacter.data(), currentEquippedCharacter.data(), avatarUIView}) {
        if (cell)
            cell->SelectAvatar(cell == avatarUIView);
    }
    currentSelectedCharacter = avatarUIView;
}

void AvatarLister::EquipSelectedCharacter() {
    // Only a warning: the request goes to another server, which may well be there.
    if (!GameManager::LoggedInToGameplayServer())
        DialougeManager::ShowToastDialog(Constant::NO_INTERNET_MESSAGE);
    if (currentSelectedCharacter)
        Profile::ChangeAvatar(currentSelectedCharacter->GetAvatarData().avatarName);
}

AvatarUIView* AvatarLister::GetAvatarFromName(const QString& name) const {
    for (AvatarUIView* cell : _avatarUIViews) {
        // A destroyed cell leaves a null QPointer. The match is exact, upper and lower case
        // included.
        if (cell && cell->AvatarName() == name)
            return cell;
    }
    return nullptr;
}

void AvatarLister::EquipCharacterInUI(AvatarUIView* avatarUIView) {
    currentSelectedCharacter = currentEquippedCharacter = avatarUIView;
}
