/*
 * Draws attention to a card by swinging an item's opacity, and decides when that happens. The
 * handler finds its seat, listens to its state and turn signals, and switches whichever
 * IProfileEffect sits on the same item. The flash keeps a phase from 0 to 1 that OnFrame moves and
 * maps to an opacity.
 */
#include "match/seats/ProfileEffect.h"

#include "board/setup/GameMaster.h"
#include "engine/scene/SceneObjects.h"

namespace NewSystem::Player::ProfileEffect {

void ProfileFlashEffect::EnableProfileEffect(bool enable) {
    _phase = 0;
    _direction = 1;
    SetFrameUpdates(enable);
    // Without this the item would stay as dim as the last frame left it.
    if (!enable)
        ResetFlashEffect();
    if (std::exchange(_isActive, enable) != enable)
        emit activeChanged();
}

void ProfileFlashEffect::ResetFlashEffect() {
    if (_canvasGroup)
        _canvasGroup->setOpacity(1);
}

void ProfileFlashEffect::OnFrame() {
    if (_phase <= 0 || _phase >= 1) {
        _direction = -_direction;
        SetFrameUpdates(_loop);
        if (!_loop && std::exchange(_isActive, false))
            emit activeChanged();
    }
    // Halfway through a swing the curve gives 0.5, so with a dimmest of 0.45 the opacity is 0.725.
    if (_allowAlphaChange && _canvasGroup)
        _canvasGroup->setOpacity(std::lerp(1.0, _dimmest, _curve.valueForProgress(_phase)));
    // At speed 2 a frame of 0.1 seconds moves the phase by 0.2. The clamp makes a swing end
    // exactly on 0 or 1, where the next frame turns it round.
    _phase = std::clamp(_phase + _animateSpeed * Clock::DeltaTime() * _direction, 0.0, 1.0);
}

void PlayerProfileEffectHandler::OnStart() {
    if (auto* seat = GetComponentInParent<APlayer>(Item()))
        return Serve(seat);
    const GameMaster* master = GameMaster::GetInstance();
    if (!master)
        return;
    // An index beyond the list gives null, which Serve ignores, so an early call with too few
    // players does no harm.
    const auto serve = [this](const PlayerList& players) { Serve(players.value(_playerIndex)); };
    serve(master->GetAllInitializePlayers());
    connect(master, &GameMaster::PlayerInitializationCompleteEvent, this, serve);
}

void PlayerProfileEffectHandler::Serve(APlayer* seat) {
    // The seat is kept before the turn index is tested, so a tap opens the profile for other seats
    // too, though they never flash.
    _player = seat;
    if (!seat || seat->turnIndex != 0)
        return;
    const auto play = [this](bool enable) {
        if (auto* effect = GetComponent<IProfileEffect>(Item()))
            effect->EnableProfileEffect(enable);
    };
    connect(seat, &APlayer::OnPlayerStateUpdated, this, [this, play](EInteractionState state) {
        if (_enableProfileEffect && state == EInteractionState::RollDice)
            play(true);
    });
    connect(seat, &APlayer::OnTurnComplete, this, [play] { play(false); });
}

void PlayerProfileEffectHandler::ShowProfileView() {
    if (auto* opener = _player ? GetComponent<IProfileOpener>(_player->Item()) : nullptr)
        opener->OpenPlayerProfile();
}

} // namespace NewSystem::Player::ProfileEffect
