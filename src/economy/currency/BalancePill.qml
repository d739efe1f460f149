import QtQuick
import Pexaro.Foundation
import Pexaro.Economy

// The player's live balance of `currency`.
CurrencyPill {
    id: pill

    objectName: currency + "Balance"
    // A dash while nobody knows the balance: a 0 would look like the player's.
    text: updater.known ? counter.text : "–"

    NumberCounter {
        id: counter
    }

    CurrencyUpdater {
        id: updater
        currencyName: pill.currency
        numberCounter: counter
    }
}
