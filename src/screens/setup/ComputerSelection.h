#pragma once

#include "screens/setup/MatchSetup.h"

/// Sets up a match of one person against one to three computer players.
class ComputerSelection : public MatchSetup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int noOfPlayers MEMBER _noOfPlayers NOTIFY playersChanged)
public:
    Q_INVOKABLE void OnPressed2P() { SeatPlayers(2); }
    Q_INVOKABLE void OnPressed3P() { SeatPlayers(3); }
    Q_INVOKABLE void OnPressed4P() { SeatPlayers(4); }
    Q_INVOKABLE void OnPressedPlayComp();

signals:
    void playersChanged();

protected:
    void OnStart() override { OpenOn(&ModeButtonsManager::computerPressed); }
    void Execute() override;

private:
    void SeatPlayers(int count);

    int _noOfPlayers = 2;
};
