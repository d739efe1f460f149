/*
 * Carries one turn's value from the caller to the screen and back. `EnableDice` takes over the
 * turn's record and places the die, `RollRequiredDice` writes the value to that record and hands
 * it to the animator, and the animator's completion reports to the caller. Animator and
 * highlighter are looked up on the same item at each use, so both must sit there.
 */
#include "dice/die/NewDice.h"

#include "board/pawns/IInteractionHighlighter.h"
#include "board/setup/GameMaster.h"
#include "board/turns/TurnHandlerProvider.h"
#include "dice/animators/IDiceAnimator.h"
#include "dice/choosers/DiceChooser.h"
#include "dice/choosers/DiceValues.h"
#include "foundation/hubs/GameManager.h"
#include "online/socket/TurnLogger.h"

namespace {

APlayer* SeatAt(int turnIndex) {
    const GameMaster* master = GameMaster::GetInstance();
    return master ? master->GetAllInitializePlayers().value(turnIndex).data() : nullptr;
}

} // namespace

int NewDice::GetRandomDice(int turnIndex) const {
    auto* chooser = FindInstance<DiceChooser>();
    APlayer* seat = SeatAt(turnIndex);
    // Without a chooser or a seat at that index, the value comes from `DiceValues::Any`.
    return chooser && seat ? chooser->GetDice(*seat) : DiceValues::Any();
}

void NewDice::RollRequiredDice(int diceToGet, Callback<int> diceRollCompleteAction) {
    DisableInteractHighlight();
    _turnData->SetDice(diceToGet);
    const auto report = [this, diceToGet, diceRollCompleteAction](int shown) {
        // Written again at the end of the roll, so the record holds this value when the callback
        // runs, whatever was set meanwhile.
        _turnData->SetDice(diceToGet);
        _recentDice = diceToGet;
        // `straightToFinish` is passed on as itself, since the caller needs that value and not the
        // face that the animator reports.
        diceRollCompleteAction(diceToGet == DiceValue::straightToFinish ? diceToGet : shown);
    };
    Animator()->AnimateDice(diceToGet, {this, report});
    // The value being rolled, which may not be the one that the server named: after a paid undo, for one.
    if (auto* logger = FindComponent<TurnLogger>())
        logger->SetRolledDice(diceToGet);
}

void NewDice::RollDiceImmediately(int diceToRoll) {
    Log::Info("roll dice imediately");
    Animator()->RollDiceImmediately(diceToRoll);
}

void NewDice::EnableDice(std::shared_ptr<TurnData> turnData) {
    _turnData = std::move(turnData);
    SetActive(Item(), true);
    const APlayer* seat = SeatAt(_turnData->index);
    if (IPositionProvider* spots = seat ? seat->PositionProvider() : nullptr) {
        // Only x and y of the spot are used; the die lies at height 0.
        const QVector3D spot = spots->GetDiceSpawnPos(_turnData->index);
        qobject_cast<WorldObject*>(Item())->SetPosition({spot.x(), spot.y(), 0});
    }
    EnableInteractHighLight();
}

void NewDice::DisableDice() {
    SetActive(Item(), false);
}

void NewDice::EnableInteractHighLight() {
    // The waiting look would cut the roll's animation short, and its completion with it.
    if (!Animator()->IsRolling())
        Highlighter()->EnableInteractionHighLight(true);
}

void NewDice::DisableInteractHighlight() {
    Highlighter()->EnableInteractionHighLight(false);
}

void NewDice::OnCreate() {
    // Lets the die work on the handler's record before the first `EnableDice`. Without a handler
    // it keeps its own blank one, so the pointer is not null.
    if (ITurnHandler* turns = TurnHandlerProvider::Current())
        _turnData = turns->GetTurnData();
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &NewDice::DisableDice);
}

IDiceAnimator* NewDice::Animator() const {
    return GetComponent<IDiceAnimator>(Item());
}

IInteractionHighlighter* NewDice::Highlighter() const {
    return GetComponent<IInteractionHighlighter>(Item());
}
