/*
 * Ranks friends by presence and favorite mark, and passes presence reports on.
 */
#include "services/records/FriendDto.h"

namespace KelvoPlugins {

using FriendsSystem::Models::FriendComparer;
using Models::FriendDto;

void FriendDto::UpdatePresence(EPresenceStatus status) {
    presenceStatus = status;
    emit OnPresenceUpdated(status);
}

int FriendComparer::GetFriendPriorityOrder(const FriendDto& entry) {
    const bool isFavorite = entry.FriendType == EFriendType::Favorite;
    switch (entry.presenceStatus) {
    case EPresenceStatus::Online:
        return isFavorite ? 5 : 4;
    case EPresenceStatus::Matching:
    case EPresenceStatus::Playing:
        return 2;
    case EPresenceStatus::offline:
        return isFavorite ? 1 : 0;
    }
    // Reached by the value -1, which ranks like an offline friend who is no favorite.
    return 0;
}

int FriendComparer::Compare(const FriendDto& x, const FriendDto& y) {
    // Swapped operands put the higher priority first: 5 for x and 2 for y give -3.
    return GetFriendPriorityOrder(y) - GetFriendPriorityOrder(x);
}

} // namespace KelvoPlugins
