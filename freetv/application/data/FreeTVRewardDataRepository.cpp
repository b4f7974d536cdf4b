/*
 * Builds the device's copy of the player's Free TV state by joining the backend's player data with
 * the loaded config, then answers questions about it. CreateFreeTVRewardData is the one place here
 * that builds the state; it fills a fresh record, links each entry to its config by pointer and
 * swaps it in at the end. The getters reach into that record through State(), and the availability
 * checks and counts are built on the getters. The links point into the config repository's own
 * lists, so the config has to be loaded before the build and the state built again after those
 * lists change.
 */
#include "freetv/application/data/FreeTVRewardDataRepository.h"

#include <algorithm>

#include "app/ConfigRepositoryContainer.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "freetv/application/data/FreeTVRewardConfigDataRepository.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Backend::PlayFabPlayerDataStore;
using Platform::DateTime;

// Null when the repository or its collection is absent. The address returned lies inside the
// collection, so the links made from it are good only as long as that record stays in place.
const FreeTVRewardConfigData* LoadedConfig() {
    auto* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::FreeTVRewardConfig>();
    auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? &collection->FreeTVRewardConfigData : nullptr;
}

// Without a backend part the result is empty; with a part but no config the record is still made,
// with a null Config. Callers write "config ? &... : nullptr" so that the argument keeps its
// pointer type and TConfig can be deduced.
template <typename TRecord, typename TConfig>
std::optional<TRecord> Ladder(
    const std::optional<Infrastructure::Backend::PlayFabPlayerFreeTVRewardData>& from,
    const TConfig* config) {
    if (!from) return std::nullopt;
    TRecord record;
    record.RewardedAmount = from->RewardedAmount;
    record.StartDate = from->StartDate;
    record.EndDate = from->EndDate;
    record.Config = config;
    return record;
}

// The first config of that id (ordinal equality); none when no config has it.
template <typename TConfig>
const TConfig* ConfigOf(const std::vector<TConfig>* list, const std::string& id) {
    // A null list stands for "no config loaded" and is treated like an id that is not found. On a
    // match the address is that of the list's own element, so growing or replacing the list makes
    // it invalid.
    if (list == nullptr) return nullptr;
    auto found = std::find_if(list->begin(), list->end(), [&](const TConfig& c) { return c.Id == id; });
    return found != list->end() ? &*found : nullptr;
}

// Needs the config as well as the record, as the limit comes from there. With MaxRewardAmount 30,
// a RewardedAmount of 20 is available and 30 is not; an unlinked ladder is not available.
bool CurrencyAvailable(const FreeTVLadderRewardData* record, const FreeTVCurrencyRewardConfigData* config) {
    return record != nullptr && config != nullptr && record->RewardedAmount != config->MaxRewardAmount;
}

}  // namespace

void FreeTVRewardDataRepository::OnInjectDataCollection(FreeTVRewardDataRepositoryCollection&) {
    if (PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData != nullptr) CreateFreeTVRewardData();
}

void FreeTVRewardDataRepository::CreateFreeTVRewardData() {
    const auto from = PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData;
    FreeTVRewardDataRepositoryCollection* collection = DataCollection();
    if (from == nullptr || collection == nullptr) return;
    // A missing config is only logged and the build goes on. The ladders are still copied, with a
    // null Config, while the box and pack lists come out empty because ConfigOf finds nothing.
    const FreeTVRewardConfigData* config = LoadedConfig();
    if (config == nullptr)
        Platform::Log::Warning("[{0}] - CreateFreeTVRewardData: no Free TV config; no entry is linked",
                               ClassName());
    const auto* cards = config != nullptr ? &config->CardRewardConfig : nullptr;
    const auto* boxes = config != nullptr ? &config->BoxRewardConfig : nullptr;
    FreeTVRewardData state;
    state.GemReward = Ladder<FreeTVGemRewardData>(from->Gem, config ? &config->GemRewardConfig : nullptr);
    state.GoldReward = Ladder<FreeTVGoldRewardData>(from->Gold, config ? &config->GoldRewardConfig : nullptr);
    state.CommonCardReward =
        Ladder<FreeTVCardRewardData>(from->CommonCard, cards ? &cards->CommonCardRewardConfig : nullptr);
    state.RareCardReward =
        Ladder<FreeTVCardRewardData>(from->RareCard, cards ? &cards->RareCardRewardConfig : nullptr);
    state.EpicCardReward =
        Ladder<FreeTVCardRewardData>(from->EpicCard, cards ? &cards->EpicCardRewardConfig : nullptr);
    if (from->BoxRewardsData) {
        // The test drops an entry whose Id the config does not have, so each box or pack in the
        // state has a non-null Config, unlike the ladders. If the backend sends boxes A and B and
        // the config knows only A, the list holds A alone.
        for (const auto& each : from->BoxRewardsData->OneTimeBoxRewards)
            if (const auto* linked = ConfigOf(boxes ? &boxes->OneTimeBoxRewardConfigList : nullptr, each.Id))
                state.OneTimeBoxRewardDataList.push_back({each.Id, each.Count, each.Completed, linked});
        for (const auto& each : from->BoxRewardsData->RepeatableBoxRewards)
            if (const auto* linked =
                    ConfigOf(boxes ? &boxes->RepeatableBoxRewardConfigList : nullptr, each.Id))
                state.RepeatableBoxRewardDataList.push_back(
                    {each.Id, each.Count, each.Completed, each.StartDate, each.EndDate, linked});
    }
    for (const auto& each : from->CharacterCardPackRewards)
        if (const auto* linked =
                ConfigOf(config ? &config->CharacterCardPackRewardConfigList : nullptr, each.Id))
            state.CharacterCardPackRewardDataList.push_back({each.Id, each.StartDate, each.EndDate, linked});
    // Moved in only when complete, so a reader of the collection does not meet a half-filled
    // state. The old lists go with this assignment; pointers to their elements must not be kept
    // across a rebuild.
    collection->FreeTVRewardData = std::move(state);
}

// Joins two kinds of absence, no collection and no state built yet, into one null, so the getters
// have a single case to test.
FreeTVRewardData* FreeTVRewardDataRepository::State() {
    FreeTVRewardDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr && collection->FreeTVRewardData ? &*collection->FreeTVRewardData : nullptr;
}

// clang-format off
FreeTVGemRewardData* FreeTVRewardDataRepository::GetGemRewardData() {
    auto* s = State(); return s != nullptr && s->GemReward ? &*s->GemReward : nullptr;
}
// The pointer leads into the live state, not to a copy, so a write through it changes what the
// availability checks see.
FreeTVGoldRewardData* FreeTVRewardDataRepository::GetGoldRewardData() {
    auto* s = State(); return s != nullptr && s->GoldReward ? &*s->GoldReward : nullptr;
}
FreeTVCardRewardData* FreeTVRewardDataRepository::GetCommonCardRewardData() {
    auto* s = State(); return s != nullptr && s->CommonCardReward ? &*s->CommonCardReward : nullptr;
}
FreeTVCardRewardData* FreeTVRewardDataRepository::GetRareCardRewardData() {
    auto* s = State(); return s != nullptr && s->RareCardReward ? &*s->RareCardReward : nullptr;
}
FreeTVCardRewardData* FreeTVRewardDataRepository::GetEpicCardRewardData() {
    auto* s = State(); return s != nullptr && s->EpicCardReward ? &*s->EpicCardReward : nullptr;
}
// clang-format on

std::vector<FreeTVOneTimeBoxRewardData>* FreeTVRewardDataRepository::GetOneTimeBoxRewardData() {
    // Null means there is no state; a state without boxes gives a pointer to an empty list.
    // Callers that loop have to handle both.
    auto* s = State();
    return s != nullptr ? &s->OneTimeBoxRewardDataList : nullptr;
}
std::vector<FreeTVRepeatableBoxRewardData>* FreeTVRewardDataRepository::GetRepeatableBoxRewardData() {
    auto* s = State();
    return s != nullptr ? &s->RepeatableBoxRewardDataList : nullptr;
}
std::vector<FreeTVCharacterCardPackRewardData>* FreeTVRewardDataRepository::GetCharacterCardPackRewardData() {
    auto* s = State();
    return s != nullptr ? &s->CharacterCardPackRewardDataList : nullptr;
}

// Config is read only after the null test, because the argument is evaluated before
// CurrencyAvailable can check the record.
bool FreeTVRewardDataRepository::IsGoldRewardAvailable() {
    const FreeTVGoldRewardData* gold = GetGoldRewardData();
    return CurrencyAvailable(gold, gold != nullptr ? gold->Config : nullptr);
}
bool FreeTVRewardDataRepository::IsGemRewardAvailable() {
    const FreeTVGemRewardData* gem = GetGemRewardData();
    return CurrencyAvailable(gem, gem != nullptr ? gem->Config : nullptr);
}
// Unlike gem and gold, this needs no linked config: any paid amount closes the ladder, so 0 is
// available and 1 is not. The window's dates are not looked at.
bool FreeTVRewardDataRepository::IsCommonCardRewardAvailable() {
    const auto* card = GetCommonCardRewardData();
    return card != nullptr && card->RewardedAmount == 0;
}
bool FreeTVRewardDataRepository::IsRareCardRewardAvailable() {
    const auto* card = GetRareCardRewardData();
    return card != nullptr && card->RewardedAmount == 0;
}
bool FreeTVRewardDataRepository::IsEpicCardRewardAvailable() {
    const auto* card = GetEpicCardRewardData();
    return card != nullptr && card->RewardedAmount == 0;
}

int FreeTVRewardDataRepository::GetAvailableOneTimeBoxRewardCount() {
    const auto* list = GetOneTimeBoxRewardData();
    return list == nullptr ? 0
                           : static_cast<int>(std::count_if(list->begin(), list->end(),
                                                            [](const auto& b) { return !b.Completed; }));
}
// Goes by the Completed flag alone; StartDate and EndDate play no part in this count.
int FreeTVRewardDataRepository::GetAvailableRepeatableBoxRewardCount() {
    const auto* list = GetRepeatableBoxRewardData();
    return list == nullptr ? 0
                           : static_cast<int>(std::count_if(list->begin(), list->end(),
                                                            [](const auto& b) { return !b.Completed; }));
}
int FreeTVRewardDataRepository::GetAvailableCharacterCardPackRewardCount() {
    const auto* list = GetCharacterCardPackRewardData();
    if (list == nullptr) return 0;
    // Read once, so that all packs are judged against the same moment. A pack whose EndDate is
    // 12:00 is not counted at 11:59 and is counted from 12:00 on.
    const DateTime now = DateTime::UtcNow();
    return static_cast<int>(std::count_if(list->begin(), list->end(), [&](const auto& p) {
        return p.EndDate == DateTime::MinValue() || p.EndDate <= now;
    }));
}

}  // namespace Tessaly::Swishvale::Data
