#pragma once

#include "engine/scene/SceneComponent.h"

namespace GameScriptPackage::main_menu::FacebookFriends {

/// Turns a friend link into a friend request: at once, or else at the next login.
class DeepLinkFriendHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// An id that is no whole number is ignored.
    Q_INVOKABLE void OnDeepLinkReceived(const QString& friendId);

protected:
    void OnCreate() override;

private:
    void OnAuthenticated();
    void Forget(const QString& friendId);

    QString pendingFriendRequestId;
};

} // namespace GameScriptPackage::main_menu::FacebookFriends
