import QtQuick

// Scene 3: snakes and ladders on the numbered board.
Item {
}
