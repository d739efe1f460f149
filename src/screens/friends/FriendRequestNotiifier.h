/*
 * Mirrors the size of the received-requests list into a number, its text and a shown flag, all set
 * in one place so that they cannot disagree; OnStart subscribes to the friends system and then
 * takes the list it already has.
 */
#pragma once

#include "engine/scene/SceneComponent.h"
#include "social/friends/Friends.h"

namespace KelvoPluginImplementation::FriendsUI {

/// Counts the friend requests that wait for an answer, for a badge.
class FriendRequestNotiifier : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pendingRequests MEMBER _pendingRequests NOTIFY changed)
    /// The badge is shown.
    Q_PROPERTY(bool FriendRequestNotificationObj MEMBER _shown NOTIFY changed)
    Q_PROPERTY(QString PendingRequestsText READ PendingRequestsText NOTIFY changed)
public:
    QString PendingRequestsText() const { return QString::number(_pendingRequests); }

    void OnReceivedRequestsUpdated(const KelvoPlugins::FriendList& requests) {
        _pendingRequests = int(requests.size());
        _shown = _pendingRequests > 0;
        emit changed();
    }
    // The signal brings no list, so the current one is read; a list that is not known counts as 0
    // and hides the badge.
    void OnFriendRequestReceived() {
        OnReceivedRequestsUpdated(KelvoPlugins::Friends::GetReceivedRequests().value_or(KelvoPlugins::FriendList()));
    }

signals:
    void changed();

protected:
    void OnStart() override {
        using KelvoPlugins::Friends;
        connect(Friends::Events(), &Friends::OnFriendRequestReceived, this,
                &FriendRequestNotiifier::OnFriendRequestReceived);
        connect(Friends::Events(), &Friends::onReceivedfriendsUpdated, this,
                &FriendRequestNotiifier::OnReceivedRequestsUpdated);
        // Without a list yet, the badge stays hidden at 0 until a signal comes.
        if (const auto requests = Friends::GetReceivedRequests())
            OnReceivedRequestsUpdated(*requests);
    }

private:
    int _pendingRequests = 0;
    bool _shown = false;
};

} // namespace KelvoPluginImplementation::FriendsUI
