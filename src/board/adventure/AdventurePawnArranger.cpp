/*
 * Spreads the pawns of one cell so that they don't cover each other, and shrinks them to fit.
 * ArrangePawnInBoard asks the board who stands there, picks a line for a flat map or a square for
 * a solid one, and applies the computed places and scale to every pawn of the cell.
 */
#include "board/adventure/AdventurePawnArranger.h"

#include "board/adventure/AdventureBoard.h"
#include "board/pawns/APawn.h"

#include <array>

namespace {

/// The tables end at four; a larger crowd is laid out like four.
float Lookup(const std::array<float, 5>& table, int count) {
    return table[std::min(count, 4)];
}

} // namespace

AdventurePawnArranger::Layout AdventurePawnArranger::InLine(int count, QVector3D base, QVector3D direction) {
    // Two pawns stand 0.25 apart, three or more 0.15. A zero direction stays zero, which puts them
    // all on base.
    const QVector3D step = direction.normalized() * Lookup({0, 0, 0.25f, 0.15f, 0.15f}, count);
    // Two pawns get scale 0.5; three would get 0.33 and are held at 0.4. The inner max avoids
    // dividing by zero on an empty cell.
    Layout layout{.places = {}, .scale = std::max(1.0 / std::max(count, 1), 0.4)};
    for (int k = 0; k < count; ++k) {
        // Three pawns stand at -0.15, 0 and 0.15 from base along the path.
        const QVector3D place = base + step * static_cast<float>(k - 1);
        layout.places.append({place.x(), place.y(), place.y() / 10});
    }
    return layout;
}

AdventurePawnArranger::Layout AdventurePawnArranger::InSquare(int count, QVector3D cell) {
    constexpr std::array<float, 5> offsets{0, 0, -0.125f, -0.16665f, -0.1875f};
    // The smallest square that holds them all: 5 pawns give side 3 and 2 rows.
    const int side = std::max(static_cast<int>(std::ceil(std::sqrt(count))), 1);
    const int rows = (count + side - 1) / side;
    const QVector3D origin = cell + QVector3D(Lookup(offsets, rows), 0, Lookup(offsets, side));
    Layout layout{.places = {}, .scale = 1.0 / side};
    // Four pawns give side 2 and a spacing of 0.25; the offset of -0.125 puts them at 0.125 to
    // either side of the cell's centre.
    for (int k = 0; k < count; ++k)
        layout.places.append(origin + QVector3D(k / side, 0, k % side) * 0.5f / static_cast<float>(side));
    return layout;
}

void AdventurePawnArranger::ArrangePawnInBoard(int arrangePos) {
    const AdventureBoard* board = AdventureBoard::GetInstance();
    if (!board || arrangePos < BoardIndex::first) {
        Log::Info(QStringLiteral("Could not arrange pawn with arrange index %1").arg(arrangePos));
        return;
    }
    const PawnList pawns = board->GetAllPawnsAtIndex(arrangePos);
    const int count = static_cast<int>(pawns.size());
    const QVector3D cell = board->GetPosFromIndex(arrangePos);

    Layout layout;
    // The last cell has no next one, so its line continues the direction from the cell before and
    // lies around the finish position instead of the cell.
    if (!board->use2dMap)
        layout = InSquare(count, cell);
    else if (arrangePos < board->GetLastIndex())
        layout = InLine(count, cell, board->GetPosFromIndex(arrangePos + 1) - cell);
    else
        layout =
            InLine(count, board->GetFinalPawnPos(), board->GetFinalPawnPos() - board->GetPosFromIndex(arrangePos - 1));

    for (int k = 0; k < count; ++k) {
        pawns[k]->Object()->SetPosition(layout.places[k]);
        pawns[k]->Item()->setScale(layout.scale);
    }
}
