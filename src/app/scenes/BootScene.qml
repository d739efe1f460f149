import QtQuick
import Pexaro.App

// Scene 0: makes the objects that live for the whole run, each in an item of its own.
Item {
    BootLoader {
        nextScene: 1
    }
}
