#pragma once

#include "board/movers/AMover.h"

/// One list of a board's movers: those that carry a pawn ahead, or those that send it back.
struct PlatformData {
    static constexpr int none = -1;

    /// Notes the start and end of every mover of `platforms`.
    void InitializePlatforms();

    int GetEndIndexFromStartpoint(int start) const { return endIndex.value(startIndex.indexOf(start), none); }
    int GetStartIndexFromEndpoint(int end) const { return startIndex.value(endIndex.indexOf(end), none); }
    bool IsPlatformPresentAt(int checkIndex) const { return startIndex.contains(checkIndex); }
    /// Runs the first mover that starts at the index, which later reports its end. Without one, reports `none` at once.
    void InteractAtPos(int interactIndex, WorldObject* pawn, Callback<int> completeAction) const;

    QList<QPointer<AMover>> platforms;
    QList<int> startIndex;
    QList<int> endIndex;
};
