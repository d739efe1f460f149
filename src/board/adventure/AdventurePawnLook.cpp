/*
 * Gives a pawn its character model, its animations and its marker. The loader picks a character
 * through the pawn's owner and instantiates its model. Movement states reach the animator through
 * the state holder's signal, while a bad platform goes from the state holder straight to the hit
 * effect. Components that need the owner look it up when called, so it must be set on the pawn by
 * then.
 */
#include "board/adventure/AdventurePawnLook.h"

#include "board/seats/APlayer.h"

namespace {

const APlayer* OwnerOf(const QQuickItem* pawnObject) {
    const auto* pawn = GetComponent<APawn>(pawnObject);
    return pawn ? pawn->GetOwnerPlayer() : nullptr;
}

CharacterScriptable* CharacterOf(const APlayer& seat) {
    const auto* store = FindComponent<AdventureCharacterManager>();
    if (!store)
        return nullptr;
    CharacterScriptable* named = store->Find(seat.GetInfo().InventoryID.pawnId);
    // May still be null, for instance when the stored name isn't in the catalogue; LoadVisuals
    // then keeps the pawn's own character.
    return named ? named : store->Find(store->GetCurrentSelectedItemName(seat.PlayableIndex));
}

} // namespace

void AdventureVisualLoader::LoadVisuals() {
    const APlayer* seat = OwnerOf(Item());
    // Without an owner not even the pawn's own character is loaded.
    if (!seat) {
        Log::Info("owner player null");
        return;
    }
    if (CharacterScriptable* chosen = CharacterOf(*seat)) {
        _characterScriptable = chosen;
        emit characterChanged();
    }
    if (!_characterScriptable)
        return;
    Log::Info("Generated player character is :" + _characterScriptable->ItemName());
    // The previous model goes first, so a repeated call replaces the figure instead of adding a
    // second one.
    Destroy(_model);
    _model = Instantiate(_characterScriptable->characterModel, _playerSpawnLoc);
}

void HitEffectSimulator::PlayHitEffect(bool rotateReverse) {
    if (_animator)
        _animator->Play(rotateReverse ? "ReverseRotate" : "Rotate");
    Log::Info(QStringLiteral("rotate : %1").arg(rotateReverse ? "True" : "False"));
}

// The phase isn't needed, because each call reverses the spin: on a first bite, Start plays
// "Rotate" and End plays "ReverseRotate".
void AdventureStateHolder::HandleSteppedOnBadPlatform(EPlatformMove) {
    if (auto* effect = GetComponentInChildren<HitEffectSimulator>(Item()))
        effect->PlayHitEffect();
}

void PlayerAnimationHandler::OnCreate() {
    _aPawnStateHolder = GetComponent<APawnStateHolder>(Item());
    if (!_aPawnStateHolder || !_animator)
        return;
    RegisterEvents();

    // A timer rather than a looping state, so that nothing runs between two blinks.
    constexpr double blinkInterval = 3.7;
    // Blinking only from "Idle" keeps the timer from cutting off a movement animation.
    const auto blink = [this] {
        if (_animator->State() == "Idle")
            _animator->Play("Blink");
    };
    InvokeRepeating("Blink", blink, blinkInterval, blinkInterval);
}

void PlayerAnimationHandler::RegisterEvents() {
    if (!_aPawnStateHolder || !_animator)
        return;
    // The unique connection makes a second registration harmless: one state change still plays one
    // animation.
    connect(_aPawnStateHolder, &APawnStateHolder::OnMovementStateUpdated, this, &PlayerAnimationHandler::Play,
            Qt::UniqueConnection);
}

void PlayerAnimationHandler::UnRegisterEvents() {
    if (_aPawnStateHolder)
        disconnect(_aPawnStateHolder, nullptr, this, nullptr);
}

void PlayerAnimationHandler::Play(PawnMovementState state) {
    // The list must follow the numbering of PawnMovementState. A number outside it plays "Idle".
    _animator->Play(QStringList{"Idle", "Move", "Climb", "Fall"}.value(static_cast<int>(state), "Idle"));
}

void AdventureHighlight::EnableInteractionHighLight(bool value) {
    // Without an owner, the last known look stays.
    if (const APlayer* seat = OwnerOf(Item()))
        _isLocalSeat = seat->turnIndex == 0;
    _selectable = value;
    emit changed();
    if (!_highlight)
        return;
    // The pawn may have left it on the end of a snake or a ladder.
    _highlight->setParentItem(Item());
    // Relative to the parent, so it has to follow the reparenting to land on the pawn.
    _highlight->SetLocalPosition({});
    SetActive(_highlight, value);
}
