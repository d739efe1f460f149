import QtQuick
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Screens

// Friends and friend requests in five tabs, above the two ways of finding more.
Item {
    id: page

    readonly property alias lister: lister
    readonly property alias pendingRequests: requests.pendingRequests

    signal addFriendsClicked

    anchors.fill: parent

    FriendsLister { id: lister }
    FriendRequestNotiifier { id: requests }
    FriendsPageHandler { id: header }
    FriendsPageManager { id: manager }
    FacebookShare {}

    TabStrip {
        id: tabs
        objectName: "friendsFilter"
        width: parent.width
        dark: true
        keys: ["All", "Favorites", "Others", "Sent", "Received"]
        currentIndex: header.checkedSort
        onPicked: index => {
            if (index === 0)
                manager.ShowAllFriends();
            header.OnSortSwitched(index);
            lister.OpenFriendTab(index);
            list.positionViewAtBeginning();
        }

        Badge {
            objectName: "receivedBadge"
            x: tabs.width - width + 8
            y: -18
            z: 1
            visible: requests.FriendRequestNotificationObj
            text: requests.PendingRequestsText
        }
    }

    ScrollList {
        id: list
        objectName: "friendList"
        anchors.fill: parent
        anchors.topMargin: tabs.height + Theme.gap
        anchors.bottomMargin: buttons.height + Theme.gap
        dark: true
        loading: lister.loading
        emptyKey: ["No friends yet", "No favorites yet", "Nobody here", "No open requests", "No open requests"][tabs.currentIndex]
        emptyIcon: ["friends", "star", "friends", "send", "mail"][tabs.currentIndex]
        failed: lister.failed
        model: lister.rows

        // An online friend's invite opens a private room of the game on show, and the invitation follows it.
        delegate: FriendRow {
            required property var model

            entry: model.entry
            invitable: true
            inviting: invite.sending
            onInvited: playerId => invite.Invite(playerId)

            InviteSystemUI {
                id: invite
            }
        }
    }

    LoadFailure {
        objectName: "friendsFailed"
        anchors.centerIn: list
        visible: lister.failed && list.count === 0
        dark: true
        onRetry: lister.Retry()
    }

    Row {
        id: buttons
        y: parent.height - height
        spacing: Theme.gap
        bottomPadding: 12

        Button {
            objectName: "inviteFacebook"
            width: page.width * 0.56
            size: Theme.body
            key: lister.friendsInviteText
            icon: "link"
            onClicked: {
                manager.ShowFacebookFriends();
                lister.InviteFriends();
            }
        }

        Button {
            objectName: "addFriends"
            width: page.width * 0.44 - buttons.spacing
            size: Theme.body
            key: "Add Friends"
            icon: "person-add"
            tone: Theme.green
            onClicked: page.addFriendsClicked()
        }
    }
}
