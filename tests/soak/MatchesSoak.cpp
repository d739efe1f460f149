// Plays many seeded offline matches of every game, mode and size, and checks every turn against rules of its own.

#include "app/PexaroApp.h"
#include "board/boards/GameBoard.h"
#include "board/saves/GameStateSaver.h"
#include "board/setup/GameMaster.h"
#include "board/turns/TurnHandlerProvider.h"
#include "engine/core/Random.h"
#include "foundation/match/PlayerDataHandler.h"
#include "soak/Budget.h"
#include "support/BuildPaths.h"
#include "support/TestScene.h"

#include <QFile>
#include <nlohmann/json.hpp>

#include <random>

namespace {

/// The moves that a board allows, read from the board table rather than from the game's code.
struct Rules {
    // A pawn standing here has no further move, and a throw that would pass it is not allowed.
    int last = 0;
    // Cells in a pawn's own numbering where a landing sends nobody home.
    QSet<int> safe;
    QMap<int, int> climbs; ///< Ladders and jumps.
    QMap<int, int> slides; ///< Snakes.

    // EXPECT_TRUE records an unopened file but does not stop, so the parse of the empty text that
    // follows throws.
    static Rules Of(EGameName game) {
        QFile file(QString(BuildPaths::sourceFolder) + "/assets/boards.json");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const auto table = nlohmann::json::parse(file.readAll().toStdString())[EnumName(game).toStdString()];
        Rules rules{.last = table["lastCell"]};
        for (const int cell : table["safe"])
            rules.safe.insert(cell);
        // Both kinds go into one map because Move treats them alike. The empty array as default
        // lets a game's entry leave out either kind.
        for (const char* kind : {"ladders", "jumps"}) {
            for (const auto& link : table.value(kind, nlohmann::json::array()))
                rules.climbs[link["from"]] = link["to"];
        }
        // Read without a default from a const table, so the entry must have this key, as it must
        // have "lastCell" and "safe"; an empty array will do.
        for (const auto& link : table["snakes"])
            rules.slides[link["from"]] = link["to"];
        return rules;
    }

    /// Where a pawn on `cell` ends after `dice`, or nothing when it may not move.
    std::optional<int> Move(int cell, int dice) const {
        // A pawn still off the track needs a six, and that six brings it to cell 1, not to cell 6.
        if (cell < 1)
            return dice == 6 ? std::optional(1) : std::nullopt;
        // The last cell takes an exact throw: if it is 100, a pawn on 98 may move with a 2 but not
        // with a 3.
        if (cell == last || cell + dice > last)
            return std::nullopt;
        // The climb is looked up first and the slide from wherever that ended. With links 4 to 14
        // and 14 to 7, a pawn on 1 that throws a 3 ends on 7. A slide that ends at the foot of a
        // climb goes no further.
        const int walked = climbs.value(cell + dice, cell + dice);
        return slides.value(walked, walked);
    }
};

using Cells = QList<QList<int>>; ///< By seat, then by pawn.

struct MatchSetup {
    EGameName game;
    EGameMode mode;
    int seats;
    int pawns;

    QString Name() const {
        return QString("%1 %2, %3 seats, %4 pawns").arg(EnumName(game), EnumName(mode)).arg(seats).arg(pawns);
    }
};

/// The next of all set-ups in turn.
MatchSetup SetupNumber(int number) {
    // The first two games give 24 set-ups each (two modes, two to four seats, one to four pawns)
    // and the third gives 4, so 52 in all. Pawns change fastest: number 5 is the first game
    // against Cpu with three seats and two pawns, and number 52 is number 0 again. The number must
    // not be negative.
    QList<MatchSetup> all;
    for (const EGameName game : {EGameName::SnakeClassic, EGameName::Ludo, EGameName::SnakeAdventure}) {
        for (const EGameMode mode : {EGameMode::Cpu, EGameMode::Local}) {
            const int mostSeats = game == EGameName::SnakeAdventure ? 2 : 4;
            const int mostPawns = game == EGameName::SnakeAdventure ? 2 : 4;
            for (int seats = 2; seats <= mostSeats; ++seats) {
                for (int pawns = 1; pawns <= mostPawns; ++pawns)
                    all.append({game, mode, seats, pawns});
            }
        }
    }
    return all[number % all.size()];
}

// A seat's number is its index in this list. Without a GameMaster the list is empty, which the
// wait for a new match relies on.
PlayerList Seats() {
    return GameMaster::GetInstance() ? GameMaster::GetInstance()->GetAllInitializePlayers() : PlayerList();
}

// Copies the cells, so that a snapshot keeps its values while the pawns move on. Each cell is in
// its own seat's numbering.
Cells Positions() {
    Cells cells;
    for (const APlayer* seat : Seats()) {
        cells.append(QList<int>());
        for (const APawn* pawn : seat->allPawns)
            cells.back().append(pawn->CurrentBoardIndex);
    }
    return cells;
}

/// Why the turn from `before` to `after` was against the rules, or nothing.
QString CheckTurn(const Rules& rules, int actor, int dice, const Cells& before, const Cells& after) {
    // Must come first, since the loops below index both snapshots by the same seat. The actor must
    // be a valid seat, which the caller sees to.
    if (before.size() != after.size())
        return "the seats changed";
    for (const QList<int>& seat : after) {
        for (const int cell : seat) {
            if (cell != BoardIndex::home && (cell < 1 || cell > rules.last))
                return QString("a pawn is on cell %1").arg(cell);
        }
    }
    std::optional<int> landing;
    for (qsizetype pawn = 0; pawn < before[actor].size(); ++pawn) {
        const std::optional<int> end = rules.Move(before[actor][pawn], dice);
        if (before[actor][pawn] == after[actor][pawn])
            continue;
        if (landing)
            return "two pawns moved";
        // An empty `end` equals no cell, so a pawn that moved although it had no move is reported
        // here too.
        if (end != after[actor][pawn])
            return QString("a pawn went from %1 to %2 with a %3")
                .arg(before[actor][pawn])
                .arg(after[actor][pawn])
                .arg(dice);
        landing = after[actor][pawn];
    }
    // A pawn that a snake brings back to where it was looks unmoved.
    const bool mayStay = std::ranges::all_of(before[actor], [&](int cell) {
        const std::optional<int> end = rules.Move(cell, dice);
        return !end || end == cell;
    });
    if (!landing && !mayStay)
        return QString("nobody moved with a %1 though a pawn could").arg(dice);

    const GameBoard& board = *GameBoard::Instance();
    const PlayerList seats = Seats();
    // A landing on a safe cell or on the last one is expected to send nobody home, and so is a
    // turn in which no pawn changed its cell.
    const bool captures = landing && !rules.safe.contains(*landing) && *landing != rules.last;
    // Seats number their cells separately, so equal local numbers need not be the same square;
    // pawns of two seats can only be compared by world index. The -1 is never compared, because
    // `captures` is false without a landing.
    const int world = landing ? board.GetLocalToWorldIndex(*landing, seats[actor]) : -1;
    for (qsizetype seat = 0; seat < before.size(); ++seat) {
        if (seat == actor)
            continue;
        for (qsizetype pawn = 0; pawn < before[seat].size(); ++pawn) {
            const int was = before[seat][pawn];
            // Every rival pawn on the square is expected home, even when several share it; all
            // others must stay put. A pawn below cell 1 is on no square and cannot be hit.
            const bool hit = captures && was >= 1 && board.GetLocalToWorldIndex(was, seats[seat]) == world;
            const int expected = hit ? BoardIndex::home : was;
            if (after[seat][pawn] != expected)
                return QString("seat %1's pawn went from %2 to %3 when seat %4 moved to %5")
                    .arg(seat)
                    .arg(was)
                    .arg(after[seat][pawn])
                    .arg(actor)
                    .arg(landing.value_or(-1));
        }
    }
    return {};
}

// Two seats with two pawns each read as "[3 17 | 40 8]".
QString Describe(const Cells& cells) {
    QStringList seats;
    for (const QList<int>& seat : cells) {
        QStringList pawns;
        for (const int cell : seat)
            pawns << QString::number(cell);
        seats << pawns.join(' ');
    }
    return "[" + seats.join(" | ") + "]";
}

/// Taps for the human seats: the die when it waits, or one of the pawns on offer.
void PlayHumans(std::mt19937& choices) {
    // Makes at most one tap per call, and pawns on offer come before the die. The choice draws on
    // its own generator, not on the engine's Random.
    QList<QQuickItem*> pawns;
    for (QQuickItem* item : Screen::NamedItems()) {
        if (item->objectName().startsWith("pawn_") && Screen::IsEnabled(item) && !Screen::IsCovered(item))
            pawns.append(item);
    }
    if (!pawns.isEmpty())
        return Screen::Tap(
            Screen::Bounds(pawns[std::uniform_int_distribution<qsizetype>(0, pawns.size() - 1)(choices)]).center());
    if (QQuickItem* die = Screen::Find("die"); die && Screen::IsEnabled(die) && !Screen::IsCovered(die))
        Screen::Tap(Screen::Bounds(die).center());
}

} // namespace

TEST(Soak, OfflineMatchesReachTheirResultThroughLegalTurns) {
    PexaroApp::Boot();
    ASSERT_TRUE(AdvanceUntil([] { return Screen::Find("guestLogin") && !Screen::Find("transition"); }));
    // PEXARO_SOAK_SHARD "k/n" plays every n-th match from the k-th, so that n processes share the count.
    const QStringList shard = qEnvironmentVariable("PEXARO_SOAK_SHARD", "0/1").split('/');
    // "1/4" plays matches 1, 5, 9 and so on; without the variable, every match is played.
    const int first = shard.value(0).toInt();
    // A missing or zero count becomes 1, as a step of 0 would play the same match over and over.
    const int step = std::max(1, shard.value(1).toInt());
    Budget budget("matches", 300, 25);
    budget.Share(first, step);
    qint64 allTurns = 0;
    int failures = 0;

    for (int number = first; budget.Left() && failures < 5; number += step, budget.Done()) {
        const MatchSetup setup = SetupNumber(number);
        // Depends on the match's number and not on the shard, so a match has the same seed however
        // the work is divided.
        const std::uint32_t seed = SoakSeed() + number + 1;
        SCOPED_TRACE(QString("match %1 (seed %2): %3").arg(number).arg(seed).arg(setup.Name()).toStdString());
        const Rules rules = Rules::Of(setup.game);
        Random::Seed(seed);
        std::mt19937 choices(seed);
        GameStateSaver::ClearSave(setup.mode, setup.game);
        auto match = std::make_shared<PlayerData>(setup.pawns, setup.seats, setup.mode, setup.game);
        for (int seat = 0; seat < setup.seats; ++seat)
            match->playerInfos[seat].playerColor = EPlayerColor(seat);
        PlayerDataHandler::SetPlayerData(match);
        // Taken before the scene loads. The pointer turns null when the old master is destroyed,
        // and the wait below needs that: otherwise the handler and seats could still be those of
        // the previous match.
        const QPointer<QObject> oldMaster = GameMaster::GetInstance();
        SceneManager::LoadScene(int(setup.game));
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                return !oldMaster && GameMaster::GetInstance() && TurnHandlerProvider::Current() &&
                       !Seats().isEmpty() && !Screen::Find("resultPanel");
            },
            30));

        Cells before;
        int actor = -1;
        int turns = 0;
        QString fault;
        ITurnHandler* handler = TurnHandlerProvider::Current();
        // Declared after the variables that the two lambdas capture, so it is destroyed before
        // them and takes the connections with it at the end of each round.
        QObject guard;
        QObject::connect(handler, &ITurnHandler::TurnStartEvent, &guard, [&] {
            before = Positions();
            // Becomes -1 if the player is not among the seats; the turn is then counted but not
            // checked.
            actor = int(Seats().indexOf(handler->GetCurrentTurnPlayer()));
        });
        QObject::connect(handler, &ITurnHandler::TurnFinishEvent, &guard, [&] {
            ++turns;
            // The first fault is kept, and later turns do not overwrite it.
            if (fault.isEmpty() && actor >= 0) {
                const Cells after = Positions();
                const QString problem = CheckTurn(rules, actor, handler->GetTurnData()->Dice(), before, after);
                if (!problem.isEmpty())
                    fault = QString("turn %1 of seat %2: %3, from %4 to %5")
                                .arg(turns)
                                .arg(actor)
                                .arg(problem, Describe(before), Describe(after));
            }
        });

        constexpr int mostTurns = 4000;
        int frames = 0;
        const bool ended = AdvanceUntil(
            [&] {
                // Looked at in every frame, so a fault or an endless match stops the wait at once.
                // This also returns true, which is why the result panel is checked again
                // afterwards.
                if (turns > mostTurns || !fault.isEmpty())
                    return true;
                // A glance three times a second, as a person would, and much cheaper than looking at every frame.
                if (++frames % 20 != 0)
                    return false;
                PlayHumans(choices);
                return Screen::Find("resultPanel") != nullptr;
            },
            36'000);
        allTurns += turns;
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        EXPECT_TRUE(ended && Screen::Find("resultPanel")) << "no result after " << turns << " turns";
        // A match counts once, whether it broke a rule, never reached its result or both; the
        // fifth such match ends the loop.
        failures += fault.isEmpty() && Screen::Find("resultPanel") ? 0 : 1;
    }
    budget.Note("turns", allTurns);
    budget.Note("faulty matches", failures);
}
