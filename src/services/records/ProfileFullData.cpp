/*
 * Counts the linked entries of linkedAccounts by adding each flag as 0 or 1.
 */
#include "services/records/ProfileFullData.h"

#include "engine/core/Log.h"

int KelvoPlugins::ProfileFullData::GetLinkedAccountCount() const {
    int count = 0;
    for (const LinkedAccount& account : linkedAccounts) {
        Log::Info("linked account name : " + account.source);
        count += account.linked;
    }
    return count;
}
