import QtQuick

// Scene 4: Ludo.
Item {
}
