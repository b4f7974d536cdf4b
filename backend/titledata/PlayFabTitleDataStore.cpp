/*
 * Turns the downloaded table of keys and texts into two views of each config: a typed record in a
 * static slot and the parsed JSON in the single store instance, which KTitleData gets as its
 * source. Save walks Keys(), parses each text, lets StoreTyped decode and tidy the record, and
 * keeps the JSON only if that worked, so both views of a key come from the same text. A key that
 * is absent or unreadable keeps its earlier data and does not hold up the others. Reset drops both
 * views and detaches the source.
 */
#include "backend/titledata/PlayFabTitleDataStore.h"

#include <algorithm>
#include <optional>

#include "characters/application/data/PlayFabBallConfigTitleData.h"
#include "characters/application/data/PlayFabCharacterCardPackConfigTitleData.h"
#include "events/application/data/PlayFabEventsConfigTitleData.h"
#include "game/application/data/PlayFabAIConfigTitleData.h"
#include "passes/application/data/PlayFabTasksConfigTitleData.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::Json;
using Platform::Log;
using Tessaly::Data::KJsonSerializerSettings;

constexpr const char* OWNER = "PlayFabServiceModuleTitleData.SaveTitleData";

// Reads a value into a fresh record; nothing (logged) when it does not read.
template <typename T>
std::shared_ptr<const T> Decode(const std::string& key, const Json& json,
                                const Platform::JsonOptions& options = {}) {
    // Every decode starts from a new object, so no value of the previous record carries over, and
    // a read that fails halfway leaves the stored one alone.
    auto record = std::make_shared<T>();
    if (auto error = Platform::JsonCodec::FromJson(json, *record, options)) {
        Log::Error("{0}: Key: {1} does not read ({2}); the last record stays", OWNER, key, error->Text());
        return nullptr;
    }
    return record;
}

// A reward element of no known kind reads as nothing; the mission keeps its other rewards.
void DropUnknownRewards(std::vector<std::unique_ptr<Data::IRewardConfig>>& rewards) {
    std::erase_if(rewards, [](const auto& reward) { return reward == nullptr; });
}

void DropUnknown(Data::MissionConfigDataContainer& container) {
    DropUnknownRewards(container.BigRewardConfigDataList);
    for (auto* list :
         {&container.EngagementMissionConfigDataList, &container.MonetizationMissionConfigDataList,
          &container.PremiumMissionConfigDataList}) {
        // Null tasks have to go first, since the next line dereferences each one left. A list of
        // task, null, task becomes two tasks, whose own reward lists are then cleared of nulls.
        std::erase_if(*list, [](const auto& task) { return task == nullptr; });
        for (auto& task : *list) DropUnknownRewards(task->RewardConfigList);
    }
}

// A card-pack reward typed "Card" or "Box" names a box content, which is no pack: left out.
void DropBoxContentPacks(std::vector<PlayFabFreeTVCharacterCardPackRewardConfigData>& packs) {
    std::erase_if(packs, [](const PlayFabFreeTVCharacterCardPackRewardConfigData& pack) {
        // The match is exact and case-sensitive, so a pack typed "card" stays in the list.
        if (pack.Type != "Card" && pack.Type != "Box") return false;
        Log::Warning("{0}: Key: FreeTVRewardConfig_v4 - card pack {1} is typed {2}; skipped", OWNER, pack.Id,
                     pack.Type);
        return true;
    });
}

// Decodes the typed record of a key; false when the key has one and it does not read.
bool StoreTyped(const std::string& key, const std::string& text, const Json& json) {
    using S = PlayFabTitleDataStore;
    // Stores a decoded record in its slot. A null one returns false before the assignment, so the
    // slot keeps its last record and Save skips the JSON as well.
    auto take = [&](auto& slot, auto decoded) {
        if (!decoded) return false;
        slot = std::move(decoded);
        return true;
    };
    // This slot and its record type share a name: S::PlayFabVersionConfigTitleData is the static
    // slot, while the bare name, in this free function, is the type to decode.
    if (key == "VersionConfig")
        return take(S::PlayFabVersionConfigTitleData, Decode<PlayFabVersionConfigTitleData>(key, json));
    if (key == "BoxConfig_v4")
        return take(S::PlayFabBoxConfigTitleData, Decode<PlayFabBoxConfigTitleData>(key, json));
    if (key == "TutorialConfig")
        return take(S::PlayFabTutorialConfigTitleData, Decode<PlayFabTutorialConfigTitleData>(key, json));
    if (key == "StoreConfig")
        return take(S::PlayFabStoreConfigTitleData, Decode<PlayFabStoreConfigTitleData>(key, json));
    if (key == "AdConfig_v3")
        return take(S::PlayFabAdConfigTitleData, Decode<PlayFabAdConfigTitleData>(key, json));
    if (key == "RateConfig")
        return take(S::PlayFabRateConfigTitleData, Decode<PlayFabRateConfigTitleData>(key, json));
    if (key == "SKADConfig")
        return take(S::PlayFabSKADConfigTitleData, Decode<PlayFabSKADConfigTitleData>(key, json));
    if (key == "CardBurnConfig_v2")
        return take(S::PlayFabCardBurnConfigTitleData, Decode<PlayFabCardBurnConfigData>(key, json));
    if (key == "DezaZevorConfig_v4")
        return take(S::PlayFabDezaZevorConfigTitleData, Decode<PlayFabDezaZevorConfigTitleData>(key, json));
    if (key == "HoopBlockConfig")
        return take(S::PlayFabHoopBlockConfigTitleData, Decode<PlayFabHoopBlockConfigTitleData>(key, json));
    if (key == "PowerUpCardConfig") {
        // These options hold the card converter, which returns null for an element whose "Id"
        // names no card; DropEmptyCards removes null entries before the record is stored. With
        // twelve elements, one of them with an unknown "Id", eleven cards are stored.
        auto decoded = Decode<PlayFabPowerUpCardConfigTitleData>(key, json, PowerUpCardConfigReadOptions());
        if (!decoded) return false;
        // Decode created the object as non-const and nobody else holds it yet, so casting const
        // away to tidy it is legal. The assignment to the slot comes last, so readers of the slot
        // do not see a half-tidied list.
        auto cards = std::const_pointer_cast<PlayFabPowerUpCardConfigTitleData>(decoded);
        DropEmptyCards(*cards);
        S::PlayFabPowerUpCardConfigTitleData = std::move(cards);
        return true;
    }
    if (key == "OfferConfig_v2") {
        // The converters live in settings made for this branch alone, so they affect no other key.
        // The settings must outlive the Decode call that uses their options.
        KJsonSerializerSettings settings;
        AddOfferConverter(settings);
        auto decoded = Decode<PlayFabOfferConfigTitleData>(key, json, settings.Options());
        if (!decoded) return false;
        auto offers = std::const_pointer_cast<PlayFabOfferConfigTitleData>(decoded);
        std::erase_if(offers->OfferConfigList, [](const auto& offer) { return offer == nullptr; });
        S::PlayFabOfferConfigTitleData = std::move(offers);
        return true;
    }
    if (key == "TasksConfig_v2") {
        KJsonSerializerSettings settings;
        AddTasksConverters(settings);
        auto decoded = Decode<PlayFabTasksConfigTitleData>(key, json, settings.Options());
        if (!decoded) return false;
        auto tasks = std::const_pointer_cast<PlayFabTasksConfigTitleData>(decoded);
        // Drops the null missions and rewards in place; a mission stays even when its reward list
        // ends up empty.
        DropUnknown(tasks->MissionConfigDataContainer);
        S::PlayFabTasksConfigTitleData = std::move(tasks);
        return true;
    }

    // Matchmaking, courts, Blacktop, leaderboards, events and levels.
    if (key == "MatchmakingConfig_v2")
        return take(S::PlayFabMatchmakingConfigTitleData,
                    Decode<PlayFabMatchmakingConfigTitleData>(key, json));
    if (key == "LeaderboardConfig") {
        KJsonSerializerSettings settings;
        AddLeaderboardRewardConverter(settings);
        return take(S::PlayFabLeaderboardConfigTitleData,
                    Decode<PlayFabLeaderboardConfigTitleData>(key, json, settings.Options()));
    }
    // Without the reward converter: the Blacktop rewards are plain.
    if (key == "BlacktopConfig_v3")
        return take(S::PlayFabBlacktopConfigTitleData, Decode<PlayFabBlacktopConfigTitleData>(key, json));
    if (key == "LevelConfig")
        return take(S::PlayFabLevelConfigTitleData, Decode<PlayFabLevelConfigTitleData>(key, json));
    if (key == "LevelUpConfig_v2")
        return take(S::PlayFabLevelUpConfigTitleData, Decode<PlayFabLevelUpConfigTitleData>(key, json));
    if (key == "ProfileConfig")
        return take(S::PlayFabProfileConfigTitleData, Decode<PlayFabProfileConfigTitleData>(key, json));
    if (key == "EventsConfig_v3") {
        KJsonSerializerSettings settings;
        AddEventsConverter(settings);
        return take(S::PlayFabEventsConfigTitleData,
                    Decode<PlayFabEventsConfigTitleData>(key, json, settings.Options()));
    }

    // Characters, card packs, balls and the opponent.
    if (key == "CharacterConfig_v4")
        return take(S::PlayFabCharacterConfigTitleData, Decode<PlayFabCharacterConfigTitleData>(key, json));
    if (key == "CharacterCardPackConfig_v2")
        return take(S::PlayFabCharacterCardPackConfigTitleData,
                    Decode<PlayFabCharacterCardPackConfigTitleData>(key, json));
    if (key == "BallConfig")
        return take(S::PlayFabBallConfigTitleData, Decode<PlayFabBallConfigTitleData>(key, json));
    if (key == "AICharacterConfig") {
        auto decoded = Decode<PlayFabAICharacterConfigTitleData>(key, json);
        if (!decoded) return false;
        // The premium characters are rolled in the order the entry lists them.
        auto config = std::const_pointer_cast<PlayFabAICharacterConfigTitleData>(decoded);
        // Uses the raw text, which no other branch needs, to get the order of the "RatioList"
        // members. It has to be the text json was parsed from; Save passes both from the same
        // table entry. If the text lists member B before A, the ratios are put in the order B, A.
        config->PremiumCharacterSelectionConfig.RatioList.OrderLike(
            Data::ObjectMemberOrder(text, {"PremiumCharacterSelectionConfig", "RatioList"}));
        S::PlayFabAICharacterConfigTitleData = std::move(config);
        return true;
    }
    if (key == "AIConfig")
        return take(S::PlayFabAIConfigTitleData, Decode<PlayFabAIConfigTitleData>(key, json));
    if (key == "AICardConfig_v2")
        return take(S::PlayFabAICardConfigTitleData, Decode<Data::AICardConfigDataCollection>(key, json));
    if (key == "AILevelCourtConfig")
        return take(S::PlayFabAILevelCourtConfigTitleData,
                    Decode<Data::AILevelCourtConfigDataCollection>(key, json));
    if (key == "AIShotConfig_v2")
        return take(S::PlayFabAIShotConfigTitleData, Decode<Data::AIShotConfigDataCollection>(key, json));

    // Daily passes, daily rewards and Free TV.
    if (key == "DailyPassConfig_v4") {
        KJsonSerializerSettings settings;
        AddDailyPassRewardConverter(settings);
        return take(S::PlayFabDailyPassConfigTitleData,
                    Decode<PlayFabDailyPassConfigTitleData>(key, json, settings.Options()));
    }
    if (key == "DailyRewardsConfig_v3") {
        KJsonSerializerSettings settings;
        AddDailyRewardsDayConverter(settings);
        auto decoded = Decode<PlayFabDailyRewardsConfigTitleData>(key, json, settings.Options());
        if (!decoded) return false;
        auto calendar = std::const_pointer_cast<PlayFabDailyRewardsConfigTitleData>(decoded);
        // Removing a null day moves the later ones up: for day, null, day the list ends with two
        // entries, the second of them at index 1 instead of 2.
        std::erase_if(calendar->DailyRewardsConfigData.DayRewardConfigList,
                      [](const auto& day) { return day == nullptr; });
        S::PlayFabDailyRewardsConfigTitleData = std::move(calendar);
        return true;
    }
    if (key == "FreeTVRewardConfig_v4") {
        KJsonSerializerSettings settings;
        AddFreeTVBoxContentConverter(settings);
        auto decoded = Decode<PlayFabFreeTVRewardConfigTitleData>(key, json, settings.Options());
        if (!decoded) return false;
        auto freeTV = std::const_pointer_cast<PlayFabFreeTVRewardConfigTitleData>(decoded);
        // The list is optional; an absent one is left as it is, so readers can still tell it from
        // a list that has no packs.
        if (freeTV->CharacterCardPackRewardConfigList)
            DropBoxContentPacks(*freeTV->CharacterCardPackRewardConfigList);
        S::PlayFabFreeTVRewardConfigTitleData = std::move(freeTV);
        return true;
    }

    // The season pass.
    if (key == "SeasonPassConfig_v4") {
        KJsonSerializerSettings settings;
        // Both reward lists hold base pointers, so this converter is what keeps the Rarity of a
        // card reward and the BoxId of a box reward.
        AddSeasonPassRewardConverter(settings);
        auto decoded = Decode<PlayFabSeasonPassConfigTitleData>(key, json, settings.Options());
        if (!decoded) return false;
        auto seasons = std::const_pointer_cast<PlayFabSeasonPassConfigTitleData>(decoded);
        // Only null entries go here. A reward with an unknown "Type" is a plain record and stays,
        // and a tier stays even if both its lists end up empty, so tier positions do not shift.
        for (PlayFabSeasonPassConfig& season : seasons->SeasonPassConfigList)
            for (PlayFabSeasonPassTierConfigData& tier : season.TierDataList)
                for (auto* list : {&tier.FreeRewardList, &tier.PremiumRewardList})
                    std::erase_if(*list, [](const auto& reward) { return reward == nullptr; });
        S::PlayFabSeasonPassConfigTitleData = std::move(seasons);
        return true;
    }
    return true;  // read by its config repository from the JSON value
}

}  // namespace

// The keys Save looks for, in the order it handles them; a table entry under another name is
// ignored. Adding a typed config takes an entry here, a branch in StoreTyped and a line in Reset.
const std::vector<std::string>& PlayFabTitleDataStore::Keys() {
    static const std::vector<std::string> KEYS = {"VersionConfig",       "MatchmakingConfig_v2",
                                                  "BoxConfig_v4",        "TutorialConfig",
                                                  "OfferConfig_v2",      "LeaderboardConfig",
                                                  "AICardConfig_v2",     "AILevelCourtConfig",
                                                  "AIShotConfig_v2",     "FreeTVRewardConfig_v4",
                                                  "SeasonPassConfig_v4", "StoreConfig",
                                                  "AdConfig_v3",         "CardBurnConfig_v2",
                                                  "BlacktopConfig_v3",   "DezaZevorConfig_v4",
                                                  "DailyPassConfig_v4",  "RateConfig",
                                                  "LevelConfig",         "PowerUpCardConfig",
                                                  "LevelUpConfig_v2",    "ProfileConfig",
                                                  "CharacterConfig_v4",  "CharacterCardPackConfig_v2",
                                                  "AICharacterConfig",   "DailyRewardsConfig_v3",
                                                  "EventsConfig_v3",     "AIConfig",
                                                  "TasksConfig_v2",      "BallConfig",
                                                  "HoopBlockConfig",     "SKADConfig"};
    return KEYS;
}

// The store is created on first use and lives until the program's statics are destroyed, so the
// pointer handed to SetSource stays valid through Reset and repeated saves. Its _values hold the
// JSON; the typed slots are static members.
PlayFabTitleDataStore& PlayFabTitleDataStore::Instance() {
    static PlayFabTitleDataStore store;
    return store;
}

void PlayFabTitleDataStore::Save(const std::map<std::string, std::string>* table) {
    Log::Info("PlayFabServiceModuleTitleData.SaveTitleData");
    if (table == nullptr) {
        Log::Info("PlayFabServiceModuleTitleData.SaveTitleData: Acquired TitleData is null!");
        UpdateRepository = false;
        return;
    }
    // Set before any key is read, so true says that a table came in, not that each key in it was
    // good.
    UpdateRepository = true;
    PlayFabTitleDataStore& store = Instance();
    for (const std::string& key : Keys()) {
        auto it = table->find(key);
        if (it == table->end()) {
            Log::Info("{0}: Key: {1} is absent; the last record stays", OWNER, key);
            continue;
        }
        // The last argument turns exceptions off, so malformed text gives a discarded value,
        // tested on the next line, instead of a throw.
        Json json = Json::parse(it->second, nullptr, false);
        if (json.is_discarded()) {
            Log::Error("{0}: Key: {1} is no JSON; the last record stays", OWNER, key);
            continue;
        }
        // The typed read decides for both views. Suppose a saved "LevelConfig" is followed by
        // valid JSON of the wrong shape: StoreTyped returns false, and slot and JSON both keep the
        // earlier value while the loop goes on.
        if (!StoreTyped(key, it->second, json)) continue;
        store._values[key] = std::move(json);
    }
    Tessaly::Data::KTitleData::SetSource(&store);
}

void PlayFabTitleDataStore::Reset() {
    PlayFabTitleDataStore& store = Instance();
    // Detached only if this store is the current source; another source set in the meantime stays.
    // This comes before the clear, so KTitleData no longer points at the store when its values go.
    if (Tessaly::Data::KTitleData::Source() == &store) Tessaly::Data::KTitleData::SetSource(nullptr);
    store._values.clear();
    UpdateRepository = false;
    // Resetting a slot drops only the store's own reference; code that copied the shared pointer
    // keeps its record. Inside this member function the bare names mean the slots, not the types.
    PlayFabVersionConfigTitleData.reset();
    PlayFabBoxConfigTitleData.reset();
    PlayFabTutorialConfigTitleData.reset();
    PlayFabOfferConfigTitleData.reset();
    PlayFabStoreConfigTitleData.reset();
    PlayFabAdConfigTitleData.reset();
    PlayFabCardBurnConfigTitleData.reset();
    PlayFabDezaZevorConfigTitleData.reset();
    PlayFabRateConfigTitleData.reset();
    PlayFabPowerUpCardConfigTitleData.reset();
    PlayFabTasksConfigTitleData.reset();
    PlayFabHoopBlockConfigTitleData.reset();
    PlayFabSKADConfigTitleData.reset();

    // Matchmaking, courts, Blacktop, leaderboards, events and levels.
    PlayFabMatchmakingConfigTitleData.reset();
    PlayFabLeaderboardConfigTitleData.reset();
    PlayFabBlacktopConfigTitleData.reset();
    PlayFabLevelConfigTitleData.reset();
    PlayFabLevelUpConfigTitleData.reset();
    PlayFabProfileConfigTitleData.reset();
    PlayFabEventsConfigTitleData.reset();

    // Characters, card packs, balls and the opponent.
    PlayFabCharacterConfigTitleData.reset();
    PlayFabCharacterCardPackConfigTitleData.reset();
    PlayFabBallConfigTitleData.reset();
    PlayFabAICharacterConfigTitleData.reset();
    PlayFabAIConfigTitleData.reset();
    PlayFabAICardConfigTitleData.reset();
    PlayFabAILevelCourtConfigTitleData.reset();
    PlayFabAIShotConfigTitleData.reset();

    // Daily passes, daily rewards and Free TV.
    PlayFabDailyPassConfigTitleData.reset();
    PlayFabDailyRewardsConfigTitleData.reset();
    PlayFabFreeTVRewardConfigTitleData.reset();

    // The season pass.
    PlayFabSeasonPassConfigTitleData.reset();
}

// Returns null for a key with no stored value. The pointer refers to the stored value itself, so
// Reset ends its life and a later Save may replace what it shows; use it at once or copy the
// value.
const Platform::Json* PlayFabTitleDataStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

}  // namespace Tessaly::Swishvale::Backend
