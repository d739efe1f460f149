import QtQuick
import Pexaro.Foundation

// A setting that is on or off. Its switch is called `name`, and only shows `checked`.
SettingRow {
    id: row

    property string name
    property bool checked

    signal toggled

    Toggle {
        objectName: row.name
        key: row.key
        checked: row.checked
        onClicked: row.toggled()
    }
}
