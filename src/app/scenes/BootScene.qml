import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Economy
import Pexaro.Online
import Pexaro.Board
import Pexaro.Dice
import Pexaro.Match
import Pexaro.Screens
import Pexaro.App

// Scene 0: makes the objects that live for the whole run, each in an item of its own.
Item {
    Item {
        DonotDestroy {}
        TelemetryInit {}
        EUValidator {}
    }

    Item {
        LocalizationManager {}
    }

    Item {
        FontMaterialManager {}
    }

    Item {
        TweenPanelManager {}
    }

    Item {
        DonotDestroy {}
        GameSettingManager {}
        MobileNeverSleep {}
        MemoryManagement {}
    }

    Item {
        DonotDestroy {}
        AudioSource {}
        SoundManager {}
    }

    Item {
        DonotDestroy {}

        AudioSource {
            clip: "music"
            volume: 0.5
        }

        // Quiet in the menu and on the classic board; the default list says so.
        MusicPlayer {}
    }

    Item {
        SceneLoader {
            // Time for a guest's login to end, and for its failure to be read, before the overlay covers the screen.
            sceneLoadTime: 1
        }
    }

    TransitionOverlay {}

    BuiltInItems {}

    Item {
        OnBoardingChecker {}
    }

    Item {
        DonotDestroy {}
        UpdateChecker {}
        InternetConnectionDialogueManager {}
    }

    Item {
        DiceManager {}
    }

    Item {
        DiceConfigFetcher {}
    }

    TestSignInLayer {}

    Item {
        DonotDestroy {}
        ProfileInfoHolder {}
        SocketHandler {}
        FriendInviteSystem {}
        // These hear of a found game in this order.
        NetworkIndexProvider {}
        RoomPlayerHandler {}
        PreviousOnlineGameChecker {}
    }

    PopupLayer {}

    // After everything that listens for the configuration document, the first login or the remote values.
    Item {
        KelvoPluginInitializer {}
    }

    AdLayer {}

    TestBanner {}

    ReviewLayer {}

    ShareLayer {}

    TestStoreLayer {}

    BootLoader {
        nextScene: 1
    }
}
