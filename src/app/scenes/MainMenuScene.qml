import QtQuick

// Scene 2: the main menu.
Item {
}
