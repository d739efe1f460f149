import QtQuick
import Pexaro.Foundation
import Pexaro.Board

// What every game scene needs before its board: the event hub, sounds, turn handler, rules, ranking and saving.
Item {
    GameStateEvent {}
    PlayerSoundSystem {}
    InGameVibrationPlayer {}
    TurnHandlerProvider {}
    MoveValidatorProvider {}
    PlayerRankSystem {}
    GameStateManager {}
    GameReferenceManager {}

    // The first turn of the match is marked by a short call.
    GameStartNotifier {
        onGameStart: startCall.PlaySound()
    }

    ButtonSoundPlayer {
        id: startCall
        audioClip: "start"
    }
}
