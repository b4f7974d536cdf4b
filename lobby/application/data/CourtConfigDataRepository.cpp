/*
 * Turns the matchmaking title data into the game's own court list and looks courts up in it.
 * OnInjectDataCollection converts each source court through ToCourtConfig and replaces the
 * collection's list, which GetCourtConfig then searches in order. OnMergeDataCollection fills a
 * kept copy only when it has no courts.
 */
#include "backend/titledata/PlayFabMatchmakingConfigTitleData.h"
#include "framework/data/KTitleDataReader.h"
#include "lobby/application/data/CourtConfigDataRepository.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Backend::PlayFabCourtConfigData;
using Backend::PlayFabMatchmakingConfigTitleData;
using Tessaly::Data::KTitleDataReader;

// Moves the id and the two configs out of the source, so a source court must not be read again
// after this call.
CourtConfigInfoData ToCourtConfig(PlayFabCourtConfigData& source) {
    CourtConfigInfoData court;
    court.Id = std::move(source.Id);
    court.CourtEntryRequirementsConfig = std::move(source.CourtEntryRequirementsConfig);
    court.RewardConfig = std::move(source.RewardConfig);
    court.AllowEntryWithAd = source.AllowEntryWithAd;
    court.TrajectoryLength = source.TrajectoryLength;
    court.BallSpawnDuration = source.BallSpawnDuration;
    court.AllowReflection = source.AllowReflection;
    court.AllowShowComingSoon = source.AllowShowComingSoon;
    for (const auto& rate : source.BoxDropRateList)
        court.BoxDropRateList.push_back({rate.BoxId, rate.DropPercentage});
    return court;
}

}  // namespace

void CourtConfigDataRepository::OnInjectDataCollection(CourtConfigDataRepositoryCollection& collection) {
    KTitleDataReader::Take<PlayFabMatchmakingConfigTitleData>(
        ClassName(), "MatchmakingConfig_v2", [&](PlayFabMatchmakingConfigTitleData& title) {
            std::vector<CourtConfigInfoData> courts;
            for (PlayFabCourtConfigData& source : title.CourtConfigList)
                courts.push_back(ToCourtConfig(source));
            // The list is built aside and then replaced whole, so injecting again leaves no old or
            // doubled courts.
            collection.CourtConfigInfoDataList = std::move(courts);
        });
}

const CourtConfigInfoData* CourtConfigDataRepository::GetCourtConfig(const std::string& courtId) const {
    const CourtConfigDataRepositoryCollection* collection = DataCollection();
    if (collection == nullptr) return nullptr;
    // The returned pointer leads into this list and must not be held across a new injection, which
    // replaces the elements.
    for (const CourtConfigInfoData& court : collection->CourtConfigInfoDataList)
        if (court.Id == courtId) return &court;
    return nullptr;
}

void CourtConfigDataRepository::OnMergeDataCollection(CourtConfigDataRepositoryCollection& local,
                                                      CourtConfigDataRepositoryCollection& kept) {
    // All or nothing, with no merging court by court: a kept list of one court stays at one even
    // if the shipped list has five.
    if (kept.CourtConfigInfoDataList.empty()) kept.CourtConfigInfoDataList = local.CourtConfigInfoDataList;
}

}  // namespace Tessaly::Swishvale::Data
