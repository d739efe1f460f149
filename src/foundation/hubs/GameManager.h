#pragma once

#include "platform/json/Json.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace WindowTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(EWindowType)
enum class EWindowType { None = -1, ClassicWindow, AdventureWindow };
Q_ENUM_NS(EWindowType)
} // namespace WindowTypes
using WindowTypes::EWindowType;

/// The gameplay server's word on maintenance.
struct MaintenanceDto {
    bool inMaintenance = false;
    QString message;
    JSON_RECORD(inMaintenance, message)
};

/// The app-wide flags and match milestones. Nothing resets them on a scene load.
class GameManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool gamePaused READ GamePaused NOTIFY onGamePaused)
    Q_PROPERTY(bool loggedInToGameplayServer READ LoggedInToGameplayServer NOTIFY connectedToServer)
public:
    static GameManager* Events();
    static GameManager* create(QQmlEngine*, QJSEngine*);

    static inline EWindowType OpenWindowType = EWindowType::ClassicWindow;
    // Seats ignore taps while either of these is set.
    static inline bool settingsOpen = false;
    static inline bool emojiPanelOpened = false;

    static bool GameOver() { return _gameOver; }
    static void SetGameOver(bool over) { _gameOver = over; }
    static bool GamePaused() { return _gamePaused; }
    /// Announces nothing; see `PauseGame` and `ResumeGame`.
    static void SetGamePaused(bool paused) { _gamePaused = paused; }
    static bool ServerMaintenance() { return _serverMaintenance; }
    static void SetServerMaintenance(bool maintenance) { _serverMaintenance = maintenance; }
    static bool LoggedInToGameplayServer() { return _connectedToServer; }
    static void SetLoggedInToGameplayServer(bool connected);
    static bool PawnInteractionAvailable() { return _pawnInteractionAvailable; }
    static void SetPawnInteractionAvailable(bool available);

    static void StartGame();
    static void PauseGame();
    static void ResumeGame();
    /// Ends the match, then pauses.
    static void CompleteGame();
    static void InteractWithPawn();
    static void InteractWithDice();
    static void NotifyAllPlayersInitialized();
    static void NotifyDiceRollComplete(int rolledDice);
    static void NotifyServerMaintenance(const MaintenanceDto& maintenance);

signals:
    void onInteractedWithPawn();
    void onInteractedWithDice();
    /// Only when the state changes.
    void connectedToServer(bool connected);
    /// Every time the state is set.
    void onConnectionStatusChanged(bool connected);
    void onGameStarted();
    void onGameComplete();
    void onDiceRollComplete(int rolledDice);
    void onGamePaused(bool paused);
    void onAllPlayersInitialized();

private:
    GameManager() = default;

    static inline bool _gameOver = false;
    static inline bool _gamePaused = false;
    static inline bool _serverMaintenance = false;
    static inline bool _connectedToServer = false;
    static inline bool _pawnInteractionAvailable = false;
};
