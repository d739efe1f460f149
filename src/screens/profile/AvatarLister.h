#pragma once

#include "screens/profile/AvatarUIView.h"
#include "services/records/ProfileFullData.h"

#include <QQmlComponent>

/// The avatar picker: the selected cell follows the player's taps, the equipped one follows the profile.
class AvatarLister : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* avatarUIViewTemplate MEMBER avatarUIViewTemplate)
    Q_PROPERTY(QQuickItem* allAvatarsHolder MEMBER allAvatarsHolder)
public:
    void GenerateAllAvatars();
    /// An avatar that is not built in marks the first cell.
    void UpdateAvatarUsingProfileData(const KelvoPlugins::ProfilePtr& profile);
    void SelectAvatar(AvatarUIView* avatarUIView);
    /// Asks the server to keep the selected avatar.
    Q_INVOKABLE void EquipSelectedCharacter();
    AvatarUIView* GetAvatarFromName(const QString& name) const;
    /// Drops a pick that has not been saved.
    Q_INVOKABLE void ResetSelectiom() { SelectAvatar(currentEquippedCharacter); }
    /// Moves no mark and sends nothing.
    void EquipCharacterInUI(AvatarUIView* avatarUIView);

protected:
    void OnCreate() override;

private:
    QPointer<QQmlComponent> avatarUIViewTemplate;
    QPointer<QQuickItem> allAvatarsHolder;
    QList<QPointer<AvatarUIView>> _avatarUIViews;
    QPointer<AvatarUIView> currentEquippedCharacter;
    QPointer<AvatarUIView> currentSelectedCharacter;
};
