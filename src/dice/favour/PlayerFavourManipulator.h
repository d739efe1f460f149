#pragma once

#include "board/seats/IPlayerFavour.h"
#include "engine/scene/SceneComponent.h"
#include "tools/remote/DiceConfig.h"

/// How far the Ludo dice lean towards a seat in a game against the computer: towards a new player, and less with
/// every finished game. It also counts those games. Sits beside the seat.
class PlayerFavourManipulator : public SceneComponent, public IPlayerFavour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float amount READ Amount NOTIFY amountChanged)
    Q_PROPERTY(QString amountText READ AmountText NOTIFY amountChanged)
public:
    /// An amount as its label shows it: with at most one decimal, and in a short power of ten when it is huge.
    static QString FormatAmount(float amount);

    /// The table's favour of a human or computer seat after `gameCount` games; 0 for an empty table.
    static float FavourAfter(int gameCount, const QList<OfflineGameData>& table, bool isHuman);
    static float CalculateFavourBasedOnGame(float upperLimit, float lowerLimit, float timeValue);

    float ProgressGapChange() const override { return _progressGapChange; }
    float RankAmountChange() const override { return _rankAmountChange; }
    float Amount() const { return _amount; }
    QString AmountText() const { return FormatAmount(_amount); }
    Q_INVOKABLE void ChangeFavourPercentage(float amount);

signals:
    void amountChanged();

protected:
    void OnStart() override;

private:
    void HandleDiceConfigUpdated(const std::shared_ptr<DiceConfig>& config) { _diceConfig = config; }
    void OnGameCompleted();

    std::shared_ptr<const DiceConfig> _diceConfig = DiceConfig::BuiltIn();
    float _amount = 0;
    float _rankAmountChange = 0;
    float _progressGapChange = 0;
    int gameCount = 0;
};
