import QtQuick
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Screens

// A search of players, then friends and friend requests in five tabs, above the two ways of finding more.
// While a search is shown, its results take the place of the tabs and their list.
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

    PlayerSearchLister {
        id: playerSearch
        searchButton: searchGo
        searchField: searchName
        rowTemplate: playerSearchRow
        searchedItemsHolder: searchedItems
    }

    Row {
        id: searchBar
        width: parent.width
        spacing: 12

        Field {
            id: searchName
            objectName: "playerSearchField"
            width: parent.width - (searchGo.width + parent.spacing) * (searchClear.visible ? 2 : 1)
            height: searchGo.height
            icon: "search"
            placeholderKey: "Player name or ID"
            onAccepted: playerSearch.SearchPlayers(text)
        }

        IconButton {
            id: searchGo
            objectName: "playerSearchButton"
            icon: "search"
            key: "Search"
            tone: Theme.green
        }

        IconButton {
            id: searchClear
            objectName: "playerSearchClear"
            visible: searchResults.visible
            icon: "close"
            key: "Close"
            tone: Theme.red
            onClicked: {
                playerSearch.ClearPreviousData();
                searchName.clear();
            }
        }
    }

    Item {
        id: searchResults
        objectName: "playerSearchResults"
        anchors.fill: parent
        anchors.topMargin: searchBar.height + Theme.gap
        anchors.bottomMargin: buttons.height + Theme.gap
        visible: playerSearch.searching || playerSearch.answered

        Flickable {
            anchors.fill: parent
            clip: true
            contentHeight: searchedItems.height + Theme.gap

            Column {
                id: searchedItems
                width: parent.width
                spacing: Theme.gap
            }
        }

        Spinner {
            anchors.centerIn: parent
            visible: playerSearch.searching
            tint: Theme.white
        }

        EmptyState {
            objectName: "playerSearchEmpty"
            anchors.centerIn: parent
            visible: playerSearch.answered && !playerSearch.failed && playerSearch.count === 0
            dark: true
            icon: "search"
            key: "No player found"
        }

        LoadFailure {
            objectName: "playerSearchFailed"
            anchors.centerIn: parent
            visible: playerSearch.failed
            dark: true
            onRetry: playerSearch.SearchPlayers(searchName.text)
        }
    }

    Component {
        id: playerSearchRow

        ListRow {
            id: row

            width: searchedItems.width
            height: 150

            ProfileListView {
                id: view
                profileViewButton: open
            }

            Tappable {
                id: open
                objectName: "playerSearchRow_" + view.playerId
                anchors.fill: parent
                text: view.name
            }

            PlayerAvatar {
                id: avatar
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                size: row.height * 0.9
                player: view
            }

            Label {
                x: avatar.x + avatar.width + 20
                anchors.verticalCenter: parent.verticalCenter
                width: favMark.x - x - Theme.gap
                text: view.name
            }

            // The relation, with its mark drawn beside its text.
            Row {
                id: favMark
                x: row.width - width - 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                visible: view.fav !== ""
                Accessible.role: Accessible.StaticText
                Accessible.name: favText.text

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: view.fav === "Favorite" ? "star" : "star-outline"
                    tint: Theme.yellow
                    size: 56
                }

                Label {
                    id: favText
                    objectName: "playerSearchFav_" + view.playerId
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.small
                    color: Theme.softInk
                    key: view.fav
                }
            }
        }
    }

    // The tabs and their list are built when the page is first opened.
    Deferred {
        anchors.fill: parent

        sourceComponent: Item {
            TabStrip {
                id: tabs
                objectName: "friendsFilter"
                y: searchBar.height + Theme.gap
                visible: !searchResults.visible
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
                anchors.topMargin: tabs.y + tabs.height + Theme.gap
                visible: !searchResults.visible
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
                visible: lister.failed && list.count === 0 && list.visible
                dark: true
                onRetry: lister.Retry()
            }
        }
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
