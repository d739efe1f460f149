pragma Singleton
import QtQuick
import Pexaro.Foundation

// For bindings that need a translated text outside a Label: `Localization.text("Loading")`.
QtObject {
    readonly property LocText watcher: LocText {}

    function text(key: string): string {
        void watcher.language; // Read, so that the caller's binding follows the language.
        return watcher.Lookup(key);
    }

    // A player's name as a sentence holds it: `Localization.text("winner_line").arg(Localization.name(name))`.
    function name(text: string): string {
        return watcher.Isolated(text);
    }
}
