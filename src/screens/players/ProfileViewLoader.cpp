/*
 * Fills and opens a profile card, either from a bare profile, whose relation is looked up, or from
 * a friend entry that brings its own. Both ways need a connection, then make or reuse a card, fill
 * it and hand it to Open.
 */
#include "screens/players/ProfileViewLoader.h"

#include "foundation/dialogs/DialougeManager.h"
#include "foundation/net/InternetConnectionTester.h"

using namespace KelvoPlugins;

namespace KelvoPluginImplementation::ProfileUI {

template <class Card>
Card* ProfileViewLoader::Made(QPointer<Card>& card, QQmlComponent* source) {
    // The guarded pointer is null again once a card has been destroyed, so a new one is made then.
    if (!card)
        card = GetComponent<Card>(Instantiate(source, Item()));
    return card;
}

void ProfileViewLoader::ShowProfileView(const ProfilePtr& player) {
    if (!InternetConnectionTester::IsInternetConnectionAvailable()) {
        Log::Error("No internet connection");
        DialougeManager::ShowToastDialog("No internet connection");
        return;
    }
    if (!player || !Made(_profileView, _cardTemplate))
        return;
    _profileView->UpdateUIView(player, EFriendType::None);
    Open(*_profileView);
}

void ProfileViewLoader::ShowFriendsProfileView(const FriendDto& entry) {
    if (!InternetConnectionTester::IsInternetConnectionAvailable()) {
        Log::Error("No internet connection , please connect to internet");
        return;
    }
    if (!Made(_friendsProfileView, _friendsCardTemplate))
        return;
    _friendsProfileView->UpdateUIView(entry);
    Open(*_friendsProfileView);
}

void ProfileViewLoader::Open(ProfileView& card) {
    // A reused card may still be waiting for a request made for another player.
    card.ClearProgress();
    _animator = GetComponentInChildren<TweenPanelAnimator>(card.Item());
    _animator->Open();
    emit opened();
}

} // namespace KelvoPluginImplementation::ProfileUI
