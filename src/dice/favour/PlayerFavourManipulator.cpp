/*
 * Turns the number of finished computer games into a favour for its seat. `OnStart` reads the
 * stored count and the config, looks the amount up in the offline table and passes it to
 * `ChangeFavourPercentage`, which derives the two changes that the seat's dice use. The end of a
 * game against the computer raises the stored count for the next match.
 */
#include "dice/favour/PlayerFavourManipulator.h"

#include "board/seats/APlayer.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "platform/storage/Preferences.h"
#include "tools/remote/RemoteConfigManager.h"

#include <cmath>

namespace {

const QString gameCountKey = QStringLiteral("GameCount");
constexpr int highestGameCount = 1'000'000'000;

} // namespace

float PlayerFavourManipulator::FavourAfter(int gameCount, const QList<OfflineGameData>& table, bool isHuman) {
    if (table.isEmpty())
        return 0;
    const auto favourOf = isHuman ? &OfflineGameData::favourValue : &OfflineGameData::unFavourValue;
    const auto isReached = [gameCount](const OfflineGameData& row) { return row.gameCount >= gameCount; };
    // The search takes the first row whose count is not below `gameCount`, so the table must be
    // sorted by rising count.
    const qsizetype row = std::ranges::find_if(table, isReached) - table.begin();
    // The last row has no next one to move towards, so its favour holds from here on.
    if (row >= table.size() - 1)
        return table.last().*favourOf;

    // While the count rises to a row's, the favour moves from that row's towards the next one's.
    const float from = row == 0 ? 0 : static_cast<float>(table[row - 1].gameCount);
    // With rows of 5, 10 and 20 games and favours 50, 30 and 0, a count of 4 gives a share of 0.8
    // and a favour of 34; a count of 6 falls in the second row, with a share of 0.2 and a favour
    // of 24.
    const float span = static_cast<float>(table[row].gameCount) - from;
    // The span is 0 when the first row's own count is 0; the share then stays 0 instead of
    // dividing by it.
    const float share = span > 0 ? (static_cast<float>(gameCount) - from) / span : 0;
    return CalculateFavourBasedOnGame(table[row + 1].*favourOf, table[row].*favourOf, share);
}

float PlayerFavourManipulator::CalculateFavourBasedOnGame(float upperLimit, float lowerLimit, float timeValue) {
    return std::lerp(lowerLimit, upperLimit, std::clamp(timeValue, 0.f, 1.f));
}

QString PlayerFavourManipulator::FormatAmount(float amount) {
    // A table from outside may hold any number; past a million the digits say nothing to the eye.
    constexpr float plainUpTo = 1e6f;
    if (!std::isfinite(amount) || std::abs(amount) >= plainUpTo)
        return QString::number(amount, 'g', 3);
    QString text = QString::number(amount, 'f', 1);
    if (text.endsWith(".0"))
        text.chop(2);
    // A small negative amount such as -0.04 rounds to "-0.0" and is cut to "-0", which is shown as
    // plain 0.
    return text == "-0" ? "0" : text;
}

void PlayerFavourManipulator::ChangeFavourPercentage(float amount) {
    _amount = amount;
    // Both changes use the config held now; one that arrives later counts from the next call.
    _rankAmountChange = _diceConfig->rankAmountChangeMultiplier * amount;
    _progressGapChange = _diceConfig->progressGapMultiplier * amount;
    emit amountChanged();
}

void PlayerFavourManipulator::OnStart() {
    RemoteConfigManager* remote = RemoteConfigManager::GetInstance();
    _diceConfig = remote->diceConfig;
    connect(remote, &RemoteConfigManager::onDiceDataUpdated, this, &PlayerFavourManipulator::HandleDiceConfigUpdated);
    connect(GameManager::Events(), &GameManager::onGameComplete, this, &PlayerFavourManipulator::OnGameCompleted);
    // A negative stored count becomes 0, and the upper bound lies well below the limit of `int`,
    // so adding a game cannot overflow.
    gameCount = std::clamp(Preferences::GetInt(gameCountKey), 0, highestGameCount);
    // In other modes the amounts keep their initial 0.
    if (CurrentGame::GetCurrentGameMode() != EGameMode::Cpu || !_diceConfig->diceData)
        return;

    const auto* player = GetComponent<APlayer>(Item());
    const bool isHuman = player && player->IsHuman();
    const float amount = FavourAfter(gameCount, _diceConfig->diceData->offlineData, isHuman);
    if (isHuman)
        Log::Info("favour amount" + QString::number(amount));
    ChangeFavourPercentage(amount);
}

// Every seat read the same count and writes the same one, so a match adds one game.
void PlayerFavourManipulator::OnGameCompleted() {
    if (CurrentGame::GetCurrentGameMode() == EGameMode::Cpu)
        Preferences::SetInt(gameCountKey, ++gameCount);
}
