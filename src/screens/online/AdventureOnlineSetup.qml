import QtQuick
import Pexaro.Foundation
import Pexaro.Online
import Pexaro.Screens

// Prepares a public adventure for two.
Page {
    id: page

    // Asked before a join: a search that has just been cancelled is not started again at once.
    required property Matchmaker matchmaker

    // The join has been asked for: the search can be shown.
    signal searchRequested

    objectName: "adventureOnlineSetup"
    titleKey: "Play Online"
    closesItself: false
    onDismissed: listener.HandlePanelClose()

    AdventureCompSelectionManager { id: characters }
    ListenerAdventureOnline { id: listener; panel: page.animator; characterSelection: characters }
    PublicRoomHandler { id: rooms }

    // The characters are built when the page is first opened.
    Deferred {
        width: parent.width
        sourceComponent: CharacterShowcase { picker: characters }
    }

    WindowFrame {
        id: sheet
        y: 520
        width: parent.width
        spacing: 36

        Deferred {
            width: parent.width

            sourceComponent: Column {
                spacing: sheet.spacing

                Paragraph {
                    key: "Your character"
                    color: Theme.softInk
                }

                CharacterRow { picker: characters }
            }
        }

        StakeSelector { id: stakes }
    }

    PlayButton {
        onClicked: {
            if (!page.matchmaker.MayStartSearch())
                return;
            characters.SaveSelectedCharacter();
            stakes.holder.UpdateBetUI();
            rooms.JoinPublicAdventure();
            page.searchRequested();
        }
    }
}
