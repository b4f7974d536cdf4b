/*
 * Merges saved statistics with the shipped default when their versions differ, and repairs values
 * after each load. The merge goes by the presence flags, never by the counts, so a player's
 * genuine zeros are kept.
 */
#include "lobby/application/data/StatsDataRepository.h"

#include "framework/data/KCounterFields.h"

namespace Tessaly::Swishvale::Data {

std::shared_ptr<StatsDataCollection> StatsDataRepository::OnUpdateDataCollection(
    std::shared_ptr<StatsDataCollection> local, std::shared_ptr<StatsDataCollection> persistent) {
    auto kept = std::make_shared<StatsDataCollection>();
    if (persistent->HasStatsData.Held) {
        kept->StatsData = persistent->StatsData;
        Data::StatsData& stats = kept->StatsData;
        const Data::StatsData& shipped = local->StatsData;
        if (!stats.HasCareerData.Held) {
            stats.CareerData = shipped.CareerData;
            stats.HasCareerData.Held = true;
        } else if (!stats.CareerData.HasCourtStatsList.Held) {
            // The career is the player's own; only the missing court list is filled in.
            stats.CareerData.CourtStatsList = shipped.CareerData.CourtStatsList;
            stats.CareerData.HasCourtStatsList.Held = true;
        }
        if (!stats.HasRecentData.Held) {
            stats.RecentData = shipped.RecentData;
            // Without the flag, OnInjectDataCollection would take the copied streaks for missing
            // and reset them to 0.
            stats.HasRecentData.Held = true;
        }
    } else {
        kept->StatsData = local->StatsData;
    }
    kept->HasStatsData.Held = true;
    kept->Version = local->Version;
    return kept;
}

void StatsDataRepository::OnInjectDataCollection(StatsDataCollection& collection) {
    if (!collection.StatsData.HasRecentData.Held) {
        collection.StatsData.RecentData = StatsRecentData{};
        collection.StatsData.HasRecentData.Held = true;
    }
    // Runs on the whole record, after missing streaks have been replaced.
    Tessaly::Data::KCounterFields::ClampLoaded(collection.StatsData, ClassName(), "StatsData");
}

}  // namespace Tessaly::Swishvale::Data
