#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/FreeTVRewardType.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "freetv/application/data/FreeTVRewardConfigData.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {

// A gem, gold or card ladder's window; its config is the matching ladder of the Free TV
// config. Dates UTC; the smallest means not set.
struct FreeTVLadderRewardData {
    int RewardedAmount = 0;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    TESSALY_JSON_FIELDS(RewardedAmount, StartDate, EndDate)
};

// Each `Config` below links into the config repository's record (never written; set at every
// build of the state).
struct FreeTVGemRewardData : FreeTVLadderRewardData {
    static constexpr FreeTVRewardType RewardType = FreeTVRewardType::Gem;
    const FreeTVGemRewardConfigData* Config = nullptr;
    TESSALY_JSON_FIELDS_WITH_BASE(FreeTVLadderRewardData)
};
struct FreeTVGoldRewardData : FreeTVLadderRewardData {
    static constexpr FreeTVRewardType RewardType = FreeTVRewardType::Gold;
    const FreeTVGoldRewardConfigData* Config = nullptr;
    TESSALY_JSON_FIELDS_WITH_BASE(FreeTVLadderRewardData)
};
struct FreeTVCardRewardData : FreeTVLadderRewardData {
    static constexpr FreeTVRewardType RewardType = FreeTVRewardType::Card;
    const FreeTVCardRewardConfig* Config = nullptr;
    TESSALY_JSON_FIELDS_WITH_BASE(FreeTVLadderRewardData)
};

struct FreeTVOneTimeBoxRewardData {
    static constexpr FreeTVRewardType RewardType = FreeTVRewardType::Box;
    std::string Id;
    int Count = 0;
    bool Completed = false;
    const FreeTVOneTimeBoxRewardConfigData* Config = nullptr;
    TESSALY_JSON_FIELDS(Id, Count, Completed)
};

struct FreeTVRepeatableBoxRewardData {
    static constexpr FreeTVRewardType RewardType = FreeTVRewardType::Box;
    std::string Id;
    int Count = 0;
    bool Completed = false;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    const FreeTVRepeatableBoxRewardConfigData* Config = nullptr;
    TESSALY_JSON_FIELDS(Id, Count, Completed, StartDate, EndDate)
};

struct FreeTVCharacterCardPackRewardData {
    static constexpr FreeTVRewardType RewardType = FreeTVRewardType::CharacterCardPack;
    std::string Id;
    Platform::DateTime StartDate;
    // The pack is available again when this is unset or has passed.
    Platform::DateTime EndDate;
    const FreeTVCharacterCardPackRewardConfigData* Config = nullptr;
    TESSALY_JSON_FIELDS(Id, StartDate, EndDate)
};

struct FreeTVRewardData {
    // Absent when the backend data has no gem or gold part.
    std::optional<FreeTVGemRewardData> GemReward;
    std::optional<FreeTVGoldRewardData> GoldReward;
    std::optional<FreeTVCardRewardData> CommonCardReward;
    std::optional<FreeTVCardRewardData> RareCardReward;
    std::optional<FreeTVCardRewardData> EpicCardReward;
    std::vector<FreeTVOneTimeBoxRewardData> OneTimeBoxRewardDataList;
    std::vector<FreeTVRepeatableBoxRewardData> RepeatableBoxRewardDataList;
    std::vector<FreeTVCharacterCardPackRewardData> CharacterCardPackRewardDataList;
    TESSALY_JSON_FIELDS(GemReward, GoldReward, CommonCardReward, RareCardReward, EpicCardReward,
                        OneTimeBoxRewardDataList, RepeatableBoxRewardDataList,
                        CharacterCardPackRewardDataList)
};

// The Free TV state. Not savable: the backend owns it; the device rebuilds its copy from the
// backend's data at launch and after every data request. Absent until the first build.
struct FreeTVRewardDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::optional<Data::FreeTVRewardData> FreeTVRewardData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, FreeTVRewardData)
};

class FreeTVRewardDataRepository
    : public Tessaly::Data::KRepositorySingle<FreeTVRewardDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Rebuilds the state whole from the backend's data in the player data store, linked to the
    // loaded config; entries without a config are dropped. Without backend data nothing changes.
    void CreateFreeTVRewardData();

    // None without a state (or, for a ladder, without that part).
    FreeTVGemRewardData* GetGemRewardData();
    FreeTVGoldRewardData* GetGoldRewardData();
    FreeTVCardRewardData* GetCommonCardRewardData();
    FreeTVCardRewardData* GetRareCardRewardData();
    FreeTVCardRewardData* GetEpicCardRewardData();
    std::vector<FreeTVOneTimeBoxRewardData>* GetOneTimeBoxRewardData();
    std::vector<FreeTVRepeatableBoxRewardData>* GetRepeatableBoxRewardData();
    std::vector<FreeTVCharacterCardPackRewardData>* GetCharacterCardPackRewardData();

    // A gem or gold ladder is available while its paid amount differs from its window's most.
    bool IsGoldRewardAvailable();
    bool IsGemRewardAvailable();
    // A card ladder is available while nothing was paid in its window.
    bool IsCommonCardRewardAvailable();
    bool IsRareCardRewardAvailable();
    bool IsEpicCardRewardAvailable();
    // Boxes not completed; packs whose window is unset or has ended (its end included). 0
    // without a state.
    int GetAvailableOneTimeBoxRewardCount();
    int GetAvailableRepeatableBoxRewardCount();
    int GetAvailableCharacterCardPackRewardCount();

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    void OnInjectDataCollection(FreeTVRewardDataRepositoryCollection& collection) override;

private:
    Data::FreeTVRewardData* State();
};

}  // namespace Tessaly::Swishvale::Data
