import QtQuick
import Pexaro.Foundation
import Pexaro.Economy

// The player's live balance of `currency`.
CurrencyPill {
    id: pill

    objectName: currency + "Balance"
    text: counter.text

    NumberCounter {
        id: counter
    }

    CurrencyUpdater {
        currencyName: pill.currency
        numberCounter: counter
    }
}
