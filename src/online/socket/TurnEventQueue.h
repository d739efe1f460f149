#pragma once

#include "engine/time/Clock.h"
#include "online/protocol/TurnRecords.h"

#include <deque>
#include <variant>

namespace Networking {

using TurnEvent = std::variant<DiceRollData, PawnMovedData, TurnStartData, TurnFinishData, GameData>;

/// Hands out the server's turn messages one at a time, each after the previous one has been played, and notices when
/// the server stays silent. It starts held.
class TurnEventQueue : public QObject {
    Q_OBJECT
public:
    void Add(TurnEvent event);
    /// Hands out the next entry unless one is being played. Of a backlog of six, only the oldest is kept.
    void TryNext();

    void Hold() { _previousActionRunning = true; }
    /// The current entry has been played.
    void Release();
    /// Gives up the entries and any hold, without handing anything out.
    void Abandon();
    /// Empties the queue and stops the watchdog; a hold stays.
    void Clear();

    void RestartWatchdog();

signals:
    void handedOut(const Networking::TurnEvent& event);
    /// Nothing has happened for longer than a turn.
    void serverSilent();

private:
    std::deque<TurnEvent> _eventQueues;
    TimerHandle _watchdog;
    bool _previousActionRunning = true;
};

} // namespace Networking
