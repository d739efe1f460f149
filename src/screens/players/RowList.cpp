/*
 * Swaps the contents without a model reset: only the tail is added or removed, and rows that stay
 * are reported as changed.
 */
#include "screens/players/RowList.h"

void RowList::SetEntries(const QVariantList& entries) {
    const int before = rowCount();
    const int after = int(entries.size());
    // From 5 entries to 3, rows 3 and 4 go and rows 0 to 2 are refreshed.
    if (after < before)
        beginRemoveRows({}, after, before - 1);
    else if (after > before)
        beginInsertRows({}, before, after - 1);
    _entries = entries;
    if (after < before)
        endRemoveRows();
    else if (after > before)
        endInsertRows();
    if (const int kept = std::min(before, after); kept > 0)
        emit dataChanged(index(0), index(kept - 1));
}
