import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// Lists the languages, each by its own name and in its own script.
Dialog {
    id: dialog

    objectName: "languagePicker"
    titleKey: "Language"
    frameWidth: 800
    onDismissed: languages.UpdateCheckMark()

    LanguageManager {
        id: languages
    }

    // Built when the picker is first opened.
    Loader {
        width: parent.width
        active: dialog.openedOnce

        sourceComponent: Column {
            spacing: Theme.gap

            Repeater {
                // In the order of the language tables.
                model: [["English", "Quicksand"], ["हिन्दी", "Noto Sans Devanagari"], ["Español", "Quicksand"]]

                Choice {
                    id: choice

                    required property int index
                    required property var modelData

                    objectName: "language_" + index
                    width: parent.width
                    Accessible.name: modelData[0]
                    selected: languages.currentSelectedLang === index
                    onClicked: languages.SetIndex(index)

                    Text {
                        anchors.centerIn: parent
                        text: choice.modelData[0]
                        color: Theme.ink
                        font.family: choice.modelData[1]
                        font.pixelSize: Theme.large
                        font.bold: true
                    }
                }
            }
        }
    }

    Button {
        objectName: "languageSave"
        width: parent.width
        key: "Save"
        tone: Theme.green
        onClicked: {
            languages.Save();
            dialog.close();
        }
    }
}
