import Pexaro.Board
import Pexaro.Match
import Pexaro.Screens

// A seat at the Ludo board, with its card.
LudoSeatView {
    id: view

    PlayerProgressCalculator {}
    AutoInteractionHandler {}
    GameoverPlayerAnimator {}
    PlayerProfileDataHolder { infoShower: shower }
    EmojiSpawnPositionProvider { emojiSpawnPos: view.card }
    EmoteReceiver { player: view.seat }
    EffectSpawnLocationProvider { spawnLoc: view.card }
    PlayerInfoUI {}

    SeatCard {
        id: card
        parent: view.card
        seat: view.seat

        ClassicPlayerInfoShower { id: shower; playerInformationShowerUI: card.info }
    }
}
