import QtQuick
import Pexaro.Foundation
import Pexaro.Online
import Pexaro.Screens

// Prepares a public adventure for two.
Page {
    id: page

    // The join has been asked for: the search can be shown.
    signal searchRequested

    objectName: "adventureOnlineSetup"
    titleKey: "Play Online"
    closesItself: false
    onDismissed: listener.HandlePanelClose()

    AdventureCompSelectionManager { id: characters }
    ListenerAdventureOnline { id: listener; panel: page.animator; characterSelection: characters }
    PublicRoomHandler { id: rooms }

    CharacterShowcase { picker: characters }

    WindowFrame {
        y: 520
        width: parent.width
        spacing: 36

        Paragraph {
            key: "Your character"
            color: Theme.softInk
        }

        CharacterRow { picker: characters }

        StakeSelector { id: stakes }
    }

    PlayButton {
        onClicked: {
            characters.SaveSelectedCharacter();
            stakes.holder.UpdateBetUI();
            rooms.JoinPublicAdventure();
            page.searchRequested();
        }
    }
}
