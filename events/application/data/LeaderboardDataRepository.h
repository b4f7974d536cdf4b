#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/LeaderboardData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {

// The current and the previous period's leaderboards (player file "Leaderboard").
struct LeaderboardDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<LeaderboardData> LeaderboardList;
    std::vector<LeaderboardData> LastLeaderboardList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, LeaderboardList,
                                  LastLeaderboardList)
};

// The device's copy of the backend leaderboards. Rows never survive a restart: the launch
// rebuilds both lists from the configuration, and every row after that came from an answer of
// this run (or the local re-rank after a won match).
class LeaderboardDataRepository
    : public Tessaly::Data::KRepositorySingle<LeaderboardDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // One empty leaderboard per configuration in each list, in configuration order, linked to
    // its configuration (which must outlive the lists); whatever the file held is dropped. Does
    // not save.
    void InjectConfigData(const std::vector<LeaderboardConfigData>& configList);

    // Merge an answer's rows into the current list: a listed player's row takes the new
    // Position, StatValue, DisplayName and CharacterId (its old Position and StatValue kept as
    // OldPosition, OldStatValue); a new player's row is appended; rows the answer lacks stay.
    // The rows are then ordered by Position (stable) and the repository saved. A name not yet
    // listed adds a leaderboard with the rows as given, unsorted and without configuration,
    // saved by the next save.
    void UpdateLeaderboard(const std::string& name, Common::LeaderboardType type,
                           std::vector<LeaderboardEntryData> rows);
    void UpdateLeaderboardAroundPlayer(const std::string& name, Common::LeaderboardType type,
                                       std::vector<LeaderboardEntryData> rows);
    // The same into the previous-period list; the version is taken by a new leaderboard only.
    void UpdateLastLeaderboard(const std::string& name, Common::LeaderboardType type,
                               std::vector<LeaderboardEntryData> rows, int version);
    void UpdateLastLeaderboardAroundPlayer(const std::string& name, Common::LeaderboardType type,
                                           std::vector<LeaderboardEntryData> rows, int version);

    // Setters called right after a merge of the same name, whose save writes them; a name the
    // list does not hold is ignored.
    void UpdateLeaderboardNextResetDate(const std::string& name, std::optional<Platform::DateTime> date);
    void UpdateLeaderboardVersion(const std::string& name, int version);
    void UpdateLastLeaderboardVersion(const std::string& name, int version);

    // The first leaderboard of that name in the current (previous) list; none before loading.
    LeaderboardData* GetLeaderboardData(const std::string& name);
    LeaderboardData* GetLastLeaderboardData(const std::string& name);

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }

private:
    enum class RowList { Top, AroundPlayer };
    void Merge(std::vector<LeaderboardData>& list, RowList rowList, const std::string& name,
               Common::LeaderboardType type, std::vector<LeaderboardEntryData> rows,
               std::optional<int> version);
};

}  // namespace Tessaly::Swishvale::Data
