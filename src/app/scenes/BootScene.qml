import QtQuick
import Pexaro.Foundation
import Pexaro.Screens
import Pexaro.App

// Scene 0: makes the objects that live for the whole run, each in an item of its own.
Item {
    Item {
        DonotDestroy {}
        TelemetryInit {}
    }

    Item {
        LocalizationManager {}
    }

    Item {
        TweenPanelManager {}
    }

    PopupLayer {}

    // After everything that listens for the configuration document, the first login or the remote values.
    Item {
        KelvoPluginInitializer {}
    }

    BootLoader {
        nextScene: 1
    }
}
