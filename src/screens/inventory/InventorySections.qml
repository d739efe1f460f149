import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// A tab for each category, over one scrolling list of their sections.
Item {
    id: inventory

    required property list<CategoryView> categories

    signal picked(int index)

    // Brings a section to a little below the middle.
    function centerOnItem(section: Item) {
        const range = Math.max(0, scroll.contentHeight - scroll.height);
        const centred = section.y + (section.height - scroll.height) / 2;
        glide.to = Math.max(0, Math.min(centred - 0.2 * range, range));
        glide.restart();
    }

    TabStrip {
        id: tabs
        objectName: "inventoryCategory"
        width: parent.width
        dark: true
        keys: Array.from(inventory.categories, category => category.title)
        currentIndex: Array.from(inventory.categories).findIndex(category => category.selected)
        onPicked: index => {
            inventory.picked(index);
            inventory.centerOnItem(sections.itemAt(index));
        }
    }

    NumberAnimation {
        id: glide
        target: scroll
        property: "contentY"
        duration: 500
        easing.type: Easing.OutQuad
    }

    Flickable {
        id: scroll
        objectName: "inventoryList"
        anchors.fill: parent
        anchors.topMargin: tabs.height + Theme.gap
        contentHeight: column.height
        clip: true
        onMovementStarted: glide.stop()

        Column {
            id: column
            width: scroll.width
            spacing: Theme.gap

            Repeater {
                id: sections
                model: inventory.categories

                Well {
                    id: section

                    required property CategoryView modelData

                    width: column.width
                    height: cells.y + cells.height + Theme.gap
                    dark: true

                    Heading {
                        x: 32
                        height: 92
                        key: section.modelData.title
                    }

                    Grid {
                        id: cells
                        x: 20
                        y: 92
                        columns: 4
                        spacing: 16

                        Repeater {
                            model: section.modelData.items

                            InventoryCell {
                                width: (section.width - 2 * cells.x - 3 * cells.spacing) / 4
                            }
                        }
                    }
                }
            }
        }
    }
}
