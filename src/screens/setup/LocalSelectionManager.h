#pragma once

#include "foundation/match/MatchEnums.h"
#include "screens/setup/MatchSetup.h"

/// Sets up a match on this device: each seat holds a person, a computer player or nobody.
class LocalSelectionManager : public MatchSetup {
    Q_OBJECT
    QML_ELEMENT
    /// An `EPlayerType` for each seat.
    Q_PROPERTY(QList<int> seatTypes MEMBER _seatTypes NOTIFY seatsChanged)
    Q_PROPERTY(QStringList seatNames MEMBER _seatNames NOTIFY seatsChanged)
    Q_PROPERTY(int numberOfPlayers MEMBER numberOfPlayers NOTIFY seatsChanged)
    Q_PROPERTY(bool canBeStarted MEMBER canBeStarted NOTIFY seatsChanged)
    Q_PROPERTY(bool started MEMBER started NOTIFY seatsChanged)
public:
    /// Taps on one seat cycle its type. The first tap on another gives it the type used last, unless it has that one.
    Q_INVOKABLE void TogglePlayerType(int seat);
    /// Makes the first `count` seats human.
    Q_INVOKABLE void SetNumberOfPlayers(int count);
    /// What has been typed into a seat's name field.
    Q_INVOKABLE void EditName(int seat, const QString& text) { _seatNames[seat] = text; }
    /// Refused unless there are two players, one of them a person.
    Q_INVOKABLE void Play();

signals:
    void seatsChanged();
    void startRefused();

protected:
    void OnStart() override { OpenOn(&ModeButtonsManager::localPressed); }
    void Execute() override;

private:
    void SetPlayerState(int seat, EPlayerType type);
    void CheckForPlayers();
    void SetName(int seat);

    QList<int> _seatTypes = QList<int>(4);
    QStringList _seatNames = QStringList(4);
    int numberOfPlayers = 4;
    int currentIndex = 0;
    int typeIndex = 0;
    bool canBeStarted = false;
    bool started = false;
};
