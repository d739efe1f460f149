import QtQuick

// Scene 5: snakes and ladders on the illustrated map.
Item {
}
