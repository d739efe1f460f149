import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// Prepares an adventure for two on this device.
Item {
    anchors.fill: parent

    AdventureCompSelectionManager { id: characters }
    AdventureSelectionManager { id: setup; characterSelection: characters; transition: wait }

    ListenerAdventureLocal {
        id: listener
        panel: page.animator
        characterSelection: characters
        onOpened: setup.OnPressedPlayAdventure()
    }

    Page {
        id: page
        objectName: "adventureLocalSetup"
        titleKey: "LOCALTITLE"
        enabled: isOpen && !animator.isAnimating && !setup.editMode
        closesItself: false
        onDismissed: listener.HandlePanelClose()

        WindowFrame {
            y: 130
            width: parent.width
            spacing: 36

            Repeater {
                model: 2

                AdventurerCard {
                    required property int index

                    seat: index
                    setup: page.manager
                    onCharacterClicked: {
                        setup.setPlayerIndex(seat);
                        choice.open();
                    }
                }
            }

            PawnCountPicker {
                objectName: "adventurePawns"
                most: 2
                count: setup.numberOfPawns
                onPicked: count => setup.OnSelectPawn(count)
            }
        }

        PlayButton {
            enabled: setup.canPlay
            onClicked: {
                characters.ClearAdventureSaveLocal();
                setup.LoadAdventureScene();
            }
        }
    }

    Dialog {
        id: choice
        objectName: "characterChoice"
        titleKey: "Select Player " + (setup.playerIndex + 1)
        spacing: 40
        onIsOpenChanged: setup.IsEditMode(isOpen)

        CharacterRow { picker: characters }

        Button {
            objectName: "saveCharacter"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 440
            key: "OK"
            tone: Theme.green
            onClicked: {
                setup.saveCharacter();
                choice.close();
            }
        }
    }

    WaitScreen {
        id: wait
        visible: false
        key: "Loading"
    }
}
