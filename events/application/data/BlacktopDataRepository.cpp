/*
 * Merges a reply's Blacktop data into the player's stored record and links that record to the
 * Blacktop configuration. The link is set by the inject hook and read later by Merge, so the
 * configuration repository has to be loaded before this one for court information to be filled in.
 */
#include "events/application/data/BlacktopDataRepository.h"

#include <algorithm>

#include "app/ConfigRepositoryContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "events/application/data/BlacktopConfigDataRepository.h"

namespace Tessaly::Swishvale::Data {
namespace {

// Each reply entry over the first local entry of its court, or appended after the others.
void MergeCourts(std::vector<BlacktopCourtData>& local, const std::vector<BlacktopCourtData>& reply) {
    for (const BlacktopCourtData& entry : reply) {
        // The search runs again for each entry because push_back can move the elements. With local
        // courts A, B and a reply of B, C, the result is A, the reply's B, then C; a second C in
        // the reply would overwrite the first.
        auto it = std::find_if(local.begin(), local.end(),
                               [&](const BlacktopCourtData& mine) { return mine.CourtId == entry.CourtId; });
        if (it != local.end())
            *it = entry;
        else
            local.push_back(entry);
    }
}

}  // namespace

void BlacktopDataRepository::OnInjectDataCollection(BlacktopDataRepositoryCollection& collection) {
    const BlacktopConfigDataRepository* config =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BlacktopConfig>();
    const BlacktopConfigDataRepositoryCollection* configs =
        config != nullptr ? config->DataCollection() : nullptr;
    // Points into the configuration repository's own collection and owns nothing, so that
    // collection must outlive this record's use of it.
    collection.BlacktopData.ConfigData = configs != nullptr ? &configs->BlacktopConfigData : nullptr;
}

void BlacktopDataRepository::InjectBlacktopUserData(const BlacktopUserData* reply) {
    BlacktopDataRepositoryCollection* collection = DataCollection();
    if (reply == nullptr || collection == nullptr) return;
    Merge(collection->BlacktopData, *reply);
}

void BlacktopDataRepository::Merge(BlacktopData& data, const BlacktopUserData& reply) {
    // A player without stored data starts from an empty record, which the reply then fills.
    if (!data.UserData) data.UserData.emplace();
    BlacktopUserData& local = *data.UserData;
    local.StartDate = reply.StartDate;
    local.EndDate = reply.EndDate;
    MergeCourts(local.CurrentBlacktopData.CourtDataList, reply.CurrentBlacktopData.CourtDataList);
    MergeCourts(local.PreviousBlacktopData.CourtDataList, reply.PreviousBlacktopData.CourtDataList);
    // Without the configuration the dates and courts above are still merged; just the court
    // information below is left as it was.
    if (data.ConfigData == nullptr) return;
    for (const BlacktopCourtConfigData& court : data.ConfigData->MatchmakingConfigData.CourtConfigDataList) {
        auto it = std::find_if(local.BlacktopCourtInfoDataList.begin(), local.BlacktopCourtInfoDataList.end(),
                               [&](const BlacktopCourtInfoData& info) { return info.CourtId == court.Id; });
        if (it != local.BlacktopCourtInfoDataList.end())
            it->OnlinePeopleCount = ONLINE_PEOPLE_COUNT;
        else
            local.BlacktopCourtInfoDataList.push_back({court.Id, ONLINE_PEOPLE_COUNT});
    }
}

}  // namespace Tessaly::Swishvale::Data
