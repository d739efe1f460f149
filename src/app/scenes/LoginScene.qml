import QtQuick

// Scene 1: the splash and the login buttons.
Item {
}
