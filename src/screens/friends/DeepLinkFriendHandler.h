#pragma once

#include "tools/sharing/Sharing.h"

namespace GameScriptPackage::main_menu::FacebookFriends {

/// Shares the own friend link, and turns another's into a friend request: at once, or else at the next login.
class DeepLinkFriendHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NativeShare* nativeShare MEMBER _nativeShare)
public:
    Q_INVOKABLE void GetMyProfileDeepLink();
    /// An id that is no whole number is ignored.
    void OnDeepLinkReceived(const QString& friendId);

protected:
    void OnStart() override;

private:
    /// Only a link that comes while the player is logged in tells how its request went.
    void ServeWaitingLink(bool announced);
    static bool IsWholeNumber(const QString& friendId);
    void OnAuthenticated();
    void Forget(const QString& friendId);

    QPointer<NativeShare> _nativeShare;
    QString pendingFriendRequestId;
};

} // namespace GameScriptPackage::main_menu::FacebookFriends
