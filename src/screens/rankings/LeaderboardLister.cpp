/*
 * Fetches the ranking, turns it into rows for the list, and decides when the docked own row is
 * shown. A service signal enters HandleLeaderboardUpdated, which asks for the data and hands the
 * answer to GenerateLeaderboard; that rebuilds generatedLists, the source for the cells and the
 * own place. The friends view is computed from the same global data. The dock depends on the own
 * id, the own place (0 when unlisted) and whether the own cell is in sight.
 */
#include "screens/rankings/LeaderboardLister.h"

#include "engine/core/Log.h"
#include "foundation/hubs/GameManager.h"
#include "platform/json/Json.h"
#include "services/profile/Profile.h"
#include "social/friends/Friends.h"
#include "social/leaderboards/Leaderboard.h"

#include <algorithm>
#include <set>

using namespace KelvoPlugins;
using LeaderboardSystem::LeaderboardComparer;
using LeaderboardSystem::LeaderboardPlayerData;

namespace {

// Requests and the filter in HandleLeaderboardUpdated share this pair; if they differed, the page
// would discard its own answers.
constexpr auto shownMode = "Classic";
constexpr auto shownType = ELeaderboardType::xp;

/// Rows and cards read the experience from the statistics, so they must agree with the value that was ranked.
void WriteRankedXp(const LeaderboardRowPtr& row) {
    // Changes the shared row itself: with 1150 in the statistics and 1200 ranked, both read 1200
    // afterwards. A row without Classic statistics gets an entry.
    if (Career* career = Profile::GetStatsForGamemode(shownMode, row))
        career->xp = row->leaderboard_value;
    else
        row->stats.push_back({.xp = row->leaderboard_value, .mode = shownMode});
}

/// A player who is not on the global leaderboard is ranked by the experience of their profile.
LeaderboardRowPtr RowOf(const ProfileFullData& profile) {
    const auto row = std::make_shared<LeaderboardPlayerData>();
    // Fills just the profile part of the row. It must come first, because the lookup below reads
    // the copied statistics.
    static_cast<ProfileFullData&>(*row) = profile;
    row->stat_name = "xp";
    const Career* career = Profile::GetStatsForGamemode(shownMode, row);
    row->leaderboard_value = career ? career->xp : 0;
    return row;
}

} // namespace

void LeaderboardLister::OnStart() {
    connect(Leaderboard::Events(), &Leaderboard::OnLeaderboardUpdated, this,
            &LeaderboardLister::HandleLeaderboardUpdated);
    connect(Friends::Events(), &Friends::onAllFriendsUpdated, this, [this] {
        if (_friendsOnly && _leaderboardData)
            HandleLeaderboardUpdated(shownMode, shownType, _leaderboardData);
    });
    RefreshLeaderboard();
}

void LeaderboardLister::SetFriendsOnly(bool friendsOnly) {
    if (std::exchange(_friendsOnly, friendsOnly) == friendsOnly)
        return;
    if (_leaderboardData)
        HandleLeaderboardUpdated(shownMode, shownType, _leaderboardData);
    else
        emit listed();
}

void LeaderboardLister::FetchLeaderboard() {
    // Unlike a refresh, a fetch leaves the progress count and the failure flag alone.
    if (!GameManager::LoggedInToGameplayServer() || !Leaderboard::IsInitialized())
        return;
    Leaderboard::GetLeaderboardDataOfType(shownMode, shownType, {this, [this](const LeaderboardPtr& data) {
                                              HandleLeaderboardUpdated(shownMode, shownType, data);
                                          }});
}

void LeaderboardLister::RefreshLeaderboard() {
    // Counted before the check, since each path ends in FinishRequest, which subtracts one. With
    // two refreshes running the count goes 2, 1, 0, and the failure flag holds the latest outcome.
    ++_requests;
    emit progressChanged();
    if (!Leaderboard::IsInitialized()) {
        FinishRequest(true);
        return;
    }
    Leaderboard::GetLeaderboardDataOfType(shownMode, shownType, {this, [this] { FinishRequest(false); }},
                                          {this, [this] { FinishRequest(true); }}, true);
}

void LeaderboardLister::FinishRequest(bool failed) {
    --_requests;
    _failed = failed;
    emit progressChanged();
}

void LeaderboardLister::HandleLeaderboardUpdated(const QString& gameMode, ELeaderboardType leaderboardType,
                                                 const LeaderboardPtr& data) {
    // The page ranks one statistic; other callers of the service may fetch others.
    if (gameMode != shownMode || leaderboardType != shownType || !data)
        return;
    Log::Info("Leaderboard updated for " + gameMode + " and data is " + Json::Write(data));
    OpenLeaderboardTab(gameMode, leaderboardType);
    const LeaderboardRowPtr own = Leaderboard::GetMyLeaderboardData(shownMode, shownType);
    if (!own)
        return;
    // Once the own id is known, so is the own place.
    if (std::exchange(playerID, own->id) != own->id)
        GenerateLeaderboard(_leaderboardData);
    FillDock(own);
    // An unlisted player has no row to scroll to, so the dock is wanted; a listed one needs it
    // while the row is out of sight.
    ShowDock(_ownRank == 0 || !_ownInSight);
}

void LeaderboardLister::FillDock(const LeaderboardRowPtr& own) {
    if (!playerLeaderboardItem || !own)
        return;
    // The listed row is preferred because WriteRankedXp has set its experience to the ranked
    // value; the row passed in may not have been through that.
    const auto listed = std::ranges::find(generatedLists, playerID, &LeaderboardPlayerData::id);
    playerLeaderboardItem->SetData(listed == generatedLists.end() ? own : *listed);
    // Must follow SetData, which sets a medal from the dock's cellIndex; this call replaces it
    // with the one for the rank.
    playerLeaderboardItem->SetRank(_ownRank);
}

void LeaderboardLister::SetPlayerLeaderboardItem(LeaderboardDockView* dock) {
    if (dock == playerLeaderboardItem)
        return;
    playerLeaderboardItem = dock;
    if (!playerID.isEmpty())
        FillDock(Leaderboard::GetMyLeaderboardData(shownMode, shownType));
    emit dockChanged();
}

void LeaderboardLister::OpenLeaderboardTab(const QString& leaderboardTab, ELeaderboardType leaderboardType) {
    Leaderboard::GetLeaderboardDataOfType(leaderboardTab, leaderboardType,
                                          {this, [this](const LeaderboardPtr& data) { GenerateLeaderboard(data); }});
}

void LeaderboardLister::GenerateLeaderboard(const LeaderboardPtr& leaderboardData) {
    generatedLists.clear();
    _leaderboardData = leaderboardData;
    if (leaderboardData) {
        for (const LeaderboardRowPtr& row : _friendsOnly ? FriendsRanking(leaderboardData) : leaderboardData->profiles) {
            WriteRankedXp(row);
            generatedLists.push_back(row);
        }
    }
    _rows.Show(generatedLists);
    emit reloaded();
    CheckForEmptyData();
    // Starts from 0, or a player who dropped out would keep the old place.
    _ownRank = 0;
    for (int i = 0; i < GetNumberOfCells(); ++i) {
        // Places count from 1 in the list shown: index 4 is place 5, which in the friends view is
        // the place among friends.
        if (IsOwnRow(i))
            _ownRank = i + 1;
    }
    if (_ownRank == 0)
        _ownInSight = false;
    if (playerLeaderboardItem && !playerID.isEmpty())
        playerLeaderboardItem->SetRank(_ownRank);
    emit listed();
}

std::vector<LeaderboardRowPtr> LeaderboardLister::FriendsRanking(const LeaderboardPtr& global) const {
    std::vector<LeaderboardRowPtr> ranking;
    std::set<QString> listed;
    const auto add = [&](const ProfileFullData& player) {
        // The insertion reports false for an id already there, so a player is ranked once even if
        // added twice.
        if (!listed.insert(player.id).second)
            return;
        const auto row = std::ranges::find(global->profiles, player.id, &LeaderboardPlayerData::id);
        // A player on the global list keeps that shared row and its ranked value; others get a row
        // made from their profile.
        ranking.push_back(row != global->profiles.end() ? *row : RowOf(player));
    };
    if (const ProfilePtr me = Profile::GetMyProfileData())
        add(*me);
    for (const FriendPtr& entry : Friends::GetAllFriends().value_or(FriendList()))
        add(*entry->profile);
    // Stable, so players who compare as equal keep the order of adding: the own one, then the
    // friends in list order.
    std::ranges::stable_sort(ranking, LeaderboardComparer{});
    return ranking;
}

void LeaderboardLister::CheckForEmptyData() {
    _emptyDataMessage = GetNumberOfCells() < 1;
}

bool LeaderboardLister::IsOwnRow(int dataIndex) const {
    // The first check keeps a row with an empty id from counting as the own one while the own id
    // is unknown.
    return !playerID.isEmpty() && dataIndex >= 0 && dataIndex < GetNumberOfCells() &&
           generatedLists[size_t(dataIndex)]->id == playerID;
}

void LeaderboardLister::GetCellView(LeaderboardListView* cell, int dataIndex) {
    if (!cell || dataIndex < 0 || dataIndex >= GetNumberOfCells())
        return;
    cell->cellIndex = dataIndex;
    cell->SetData(QVariant::fromValue(generatedLists[size_t(dataIndex)]), dataIndex + 1);
    if (IsOwnRow(dataIndex) && playerLeaderboardItem)
        playerLeaderboardItem->SetRank(dataIndex + 1);
}

void LeaderboardLister::CellViewRecycled(int dataIndex) {
    if (!_leaderboardData) {
        Log::Error("Error in leaderboard data and profiles ");
        return;
    }
    Log::Info("Recycling " + QString::number(dataIndex));
    if (IsOwnRow(dataIndex))
        CellViewVisibilityChanged(dataIndex, false);
}

void LeaderboardLister::CellViewVisibilityChanged(int dataIndex, bool active) {
    if (!IsOwnRow(dataIndex))
        return;
    _ownInSight = active;
    ShowDock(!active);
}

void LeaderboardLister::ShowDock(bool shown) {
    // Without a dock or an own id the dock counts as hidden, whatever the caller asks.
    shown = shown && playerLeaderboardItem && !playerID.isEmpty();
    if (std::exchange(_dockShown, shown) != shown)
        emit dockChanged();
}
