/*
 * Sells second rolls for gems in an online match. A count kept in the preferences is the place in
 * the server's price list, so it sets both the next price and the limit. The move validator opens
 * and closes the window through OnDiceRerollAvaialble, and picks the die that a reroll will show.
 * TryReRollingDice plays that die through the seat, pays, and keeps a record; the snapshot after a
 * reconnection settles whether the purchase stood, and CheckRerollWasTaken puts the count back if
 * it did not.
 */
#include "match/online/DiceReroll.h"

#include "board/seats/APlayer.h"
#include "economy/currency/Currency.h"
#include "foundation/dialogs/DialougeManager.h"
#include "match/online/OnlineMoveValidator.h"
#include "online/MultiplayerStatus.h"
#include "platform/storage/Preferences.h"

namespace {

const QString DiceReRollConstant = QStringLiteral("DiceReRollConstant");
// Fill divides by 2, so the ring stays at 0 for the first 0.2 seconds: 2.2 left gives -0.1,
// clamped to 0, then 1 second left gives 0.5.
constexpr float ringTime = 2.2f;

// Without the server's constants the list is empty, which reads as a price of 0 and as the limit
// reached.
QList<int> Prices() {
    const auto& constants = MultiplayerStatus::ServerConstant();
    return constants ? constants->RerollPrice : QList<int>();
}

} // namespace

int DiceReroll::GetDiceRerollCount() {
    return Preferences::GetInt(DiceReRollConstant);
}

void DiceReroll::SetDiceRerollCount(int count) {
    Preferences::SetInt(DiceReRollConstant, count);
}

int DiceReroll::GetGemRequiredForDiceReRoll() {
    const QList<int> prices = Prices();
    // With prices 5, 10 and 20 a count of 1 costs 10. A count of 7 is held at the last price and a
    // negative one at the first, so the index stays within the list.
    return prices.isEmpty() ? 0 : prices[std::clamp<qsizetype>(GetDiceRerollCount(), 0, prices.size() - 1)];
}

bool DiceReroll::IsMaxReRollCountReached() const {
    // Three prices allow three rerolls, at counts 0, 1 and 2; a count of 3 is the limit.
    return std::max(GetDiceRerollCount(), 0) >= Prices().size();
}

void DiceReroll::UseReRoll() {
    Log::Info("need to reduce gem here !");
    // The price depends on the count, so the gems are deducted before the count goes up.
    SocketHandler::GetInstance()->DeductGem(GetGemRequiredForDiceReRoll());
    SetDiceRerollCount(GetDiceRerollCount() + 1);
}

QString DiceReroll::GemCostText() const {
    return IsMaxReRollCountReached() ? QStringLiteral("--") : QString::number(GetGemRequiredForDiceReRoll());
}

bool DiceReroll::RefuseAtLimit() const {
    if (!IsMaxReRollCountReached())
        return false;
    DialougeManager::ShowToastDialog("Max reroll limit reached");
    return true;
}

void DiceReroll::OnStart() {
    SetFrameUpdates(false);
    const OnlineMoveValidator* validator = OnlineMoveValidator::Current();
    if (!validator)
        return;
    connect(validator, &OnlineMoveValidator::OnDiceRerollAvaialble, this, &DiceReroll::HandleDiceRerollActive);
    if (const SocketHandler* socket = SocketHandler::GetInstance())
        connect(socket, &SocketHandler::reconnectionSuccessEvent, this, &DiceReroll::CheckRerollWasTaken);
    EnableReRoll();
}

void DiceReroll::EnableReRoll() {
    _switchedOff = false;
    // At the limit the flag is left as it was, though the button that switches undo on still goes
    // away.
    if (!IsMaxReRollCountReached())
        MultiplayerStatus::RerollActive = true;
    emit changed();
}

void DiceReroll::DisableReRoll() {
    MultiplayerStatus::RerollActive = false;
    _switchedOff = true;
    emit changed();
}

void DiceReroll::ToggleReroll() {
    // The limit is tested first, so its toast shows even while rerolls are active.
    if (RefuseAtLimit() || MultiplayerStatus::RerollActive)
        return;
    const auto enable = [this] {
        EnableReRoll();
        emit OnReRollEnableRequested();
    };
    DialougeManager::ShowAlertDialog("Dice Undo", "Do you want to enable Undo Dice??", true, true, {}, {this, enable},
                                     false, "Yes", "No");
}

void DiceReroll::HandleDiceRerollActive(bool available) {
    // Opening restarts the ring, and frames run only while the window is open. Closing it makes
    // Fill return 1 at once.
    _rerollAvaialble = available;
    _currentRollTime = ringTime;
    SetFrameUpdates(available);
    emit changed();
    emit ticked();
}

void DiceReroll::OnFrame() {
    _currentRollTime -= Clock::DeltaTime();
    emit ticked();
}

float DiceReroll::Fill() const {
    return _rerollAvaialble ? std::clamp(1 - _currentRollTime / 2, 0.f, 1.f) : 1;
}

void DiceReroll::TryReRollingDice() {
    if (!MultiplayerStatus::RerollActive || RefuseAtLimit())
        return;
    const int price = GetGemRequiredForDiceReRoll();
    // The server would refuse the gems without a word, leaving this die rolled again and the other players' not.
    if (!KelvoPlugins::Currency::IsBalanceKnown(CurrencyConstants::GEMS_KEY)) {
        KelvoPlugins::Currency::RequestBalance();
        DialougeManager::ShowToastDialog("Your gems are still loading");
        return;
    }
    if (KelvoPlugins::Currency::GetCurrency(CurrencyConstants::GEMS_KEY) < price) {
        emit OnNotEnoughGem(price);
        return;
    }
    Log::Info(QStringLiteral("Total gems required for rolling dice is : %1").arg(price));
    OnlineTurnHandler* turns = OnlineTurnHandler::Current();
    if (!_rerollAvaialble || !turns->IsThisMyTurn() || !turns->IsInteractionAvailable() ||
        !MultiplayerStatus::IsInRoom())
        return;
    // The validator settled this value when the previous roll ended.
    const int dice = OnlineMoveValidator::Current()->ExpectedRerollDice;
    // Recorded before UseReRoll raises the count, so that countBefore is the number to go back to.
    _unconfirmedReroll = Reroll{MultiplayerStatus::ActionIndex, dice, price, GetDiceRerollCount()};
    // The validator rolls whatever value the turn holds, so the die must be set before the tap is
    // played. The seat goes back to RollDice because it was already past its roll.
    turns->GetTurnData()->SetDice(dice);
    turns->GetCurrentTurnPlayer()->UpdatePlayerState(EInteractionState::RollDice);
    turns->GetCurrentTurnPlayer()->InteractWithDice();
    UseReRoll();
    HandleDiceRerollActive(false);
}

void DiceReroll::CheckRerollWasTaken(const GameData& snapshot) {
    // Taking the record out means that one snapshot settles it, whatever it shows.
    const auto reroll = std::exchange(_unconfirmedReroll, std::nullopt);
    // After a reroll to 5, a snapshot of the same action that still awaits the roll and shows 3
    // means a refusal. One that shows 5, or a later action, leaves the purchase standing.
    if (!reroll || snapshot.actionIndex != reroll->actionIndex ||
        snapshot.interactionState != EOnlineInteractionState::DiceRoll || snapshot.dice == reroll->dice)
        return;
    // Not bought: the roll is the server's again, the price stays, and the gems are what the server holds.
    Log::Info(QStringLiteral("the server did not take %1 gems for a reroll").arg(reroll->price));
    SetDiceRerollCount(reroll->countBefore);
    KelvoPlugins::Currency::RequestBalance();
    emit changed();
    emit OnNotEnoughGem(reroll->price);
}
