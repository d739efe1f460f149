/*
 * Turns friend links into friend requests and shares the player's own link. A link's id is checked
 * and kept as pending; the request goes out at once when the player is logged in, otherwise after
 * authentication. The id stays pending until a request succeeds, so a failed one is tried again at
 * the next authentication.
 */
#include "screens/friends/DeepLinkFriendHandler.h"

#include "foundation/dialogs/DialougeManager.h"
#include "services/login/Login.h"
#include "services/profile/Profile.h"
#include "social/friends/Friends.h"
#include "tools/links/DeepLinkingManager.h"

#include <QRegularExpression>

using namespace KelvoPlugins;

namespace GameScriptPackage::main_menu::FacebookFriends {

void DeepLinkFriendHandler::OnStart() {
    connect(Login::Events(), &Login::onAuthenticated, this, &DeepLinkFriendHandler::OnAuthenticated);
    connect(DeepLinkingManager::Events(), &DeepLinkingManager::onFriendFromDeepLink, this,
            [this] { ServeWaitingLink(true); });
    // A link that came before this screen was there came before the login: its request goes out unannounced.
    ServeWaitingLink(false);
}

void DeepLinkFriendHandler::ServeWaitingLink(bool announced) {
    // Going on just after a successful claim keeps a link from being served both at the start and
    // by the event.
    if (!DeepLinkingManager::ClaimFriend())
        return;
    const QString friendId = DeepLinkingManager::GetDeepLinkFriends();
    if (announced) {
        OnDeepLinkReceived(friendId);
    } else if (IsWholeNumber(friendId)) {
        pendingFriendRequestId = friendId;
        if (Login::IsAuthenticated())
            OnAuthenticated();
    }
}

void DeepLinkFriendHandler::GetMyProfileDeepLink() {
    const ProfilePtr me = Profile::GetMyProfileData();
    if (!me)
        return;
    const auto share = [this](const QString& link) {
        if (_nativeShare)
            _nativeShare->ShareMessage("Let's play Ludo and Pexaro together ", link, "lets be friends ");
    };
    // The fallback shares the long link when no short one can be had. It copies the id, because
    // the profile pointer is local to this method.
    const auto shareLongLink = [share, id = me->id] { share(DeepLinkingManager::GetDynamicLinkOfFriends(id)); };
    DeepLinkingManager::GetShortDynamicLinkOfFriends(me->id, {this, share}, {this, shareLongLink});
}

bool DeepLinkFriendHandler::IsWholeNumber(const QString& friendId) {
    // The whole text has to be digits: "123" passes, while "12a" and an empty id fail.
    static const QRegularExpression wholeNumber(QRegularExpression::anchoredPattern("[0-9]+"));
    return wholeNumber.match(friendId).hasMatch();
}

void DeepLinkFriendHandler::OnDeepLinkReceived(const QString& friendId) {
    if (!IsWholeNumber(friendId))
        return;
    // Stored before the login check, so that OnAuthenticated finds it if the player is not logged
    // in yet.
    pendingFriendRequestId = friendId;
    if (!Login::IsAuthenticated())
        return;
    const auto onSent = [this, friendId] {
        DialougeManager::ShowToastDialog("Friend Request Sent");
        Forget(friendId);
    };
    Friends::SendFriendRequest(friendId, {this, onSent},
                               {this, [] { DialougeManager::ShowToastDialog("Failed to send request"); }});
}

void DeepLinkFriendHandler::OnAuthenticated() {
    // The id is copied, since a newer link may replace the pending one while the request is under
    // way.
    if (const QString id = pendingFriendRequestId; !id.isEmpty())
        Friends::SendFriendRequest(id, {this, [this, id] { Forget(id); }});
}

void DeepLinkFriendHandler::Forget(const QString& friendId) {
    // A reply for an older link must not clear a newer one: if 12 is confirmed while 34 is
    // pending, 34 stays.
    if (pendingFriendRequestId == friendId)
        pendingFriendRequestId.clear();
}

} // namespace GameScriptPackage::main_menu::FacebookFriends
