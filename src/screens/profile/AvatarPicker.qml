import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The built-in avatars to choose from.
Dialog {
    id: picker

    objectName: "avatarPicker"
    titleKey: "Choose avatar"
    // The cells and their lister are made when the picker is first opened; the lister marks the equipped one then.
    onIsOpenChanged: {
        if (isOpen && cells.item)
            cells.item.lister.ResetSelectiom();
        if (isOpen)
            inventoryAvatars.FilterAvatar();
    }

    // Avatars that the inventory holds, beside the built-in ones. The catalogue sells none today, so it stays hidden.
    AvatarInventoryLister {
        id: inventoryAvatars
    }

    Loader {
        id: cells
        anchors.horizontalCenter: parent.horizontalCenter
        active: picker.openedOnce

        sourceComponent: Grid {
            id: grid

            readonly property alias lister: lister

            columns: 3
            spacing: Theme.gap
            topPadding: 12

            AvatarLister {
                id: lister
                allAvatarsHolder: grid
                avatarUIViewTemplate: Tappable {
                    objectName: "pick_" + cell.avatarName
                    width: 250
                    height: 240
                    text: cell.avatarName
                    scale: containsPress ? 0.94 : 1
                    Accessible.role: Accessible.RadioButton
                    Accessible.checked: cell.selected
                    onClicked: cell.Press()

                    AvatarUIView {
                        id: cell
                    }

                    RoundRect {
                        anchors.centerIn: parent
                        width: 240
                        height: width
                        radius: width / 2
                        color: cell.selected ? Theme.green : Theme.paperShade
                    }

                    Picture {
                        anchors.centerIn: parent
                        width: 212
                        height: width
                        visible: picker.isOpen
                        source: cell.avatarImage
                    }

                    Tick {
                        objectName: "picked_" + cell.avatarName
                        x: parent.width - width - 6
                        width: 72
                        visible: cell.selected
                    }
                }
            }
        }
    }

    Grid {
        objectName: "inventoryAvatars"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: inventoryAvatars.category.items.length > 0
        columns: 3
        spacing: Theme.gap

        Repeater {
            model: inventoryAvatars.category.items

            InventoryCell {
                width: 250
            }
        }
    }

    Button {
        objectName: "avatarSave"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 480
        key: "Save"
        tone: Theme.green
        onClicked: {
            if (cells.item)
                cells.item.lister.EquipSelectedCharacter();
            picker.close();
        }
    }
}
