#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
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

struct FreeTVGemRewardData : FreeTVLadderRewardData {
    TESSALY_JSON_FIELDS_WITH_BASE(FreeTVLadderRewardData)
};
struct FreeTVGoldRewardData : FreeTVLadderRewardData {
    TESSALY_JSON_FIELDS_WITH_BASE(FreeTVLadderRewardData)
};
struct FreeTVCardRewardData : FreeTVLadderRewardData {
    TESSALY_JSON_FIELDS_WITH_BASE(FreeTVLadderRewardData)
};

struct FreeTVOneTimeBoxRewardData {
    std::string Id;
    int Count = 0;
    bool Completed = false;
    TESSALY_JSON_FIELDS(Id, Count, Completed)
};

struct FreeTVRepeatableBoxRewardData {
    std::string Id;
    int Count = 0;
    bool Completed = false;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    TESSALY_JSON_FIELDS(Id, Count, Completed, StartDate, EndDate)
};

struct FreeTVCharacterCardPackRewardData {
    std::string Id;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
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

// The Free TV ladder state. Not savable: it lives in memory, each launch starts from the
// shipped default and the backend's data.
struct FreeTVRewardDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::FreeTVRewardData FreeTVRewardData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, FreeTVRewardData)
};

class FreeTVRewardDataRepository
    : public Tessaly::Data::KRepositorySingle<FreeTVRewardDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
