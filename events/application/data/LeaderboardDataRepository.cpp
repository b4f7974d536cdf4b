/*
 * Keeps a current and a last list of leaderboards and merges incoming rows into them, first by
 * leaderboard name and then by PlayFabId. The four row updates each pick a list of boards and one
 * of a board's two row lists, then leave the work to Merge; the version and reset date updates set
 * one field of a board that already exists. InjectConfigData empties both lists and rebuilds them
 * from the configuration, so it has to run before the updates whose rows are to be kept.
 */
#include "events/application/data/LeaderboardDataRepository.h"

#include <algorithm>

#include "backend/login/PlayFabLoginDataStore.h"

namespace Tessaly::Swishvale::Data {
namespace {

// Written as a template so that a const board gives a pointer to a const row and a mutable board a
// mutable one, with one search for both.
template <typename Board>
auto* PlayerRow(Board& board, const std::string& playFabId) {
    // The top rows are searched first, so a player present in both lists is returned from the top
    // list, with that row's position and old values.
    for (auto* rows : {&board.LeaderboardEntryDataList, &board.LeaderboardAroundPlayerEntryDataList}) {
        auto row = std::find_if(rows->begin(), rows->end(), [&](const LeaderboardEntryData& entry) {
            return entry.PlayFabId == playFabId;
        });
        if (row != rows->end()) return &*row;
    }
    // Both returns must have the same type for auto* to be deduced, hence the cast. front() is not
    // evaluated inside decltype, so an empty list does no harm.
    return static_cast<decltype(&board.LeaderboardEntryDataList.front())>(nullptr);
}

// The result points into the vector and is valid until a board is added or the list is cleared.
LeaderboardData* FindByName(std::vector<LeaderboardData>& list, const std::string& name) {
    auto board = std::find_if(list.begin(), list.end(),
                              [&](const LeaderboardData& entry) { return entry.LeaderboardName == name; });
    return board != list.end() ? &*board : nullptr;
}

}  // namespace

const LeaderboardEntryData* LeaderboardData::GetPlayerLeaderboardEntryData(
    const std::string& playFabId) const {
    return PlayerRow(*this, playFabId);
}

LeaderboardEntryData* LeaderboardData::GetPlayerLeaderboardEntryData(const std::string& playFabId) {
    return PlayerRow(*this, playFabId);
}

const LeaderboardEntryData* LeaderboardData::GetPlayerLeaderboardEntryData() const {
    return GetPlayerLeaderboardEntryData(Backend::PlayFabLoginDataStore::PlayFabId());
}

LeaderboardEntryData* LeaderboardData::GetPlayerLeaderboardEntryData() {
    return GetPlayerLeaderboardEntryData(Backend::PlayFabLoginDataStore::PlayFabId());
}

void LeaderboardDataRepository::InjectConfigData(const std::vector<LeaderboardConfigData>& configList) {
    LeaderboardDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return;
    // Rows, versions and dates that were loaded or merged earlier are dropped here, for both
    // lists.
    collection->LeaderboardList.clear();
    collection->LastLeaderboardList.clear();
    for (const LeaderboardConfigData& config : configList) {
        // Three configurations give three boards in each list, without rows, so later updates by
        // name find a board to work on.
        for (std::vector<LeaderboardData>* list :
             {&collection->LeaderboardList, &collection->LastLeaderboardList}) {
            LeaderboardData board;
            board.LeaderboardName = config.LeaderboardName;
            board.LeaderboardType = config.LeaderboardType;
            // A plain pointer to the caller's element: configList must outlive the boards, and its
            // vector must not grow or be rebuilt while they are in use.
            board.LeaderboardConfigData = &config;
            list->push_back(std::move(board));
        }
    }
}

void LeaderboardDataRepository::Merge(std::vector<LeaderboardData>& list, RowList rowList,
                                      const std::string& name, Common::LeaderboardType type,
                                      std::vector<LeaderboardEntryData> rows, std::optional<int> version) {
    // Chooses the row list once, so that the code for a new board and for a known one works the
    // same way on either list.
    auto rowsOf = [rowList](LeaderboardData& board) -> std::vector<LeaderboardEntryData>& {
        return rowList == RowList::Top ? board.LeaderboardEntryDataList
                                       : board.LeaderboardAroundPlayerEntryDataList;
    };
    LeaderboardData* board = FindByName(list, name);
    // A board created here has no link to a configuration, since InjectConfigData is what sets
    // LeaderboardConfigData.
    if (board == nullptr) {
        LeaderboardData fresh;
        fresh.LeaderboardName = name;
        fresh.LeaderboardType = type;
        rowsOf(fresh) = std::move(rows);
        fresh.LastUpdateDate = Platform::DateTime::UtcNow();
        if (version.has_value()) fresh.Version = *version;
        list.push_back(std::move(fresh));
        return;
    }
    std::vector<LeaderboardEntryData>& kept = rowsOf(*board);
    for (LeaderboardEntryData& row : rows) {
        auto known = std::find_if(kept.begin(), kept.end(), [&](const LeaderboardEntryData& entry) {
            return entry.PlayFabId == row.PlayFabId;
        });
        // A player not seen before is taken over whole, including whatever old values the incoming
        // row has.
        if (known == kept.end()) {
            kept.push_back(std::move(row));
            continue;
        }
        // The old values must be saved before the new ones are written. A row at Position 4 with
        // StatValue 30 that receives 2 and 45 ends with OldPosition 4, OldStatValue 30, Position 2
        // and StatValue 45.
        known->OldPosition = known->Position;
        known->OldStatValue = known->StatValue;
        known->Position = row.Position;
        known->StatValue = row.StatValue;
        known->DisplayName = row.DisplayName;
        known->CharacterId = row.CharacterId;
    }
    // Updated rows may have changed places and new ones were appended, so the order is restored by
    // Position. Kept rows missing from the update can share a Position with an updated one; the
    // stable sort leaves such rows in their previous order.
    std::stable_sort(
        kept.begin(), kept.end(),
        [](const LeaderboardEntryData& a, const LeaderboardEntryData& b) { return a.Position < b.Position; });
    board->LastUpdateDate = Platform::DateTime::UtcNow();
    Save();
}

void LeaderboardDataRepository::UpdateLeaderboard(const std::string& name, Common::LeaderboardType type,
                                                  std::vector<LeaderboardEntryData> rows) {
    // Before loading there is nothing to merge into, and the rows are discarded. No version is
    // passed for the current list; UpdateLeaderboardVersion sets it separately.
    if (auto* collection = DataCollection())
        Merge(collection->LeaderboardList, RowList::Top, name, type, std::move(rows), std::nullopt);
}

void LeaderboardDataRepository::UpdateLeaderboardAroundPlayer(const std::string& name,
                                                              Common::LeaderboardType type,
                                                              std::vector<LeaderboardEntryData> rows) {
    if (auto* collection = DataCollection())
        Merge(collection->LeaderboardList, RowList::AroundPlayer, name, type, std::move(rows), std::nullopt);
}

void LeaderboardDataRepository::UpdateLastLeaderboard(const std::string& name, Common::LeaderboardType type,
                                                      std::vector<LeaderboardEntryData> rows, int version) {
    if (auto* collection = DataCollection())
        Merge(collection->LastLeaderboardList, RowList::Top, name, type, std::move(rows), version);
}

void LeaderboardDataRepository::UpdateLastLeaderboardAroundPlayer(const std::string& name,
                                                                  Common::LeaderboardType type,
                                                                  std::vector<LeaderboardEntryData> rows,
                                                                  int version) {
    if (auto* collection = DataCollection())
        Merge(collection->LastLeaderboardList, RowList::AroundPlayer, name, type, std::move(rows), version);
}

void LeaderboardDataRepository::UpdateLeaderboardNextResetDate(const std::string& name,
                                                               std::optional<Platform::DateTime> date) {
    // An unknown name is ignored and creates no board. Passing no date replaces the one held
    // before.
    if (LeaderboardData* board = GetLeaderboardData(name)) board->NextResetDate = date;
}

void LeaderboardDataRepository::UpdateLeaderboardVersion(const std::string& name, int version) {
    if (LeaderboardData* board = GetLeaderboardData(name)) board->Version = version;
}

void LeaderboardDataRepository::UpdateLastLeaderboardVersion(const std::string& name, int version) {
    if (LeaderboardData* board = GetLastLeaderboardData(name)) board->Version = version;
}

// Do not hold the result across a row update, because Merge may append a board and move the
// others.
LeaderboardData* LeaderboardDataRepository::GetLeaderboardData(const std::string& name) {
    LeaderboardDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr ? FindByName(collection->LeaderboardList, name) : nullptr;
}

LeaderboardData* LeaderboardDataRepository::GetLastLeaderboardData(const std::string& name) {
    LeaderboardDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr ? FindByName(collection->LastLeaderboardList, name) : nullptr;
}

}  // namespace Tessaly::Swishvale::Data
