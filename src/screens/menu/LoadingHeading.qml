import QtQuick
import Pexaro.Foundation

// A centred heading for a wait, followed by dots that come and go. They sit beside the text rather than in it,
// so that the text stays still as they change.
Heading {
    id: heading

    Heading {
        x: (heading.width + heading.contentWidth) / 2
        width: 2 * heading.font.pixelSize
        fontSizeMode: Text.FixedSize
        horizontalAlignment: Text.AlignLeft
        text: dots.text.startsWith(heading.text) ? dots.text.slice(heading.text.length) : ""
        Accessible.ignored: true

        LoadingText {
            id: dots
            loadingString: heading.text
        }
    }
}
