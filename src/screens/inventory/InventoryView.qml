import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The content of the inventory page. Its lister works from the start; the cells are drawn only while it is `shown`.
Item {
    id: view

    property alias preview: lister.inventoryPreview
    property bool shown

    anchors.fill: parent

    InventoryLister {
        id: lister
    }

    Loader {
        anchors.fill: parent
        active: view.shown && lister.categoryList.length > 0
        sourceComponent: InventorySections {
            categories: lister.categoryList
            onPicked: index => lister.SelectTab(index)
        }
    }

    Spinner {
        objectName: "inventoryLoading"
        anchors.centerIn: parent
        visible: view.shown && lister.loadingInventory
    }

    EmptyState {
        objectName: "inventoryEmpty"
        anchors.centerIn: parent
        visible: !lister.loadingInventory && !lister.loadFailed && lister.categoryList.length === 0
        dark: true
        icon: "bag"
        key: "Inventory Not Available"
    }

    LoadFailure {
        objectName: "inventoryFailed"
        anchors.centerIn: parent
        visible: view.shown && lister.loadFailed
        dark: true
        onRetry: lister.Retry()
    }
}
