/*
 * Keeps the player's season record in step with the season config and with what the server
 * reports. On load, OnInjectDataCollection chooses a season by the clock and points the record and
 * its tiers at that season's config; later InjectSeasonPassUserData overlays the server's progress
 * and saves. The links are plain pointers into the config repository's vector, not copies, so that
 * vector must be loaded first and must not be replaced while the record is in use.
 */
#include "passes/application/data/SeasonPassDataRepository.h"

#include "app/ConfigRepositoryContainer.h"
#include "contracts/SeasonPassPlayerData.h"
#include "passes/application/data/SeasonPassConfigDataRepository.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Platform::DateTime;
using Platform::Log;

// The end of the claim window, exclusive: a season ending at 12:00 with an ExtraDuration of 3600
// is over at 13:00 sharp.
DateTime ClaimEnd(const SeasonPassConfigData& season) {
    return season.EndDate.AddSeconds(static_cast<double>(season.ExtraDuration));
}

// Null when the config repository is absent or has no collection; both callers treat that like a
// config that holds no season.
const std::vector<SeasonPassConfigData>* Seasons() {
    const auto* configs =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::SeasonPassConfig>();
    const SeasonPassConfigDataRepositoryCollection* collection =
        configs != nullptr ? configs->DataCollection() : nullptr;
    return collection != nullptr ? &collection->SeasonPassConfigDataList : nullptr;
}

const SeasonPassTierConfigData* FindTier(const SeasonPassConfigData* season, int tierId) {
    if (season == nullptr) return nullptr;
    for (const SeasonPassTierConfigData& tier : season->TierDataList)
        if (tier.Id == tierId) return &tier;
    return nullptr;
}

// Null clears all three pointers together, so no reward list of an earlier season stays behind.
void Link(SeasonPassTierUserData& tier, const SeasonPassTierConfigData* config) {
    tier.ConfigData = config;
    tier.FreeRewardUserData.ConfigDataList = config != nullptr ? &config->FreeRewardList : nullptr;
    tier.PremiumRewardUserData.ConfigDataList = config != nullptr ? &config->PremiumRewardList : nullptr;
}

}  // namespace

SeasonPassState SeasonPassDataRepository::CalculateState(const SeasonPassConfigData& config) {
    const DateTime now = SeasonPassConfigData::RefDateTime();
    if (config.StartDate <= now && now < config.EndDate) return SeasonPassState::Active;
    if (now < config.EndDate) return SeasonPassState::Inactive;  // not started yet
    // With start 10:00, end 12:00 and 3600 extra seconds, 12:00 gives ExtraDuration and 13:00
    // gives Inactive; an ExtraDuration of 0 goes from Active straight to Inactive.
    if (now < ClaimEnd(config)) return SeasonPassState::ExtraDuration;
    return SeasonPassState::Inactive;
}

void SeasonPassDataRepository::OnInjectDataCollection(SeasonPassDataRepositoryCollection& collection) {
    const std::vector<SeasonPassConfigData>* seasons = Seasons();
    const DateTime now = SeasonPassConfigData::RefDateTime();
    const SeasonPassConfigData* season = nullptr;
    if (seasons != nullptr) {
        // The first match in list order wins, so where one season's claim window overlaps the next
        // one's start, the season listed earlier is taken.
        for (const SeasonPassConfigData& each : *seasons)
            if (each.StartDate <= now && now < ClaimEnd(each)) {
                season = &each;
                break;
            }
        // There is no break in this loop: of the seasons that are over, the last in list order is
        // kept.
        if (season == nullptr)
            for (const SeasonPassConfigData& each : *seasons)
                if (ClaimEnd(each) <= now) season = &each;
    }
    if (season == nullptr) {
        // No season has started: the record stays as loaded, unlinked, until a server merge.
        Log::Info("[{0}] - OnInjectDataCollection: no season has started; the record waits for the server",
                  ClassName());
        // Clearing the link matters beyond this call: InjectSeasonPassUserData takes a null
        // ConfigData as the sign to link the record to the server's season.
        if (collection.SeasonPassUserData) {
            collection.SeasonPassUserData->ConfigData = nullptr;
            collection.SeasonPassUserData->State = SeasonPassState::Inactive;
            for (SeasonPassTierUserData& tier : collection.SeasonPassUserData->TierUserDataList)
                Link(tier, nullptr);
        }
        return;
    }
    if (!collection.SeasonPassUserData) {
        collection.SeasonPassUserData.emplace();
        collection.SeasonPassUserData->Id = season->Id;
    }
    SeasonPassUserData& record = *collection.SeasonPassUserData;
    record.State = CalculateState(*season);
    record.ConfigData = season;
    for (SeasonPassTierUserData& tier : record.TierUserDataList) Link(tier, FindTier(season, tier.Id));
}

void SeasonPassDataRepository::InjectSeasonPassUserData(const Contracts::SeasonPassPlayerData* data,
                                                        bool didReset) {
    SeasonPassDataRepositoryCollection* collection = DataCollection();
    if (data == nullptr || collection == nullptr) return;
    const std::vector<SeasonPassConfigData>* seasons = Seasons();
    const SeasonPassConfigData* season = nullptr;
    if (seasons != nullptr)
        for (const SeasonPassConfigData& each : *seasons)
            if (each.Id == data->Id) {
                season = &each;
                break;
            }
    if (season == nullptr) {
        Log::Warning("[{0}] - InjectSeasonPassUserData: season {1} is not in the config; the record stays",
                     ClassName(), data->Id);
        return;
    }
    // A reset discards the tiers and the premium flag too, so the steps below fill the record from
    // the server data alone.
    if (!collection->SeasonPassUserData || didReset) {
        collection->SeasonPassUserData.emplace();
        collection->SeasonPassUserData->Id = season->Id;
        collection->SeasonPassUserData->ConfigData = season;
    }
    SeasonPassUserData& record = *collection->SeasonPassUserData;
    // A record loaded while no season had started has no link yet: it takes the server's.
    if (record.ConfigData == nullptr) record.ConfigData = season;
    record.State = CalculateState(*season);
    record.IsPremium = data->IsPremium;
    for (const Contracts::SeasonPassTierPlayerData& server : data->TierUserDataList) {
        const SeasonPassTierConfigData* config = FindTier(record.ConfigData, server.Id);
        // A tier without a config is neither updated nor added.
        if (config == nullptr) continue;
        SeasonPassTierUserData* tier = nullptr;
        for (SeasonPassTierUserData& each : record.TierUserDataList)
            if (each.Id == server.Id) {
                tier = &each;
                break;
            }
        if (tier == nullptr) {
            // Growing the vector may move its elements, so the pointer comes from the new element,
            // and tier pointers kept from before this call may no longer hold.
            tier = &record.TierUserDataList.emplace_back();
            tier->Id = server.Id;
        }
        tier->Xp = server.Xp;
        tier->FreeRewardUserData.State = server.FreeRewardState;
        tier->PremiumRewardUserData.State = server.PremiumRewardState;
        Link(*tier, config);
    }
    // One save covers the whole merge; the early returns above have changed nothing and skip it.
    Save();
}

}  // namespace Tessaly::Swishvale::Data
