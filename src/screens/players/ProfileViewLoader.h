#pragma once

#include "foundation/objects/SingletonBehaviour.h"
#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/players/ProfileView.h"

namespace KelvoPluginImplementation::ProfileUI {

/// Opens a player's card over its scene. Each of the two cards is made on first use and then reused.
class ProfileViewLoader : public SingletonBehaviour<ProfileViewLoader> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cardTemplate MEMBER _cardTemplate)
    Q_PROPERTY(QQmlComponent* friendsCardTemplate MEMBER _friendsCardTemplate)
    /// Of the card that was opened last.
    Q_PROPERTY(TweenPanelAnimator* animator READ Animator NOTIFY opened)
public:
    void ShowProfileView(const KelvoPlugins::ProfilePtr& player);
    void ShowFriendsProfileView(const KelvoPlugins::FriendDto& entry);
    TweenPanelAnimator* Animator() const { return _animator; }

signals:
    void opened();

protected:
    /// Each scene has its own.
    void OnCreate() override { SetInstance(this); }

private:
    template <class Card>
    Card* Made(QPointer<Card>& card, QQmlComponent* source);
    void Open(ProfileView& card);

    QPointer<QQmlComponent> _cardTemplate;
    QPointer<QQmlComponent> _friendsCardTemplate;
    QPointer<ProfileView> _profileView;
    QPointer<FriendsUI::FriendsProfileView> _friendsProfileView;
    QPointer<TweenPanelAnimator> _animator;
};

} // namespace KelvoPluginImplementation::ProfileUI

using KelvoPluginImplementation::ProfileUI::ProfileViewLoader;
