#pragma once

#include "foundation/match/CurrentGame.h"
#include "online/socket/SocketHandler.h"
#include "platform/Platform.h"

/// For developers: the dice values that the server has named in the current online turn.
class TurnLogger : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Its texts are for developers, in online matches.
    Q_PROPERTY(bool shown READ IsShown CONSTANT)
    Q_PROPERTY(QString turnText MEMBER _turnText NOTIFY changed)
    Q_PROPERTY(QString diceText MEMBER _diceText NOTIFY changed)
public:
    static bool IsShown() { return Platform::IsDeveloper() && CurrentGame::IsThisOnlineMode(); }

    /// A value that the server has sent or that the die is rolling.
    void SetRolledDice(int dice) {
        if (!rolledDices.contains(dice))
            Log::Info("different dice rolled");
        if (!CurrentGame::IsThisOnlineMode())
            return;
        rolledDiceThisTurn += QStringLiteral(" , %1").arg(dice);
        rolledDices.append(dice);
        _diceText = "Dice : " + rolledDiceThisTurn + "  and room Name : " + MultiplayerStatus::CurrentRoomName;
        emit changed();
    }

signals:
    void changed();

protected:
    void OnStart() override {
        const SocketHandler* socket = SocketHandler::GetInstance();
        if (!socket || !CurrentGame::IsThisOnlineMode())
            return;
        connect(socket, &SocketHandler::TurnStartEvent, this, &TurnLogger::HandleTurnStart);
        connect(socket, &SocketHandler::diceValueArrived, this, &TurnLogger::SetRolledDice);
    }

private:
    void HandleTurnStart(const TurnStartData& turn) {
        _turnText = QStringLiteral(" dice : %1 Turn index : %2").arg(turn.dice).arg(turn.actionIndex);
        rolledDiceThisTurn = QString::number(turn.dice);
        rolledDices = {turn.dice};
        emit changed();
    }

    QString _turnText;
    QString _diceText;
    QString rolledDiceThisTurn;
    QList<int> rolledDices;
};
