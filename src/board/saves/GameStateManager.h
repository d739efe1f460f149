#pragma once

#include "board/seats/APlayer.h"
#include "online/protocol/GameData.h"

/// Saves the match at every turn, puts the pawns back when it is resumed, and applies the server's snapshots.
class GameStateManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    void OnPlayerAdded(int seatIndex);
    void OnPlayerRemoved(int seatIndex);

    /// A snapshot after a reconnection, and one that follows a turn.
    void OnPlayerReconnected(const GameData& gameData);
    void OnPositionDataReceived(const GameData& gameData);

    void SaveCurrentGameState(GameData& gameState) const;
    void UpdateAllPawnIndex();
    void LoadPreviousSave(EGameMode gameMode);
    void RepositionAllPlayersAndPawn(const GameData& gameData) const;
    /// Entries that are missing or out of range are skipped.
    void RepositionPawnWithReconnectData(const GameData& gameData, int totalPlayers);
    void ClearGameProgress() const;

signals:
    // For the queue of turn events, which must hold still while a snapshot is applied.
    void snapshotStarted();
    void snapshotApplied();
    /// The player leaves after a snapshot without positions; the server may know that the game is over.
    void gameOverCheckRequested();

protected:
    void OnStart() override;

private:
    static PlayerList AllPlayers();

    void ListenToServer();
    void OnPlayerInitializationComplete();
    void OnTurnStarted();
    void OnTurnFinished();
    /// Game over or restart: the save is emptied, and this scene writes no other.
    void EndSaving();
    void ApplySnapshot(const GameData& gameData, bool acceptAnyCount, bool confirmWithYes);
    void RestoreInteraction(const GameData& gameData) const;

    GameData _currentgameData{4};
    EGameMode _gameMode{};
    EGameName _gameName{};
    bool _gameOver = false;
};
