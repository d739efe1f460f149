/*
 * Moves one pawn through its life on the board: waiting at its start position, entering, walking
 * cell by cell, being sent home and finishing. Movements are routines that wait for tweens, and
 * each ends by setting the index and then calling the caller's callback. CurrentBoardIndex is
 * local to the owner and is converted to a board cell only when a position is needed. The pawn is
 * taken off the board's record while it walks and registered again when it settles.
 */
#include "board/pawns/APawn.h"

#include "board/boards/GameBoard.h"
#include "board/pawns/IInteractionHighlighter.h"
#include "board/pawns/IVisualLoader.h"
#include "board/seats/APlayer.h"
#include "engine/tween/Tweens.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/hubs/GameStateEvent.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/settings/GameSettingManager.h"

namespace {

// Pairs are for the fastest and the slowest game speed.
constexpr double minPawnMoveDur = 0.12, maxPawnMoveDur = 0.23;
constexpr double minJumpPower = 0.2, maxJumpPower = 0.4;
constexpr double minPunchPower = 0.2, maxPunchPower = 0.5;
constexpr double onlineMoveSpeed = 0.5;
constexpr double killMoveDuration = 0.025;
constexpr double startingPawnMoveDur = 0.4;
constexpr int movingOrder = 25'000; // A pawn under way passes in front of those that stand.

// Turns game speed into a blend factor: speed 1 gives 0, which selects the first value of each
// pair.
double Slowness() {
    return 1.0 - GameSettingManager::SettingData().GameSpeed;
}

float JumpPower() {
    return static_cast<float>(std::lerp(minJumpPower, maxJumpPower, Slowness()));
}

// Online the factor is fixed at 0.5, so a step takes 0.175 seconds whatever the player's own speed
// setting.
double StepDuration() {
    return std::lerp(minPawnMoveDur, maxPawnMoveDur, CurrentGame::IsThisOnlineMode() ? onlineMoveSpeed : Slowness());
}

// The argument types are deduced from the event alone, which lets a caller pass a derived pointer
// such as this.
template <class... Args>
void Announce(void (GameStateEvent::*event)(Args...), std::type_identity_t<Args>... args) {
    if (GameStateEvent* events = GameStateEvent::GetInstance())
        (events->*event)(args...);
}

} // namespace

void APawn::Init(APlayer* ownerPlayer) {
    OwnerPlayer = ownerPlayer;
    InitializeBoard();
    InitializePawnVisual();
    emit initialized();
}

void APawn::InitializeBoard() {
    gameBoard = GameBoard::Instance();
}

void APawn::InitializeStartPos(QVector3D startPos) {
    StartPos = startPos;
    Object()->SetPosition(startPos);
    Log::Info("initial pos set to -1");
    SetCurrentBoardIndex(BoardIndex::home);
}

// Falls back to the singleton while gameBoard is unset. A GameBoard must exist, since the result
// is a reference.
GameBoard& APawn::Board() const {
    return gameBoard ? *gameBoard : *GameBoard::Instance();
}

APlayer* APawn::GetOwnerPlayer() const {
    return OwnerPlayer;
}

bool APawn::IsGameComplete() const {
    return CurrentBoardIndex == Board().GetLastIndex();
}

bool APawn::IsInteractable(int dice) const {
    if (!IsOnBoard())
        return dice == DiceValue::enter;
    // The developer's straight-to-the-finish roll moves any pawn that has not arrived yet.
    if (dice == DiceValue::straightToFinish)
        return !IsGameComplete();
    // The finish needs an exact or smaller roll: if the last index were 99, a pawn on 96 could use
    // a 3 but not a 4.
    return CurrentBoardIndex + dice <= Board().GetLastIndex();
}

void APawn::EnableInteractableVisuals(bool value) {
    // Asked for at every turn of every seat, so it is found once.
    if (!_highlighter)
        _highlighter = GetComponentInChildren<IInteractionHighlighter>(Item(), Inactive::Include);
    if (_highlighter)
        _highlighter->EnableInteractionHighLight(value);
    else
        Log::Info("pawn highlighter not found");
}

void APawn::MovePawn(int stepsToMove, Callback<> moveCompleteAction) {
    // A walk still running is stopped first, so two routines never drive the pawn at once.
    DisableMovingPawn();
    if (stepsToMove == DiceValue::enter && !IsOnBoard())
        MovePawnInsideBoard(std::move(moveCompleteAction));
    else
        _pawnMoveRoutine = StartRoutine(Walk(stepsToMove, std::move(moveCompleteAction)));
}

void APawn::MovePawnInsideBoard(Callback<> moveCompleteAction) {
    // Set before the jump, because Enter later compares against this value to tell whether the
    // index was changed meanwhile.
    SetCurrentBoardIndex(BoardIndex::entering);
    StartRoutine(Enter(std::move(moveCompleteAction)));
    Announce(&GameStateEvent::NotifyPawnMovedToStart);
}

void APawn::MovePawnOutsideBoard(Callback<> moveCompleteAction) {
    Log::Info(" play pawn killed sound here !!!");
    DisableMovingPawn();
    _pawnMoveRoutine = StartRoutine(WalkHome(std::move(moveCompleteAction)));
    Announce(&GameStateEvent::NotifyPawnMoved);
}

void APawn::DisableMovingPawn() {
    if (_pawnMoveRoutine.IsRunning())
        StopMoving();
}

void APawn::StopMoving() {
    _pawnMoveRoutine.Stop();
    Tweens::Kill(Object());
    Tweens::Complete(_pawnRenderer);
}

Routine APawn::Walk(int steps, Callback<> moveCompleteAction) {
    // The target is fixed before the first hop, and a roll that is too long ends on the last
    // index.
    const int target = std::clamp(CurrentBoardIndex + steps, BoardIndex::home, Board().GetLastIndex());
    LeaveCell();
    CurrentBoardIndex = std::max(CurrentBoardIndex, BoardIndex::entering);
    while (CurrentBoardIndex < target) {
        co_await Until(&APawn::MayStep);
        Announce(&GameStateEvent::NotifyPawnMoved);
        LeaveRipple();
        co_await Hop(+1, StepDuration());
    }
    // The walk is over before anyone hears of it, so that a listener may start or stop the next one.
    _pawnMoveRoutine = {};
    SetCurrentBoardIndex(target);
    moveCompleteAction();
}

Routine APawn::WalkHome(Callback<> moveCompleteAction) {
    LeaveCell();
    while (CurrentBoardIndex > BoardIndex::first) {
        co_await Until(&APawn::MayStep);
        // Retraces the path quickly: ten cells take about 0.25 seconds. The final jump from the
        // first cell to StartPos follows separately.
        co_await Hop(-1, killMoveDuration);
    }
    co_await Tweens::Jump(Object(), StartPos, JumpPower(), 1, 1);
    _pawnMoveRoutine = {};
    ResetPawn();
    SetCurrentBoardIndex(BoardIndex::home);
    moveCompleteAction();
}

Routine APawn::Enter(Callback<> moveCompleteAction) {
    UpdateSortingOrder(movingOrder);
    Tweens::PunchScale(Object(), 0.5, startingPawnMoveDur);
    co_await Tweens::Jump(Object(), PositionOf(BoardIndex::first), StartPos.y() / 10 + 2, 1, startingPawnMoveDur);
    // A saved position or the server may have put the pawn elsewhere in the meantime.
    SetCurrentBoardIndex(CurrentBoardIndex == BoardIndex::entering ? BoardIndex::first : CurrentBoardIndex);
    moveCompleteAction();
}

Routine APawn::Hop(int direction, double seconds) {
    Tweens::PunchScale(_pawnRenderer, std::lerp(minPunchPower, maxPunchPower, Slowness()), seconds);
    co_await Tweens::Jump(Object(), PositionOf(CurrentBoardIndex + direction), JumpPower(), 1, seconds);
    // The index changes only after landing, so a hop stopped midway still counts as being on the
    // cell it left.
    CurrentBoardIndex += direction;
    Board().NotifyPawnSteppedOnBoard(CurrentBoardIndex);
}

// Checked between hops. A local pause holds the walk before its next step, while an online game
// keeps moving to stay with the other players.
bool APawn::MayStep() {
    return CurrentGame::IsThisOnlineMode() || !GameManager::GamePaused();
}

void APawn::LeaveCell() {
    Board().RemovePawnsIndexFromBoard(this);
    ResetScale();
    UpdatePawnVisualScale(_defaultScale);
    UpdateSortingOrder(movingOrder);
}

void APawn::LeaveRipple() {
    // A walk leaves one at every step, so a ripple whose second is over is shown again rather than built anew.
    WorldObject* ripple = nullptr;
    // At 0.12 seconds a step and one second a ripple, eight or nine can be visible together, so
    // the list grows to about that size and is then reused.
    for (const QPointer<WorldObject>& idle : std::as_const(_ripples)) {
        if (idle && !idle->isVisible()) {
            ripple = idle;
            break;
        }
    }
    if (ripple) {
        SetActive(ripple, true);
        QMetaObject::invokeMethod(ripple, "play");
    } else {
        // Parented beside the pawn rather than under it, so the ripple stays behind when the pawn
        // moves on.
        ripple = qobject_cast<WorldObject*>(Instantiate(_rippleObject, Item()->parentItem(), {{"tint", Tint()}}));
        if (!ripple)
            return;
        _ripples.removeAll(nullptr);
        _ripples.append(ripple);
    }
    // This is the cell being left, as Hop has not yet advanced the index.
    ripple->SetPosition(PositionOf(CurrentBoardIndex));
    Clock::After(1, {ripple, [ripple] { SetActive(ripple, false); }});
}

// The same local index can mean different cells for different owners, hence the conversion first.
QVector3D APawn::PositionOf(int localIndex) const {
    return Board().GetPosFromIndex(Board().GetLocalToWorldIndex(localIndex, OwnerPlayer));
}

void APawn::Register(int newIndex) {
    // Removal comes before the index changes, and the pawn is added again under the new, clamped
    // one.
    Board().RemovePawnsIndexFromBoard(this);
    CurrentBoardIndex = std::clamp(newIndex, BoardIndex::home, Board().GetLastIndex());
    Board().AddPawnIndexInBoard(this);
}

void APawn::Settle(int newIndex) {
    Register(newIndex);
    // From here on the checks use the clamped CurrentBoardIndex, not newIndex.
    if (!IsOnBoard()) {
        ResetScale();
        Object()->SetPosition(StartPos);
        UpdateSortingOrder(SortingOrderAt(StartPos.y()));
    }
    // The exchange sets the flag as it tests it, so settling on the last cell again does not
    // repeat the announcement. The flag also keeps a finished pawn from being announced as safe
    // below.
    if (IsGameComplete() && !std::exchange(gameCompleted, true))
        Announce(&GameStateEvent::NotifyPawnReachedHome, this);
    if (Board().IsPlayerSafe(CurrentBoardIndex) && !gameCompleted)
        Announce(&GameStateEvent::NotifyPawnReachedSafePoint, this);
}

void APawn::ResetScale() {
    UpdatePawnVisualScale(IsOnBoard() ? 1 : _startScale);
}

void APawn::UpdatePawnVisualScale(double scale) {
    if (!_pawnRenderer)
        return;
    // A scale tween still running would overwrite the value set next.
    Tweens::Kill(_pawnRenderer);
    _pawnRenderer->setScale(scale);
}

void APawn::LoadVisuals() {
    if (auto* loader = GetComponent<IVisualLoader>(Item()))
        loader->LoadVisuals();
}

QColor APawn::GetColorFromType(EPlayerColor color) {
    switch (color) {
    case EPlayerColor::Red:
        return {229, 92, 92};
    case EPlayerColor::Yellow:
        return {215, 191, 44};
    case EPlayerColor::Blue:
        return {72, 72, 233};
    case EPlayerColor::Green:
        return {96, 207, 32};
    case EPlayerColor::Unselected:
        break;
    }
    return Qt::white;
}

QColor APawn::Tint() const {
    return GetColorFromType(OwnerPlayer ? OwnerPlayer->GetInfo().playerColor : EPlayerColor::Unselected);
}

// Combines the seat's turn index with the pawn's place in it: the third pawn of seat 1 is
// pawn_1_2. Without an owner the name is empty.
QString APawn::ControlName() const {
    if (!OwnerPlayer)
        return {};
    return QStringLiteral("pawn_%1_%2").arg(OwnerPlayer->turnIndex).arg(OwnerPlayer->allPawns.indexOf(this));
}
