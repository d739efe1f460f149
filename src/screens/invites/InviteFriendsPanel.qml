import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The friends who are online and not yet in the room, each with an invite button.
Dialog {
    id: panel

    readonly property alias list: generator

    objectName: "inviteFriends"
    titleKey: "Invite Friends"
    animator.recordState: false
    animator.majorWindow: false

    InvitableFriendListGenerator {
        id: generator
        friendInviteListAnimator: panel.animator
    }

    // Built when the invitations are first opened.
    Deferred {
        width: parent.width
        sourceComponent: ScrollList {
            objectName: "inviteFriendList"
            width: parent.width
            height: 900
            emptyKey: "No friend is online"
            emptyIcon: "friends"
            model: generator.rows

            delegate: FriendRow {
                required property var model

                width: ListView.view.width
                // Room around a full-size invite button.
                height: Theme.touch + 40
                entry: model.entry
                invitable: true
                inviting: button.sending
                onInvited: playerId => button.Invite(playerId)

                InviteSystemUI {
                    id: button
                }
            }
        }
    }
}
