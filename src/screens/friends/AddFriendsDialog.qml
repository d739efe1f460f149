import QtQuick
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Screens

// Finds players by name, or shares a link by which they find the player. A result opens its card.
Dialog {
    id: dialog

    objectName: "search"
    titleKey: "Add Friends"
    animator.recordState: false
    onIsOpenChanged: search.ClearWholePage()

    function openPage() {
        search.OpenPage();
    }

    SearchFriendPage {
        id: search
        addFriendsPageAnimator: animator
        searchButton: go
        searchField: name
        onInputCleared: name.clear()
    }

    DeepLinkFriendHandler {
        id: links
        nativeShare: share
    }

    NativeShare {
        id: share
    }

    Row {
        width: parent.width
        spacing: 12

        Field {
            id: name
            objectName: "searchName"
            width: parent.width - go.width - parent.spacing
            height: go.height
            placeholderKey: "Player name or ID"
            onAccepted: search.Search(text)
        }

        IconButton {
            id: go
            objectName: "searchPlayers"
            icon: "search"
            key: "Search"
            tone: Theme.green
        }
    }

    // The results and the link are built when the window is first opened.
    Deferred {
        width: parent.width

        sourceComponent: Column {
            spacing: dialog.spacing

                ScrollList {
                    objectName: "searchResults"
                    width: parent.width
                    height: 860
                    loading: search.searching
                    emptyKey: search.failed ? "Something went wrong" : search.noPlayerFound ? "No player found" : "Search for a player to add"
                    emptyIcon: search.failed ? "warning" : search.noPlayerFound ? "search" : "person-add"
                    model: search.rows

                    delegate: PlayerRow {
                        id: row

                        required property var model

                        height: search.cellViewSize
                        player: found
                        kind: "found"
                        twoLines: true

                        PlayerSearched {
                            id: found
                            entry: row.model.entry
                        }

                        Label {
                            x: row.textX
                            y: row.height / 2 + 6
                            size: Theme.small
                            color: Theme.softInk
                            text: "#" + found.playerId
                        }
                    }
                }

                Button {
                    objectName: "shareFriendLink"
                    width: parent.width
                    key: "Share my link"
                    icon: "share"
                    onClicked: links.GetMyProfileDeepLink()
                }
        }
    }
}
