import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// Prepares an adventure against the computer.
Page {
    id: page

    objectName: "adventureComputerSetup"
    titleKey: "Vs Computer"
    closesItself: false
    onDismissed: listener.HandlePanelClose()

    AdventureCompSelectionManager { id: characters }
    AdventureSelectionManager { id: setup; characterSelection: characters }
    ListenerAdventureComputer { id: listener; panel: page.animator; characterSelection: characters }

    // Built when it is first opened.
    Loader {
        anchors.fill: parent
        active: page.openedOnce

        sourceComponent: Item {
            CharacterShowcase { picker: characters }

            WindowFrame {
                y: 550
                width: parent.width
                spacing: 36

                Paragraph {
                    key: "Your character"
                    color: Theme.softInk
                }

                CharacterRow { picker: characters }

                PawnCountPicker {
                    objectName: "adventurePawns"
                    most: 2
                    count: setup.numberOfPawns
                    onPicked: count => setup.OnSelectPawn(count)
                }
            }

            PlayButton {
                onClicked: {
                    setup.saveCharacter();
                    characters.ClearAdventureSaveComputer();
                    setup.OnPressedPlayAdventureBot();
                    characters.LoadAdventureScene();
                }
            }
        }
    }
}
