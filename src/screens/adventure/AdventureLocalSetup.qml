import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// Prepares an adventure for two on this device.
Item {
    anchors.fill: parent

    AdventureCompSelectionManager { id: characters }
    AdventureSelectionManager { id: match; characterSelection: characters; transition: wait }

    ListenerAdventureLocal {
        id: listener
        panel: page.animator
        characterSelection: characters
        onOpened: match.OnPressedPlayAdventure()
    }

    Page {
        id: page
        objectName: "adventureLocalSetup"
        titleKey: "Pass & Play"
        closable: !match.editMode
        closesItself: false
        onDismissed: listener.HandlePanelClose()

        // Built when it is first opened.
        Loader {
            anchors.fill: parent
            active: page.openedOnce

            sourceComponent: Item {
                WindowFrame {
                    y: 130
                    width: parent.width
                    spacing: 36

                    Repeater {
                        model: 2

                        AdventurerCard {
                            required property int index

                            seat: index
                            setup: match
                            onCharacterClicked: {
                                match.setPlayerIndex(seat);
                                choice.open();
                            }
                        }
                    }

                    PawnCountPicker {
                        objectName: "adventurePawns"
                        most: 2
                        count: match.numberOfPawns
                        onPicked: count => match.OnSelectPawn(count)
                    }
                }

                PlayButton {
                    enabled: match.canPlay
                    onClicked: {
                        characters.ClearAdventureSaveLocal();
                        match.LoadAdventureScene();
                    }
                }
            }
        }
    }

    Dialog {
        id: choice
        objectName: "characterChoice"
        titleKey: "Select Player " + (match.playerIndex + 1)
        spacing: 40
        onIsOpenChanged: match.IsEditMode(isOpen)

        // Built when it is first opened.
        Deferred {
            width: parent.width

            sourceComponent: Column {
                spacing: choice.spacing

                CharacterRow { picker: characters }

                Button {
                    objectName: "saveCharacter"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 440
                    key: "OK"
                    tone: Theme.green
                    onClicked: {
                        match.saveCharacter();
                        choice.close();
                    }
                }
            }
        }
    }

    WaitScreen {
        id: wait
        visible: false
        key: "Loading"
    }
}
