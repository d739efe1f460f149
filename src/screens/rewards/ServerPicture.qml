import QtQuick
import Pexaro.Engine
import Pexaro.Screens

// A picture that the server names by its `url`.
Picture {
    property alias url: download.url

    source: download.source

    PictureDownload {
        id: download
    }
}
