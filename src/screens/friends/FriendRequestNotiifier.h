#pragma once

#include "engine/scene/SceneComponent.h"
#include "social/friends/Friends.h"

namespace KelvoPluginImplementation::FriendsUI {

/// Counts the friend requests that wait for an answer, for a badge.
class FriendRequestNotiifier : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pendingRequests MEMBER _pendingRequests NOTIFY changed)
signals:
    void changed();

protected:
    void OnStart() override {
        using KelvoPlugins::Friends;
        connect(Friends::Events(), &Friends::onReceivedfriendsUpdated, this, &FriendRequestNotiifier::Count);
        if (const auto requests = Friends::GetReceivedRequests())
            Count(*requests);
    }

private:
    void Count(const KelvoPlugins::FriendList& requests) {
        _pendingRequests = int(requests.size());
        emit changed();
    }

    int _pendingRequests = 0;
};

} // namespace KelvoPluginImplementation::FriendsUI
