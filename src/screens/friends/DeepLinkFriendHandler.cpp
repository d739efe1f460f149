#include "screens/friends/DeepLinkFriendHandler.h"

#include "foundation/dialogs/DialougeManager.h"
#include "services/login/Login.h"
#include "social/friends/Friends.h"

#include <QRegularExpression>

using namespace KelvoPlugins;

namespace GameScriptPackage::main_menu::FacebookFriends {

void DeepLinkFriendHandler::OnCreate() {
    connect(Login::Events(), &Login::onAuthenticated, this, &DeepLinkFriendHandler::OnAuthenticated);
}

void DeepLinkFriendHandler::OnDeepLinkReceived(const QString& friendId) {
    static const QRegularExpression wholeNumber(QRegularExpression::anchoredPattern("[0-9]+"));
    if (!wholeNumber.match(friendId).hasMatch())
        return;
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
    if (const QString id = pendingFriendRequestId; !id.isEmpty())
        Friends::SendFriendRequest(id, {this, [this, id] { Forget(id); }});
}

void DeepLinkFriendHandler::Forget(const QString& friendId) {
    if (pendingFriendRequestId == friendId)
        pendingFriendRequestId.clear();
}

} // namespace GameScriptPackage::main_menu::FacebookFriends
