#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/JsonCodec.h"

// Title data "FreeTVRewardConfig_v4": the rewarded-advert ladders. A box reward's content
// element is read as the record its "Type" names ("Card", "Box"); other texts are plain.
namespace Tessaly::Swishvale::Backend {

struct PlayFabFreeTVBoxRewardContent {
    virtual ~PlayFabFreeTVBoxRewardContent() = default;
    std::string Type;
    int Amount = 0;
    TESSALY_JSON_FIELDS(Type, Amount)
};

struct PlayFabFreeTVBoxRewardCardContent : PlayFabFreeTVBoxRewardContent {
    // A card rarity name ("Common", "Rare", "Epic").
    std::string Rarity;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabFreeTVBoxRewardContent, Rarity)
};

struct PlayFabFreeTVBoxRewardBoxContent : PlayFabFreeTVBoxRewardContent {
    // A box id of "BoxConfig_v4".
    std::string Id;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabFreeTVBoxRewardContent, Id)
};

struct PlayFabFreeTVCurrencyRewardConfigData {
    int RefreshDuration = 0;
    int MaxRewardAmount = 0;
    std::vector<int> RewardOrder;
    TESSALY_JSON_FIELDS(RefreshDuration, MaxRewardAmount, RewardOrder)
};

struct PlayFabFreeTVGemRewardConfigData : PlayFabFreeTVCurrencyRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabFreeTVCurrencyRewardConfigData)
};

struct PlayFabFreeTVGoldRewardConfigData : PlayFabFreeTVCurrencyRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabFreeTVCurrencyRewardConfigData)
};

struct PlayFabFreeTVCardRewardConfig {
    int RefreshDuration = 0;
    std::vector<int> RewardOrder;
    TESSALY_JSON_FIELDS(RefreshDuration, RewardOrder)
};

struct PlayFabFreeTVCardRewardConfigData {
    PlayFabFreeTVCardRewardConfig CommonCardRewardConfig;
    PlayFabFreeTVCardRewardConfig RareCardRewardConfig;
    PlayFabFreeTVCardRewardConfig EpicCardRewardConfig;
    TESSALY_JSON_FIELDS(CommonCardRewardConfig, RareCardRewardConfig, EpicCardRewardConfig)
};

struct PlayFabFreeTVRepeatableBoxRewardConfigData {
    std::string Id;
    int RequiredAdCount = 0;
    int RefreshCooldown = 0;
    std::vector<std::unique_ptr<PlayFabFreeTVBoxRewardContent>> RewardList;
    TESSALY_JSON_FIELDS(Id, RequiredAdCount, RefreshCooldown, RewardList)
};

struct PlayFabFreeTVOneTimeBoxRewardConfigData {
    std::string Id;
    int RequiredAdCount = 0;
    std::vector<std::unique_ptr<PlayFabFreeTVBoxRewardContent>> RewardList;
    TESSALY_JSON_FIELDS(Id, RequiredAdCount, RewardList)
};

struct PlayFabFreeTVBoxRewardConfigData {
    std::vector<PlayFabFreeTVRepeatableBoxRewardConfigData> RepeatableBoxRewardConfigList;
    std::vector<PlayFabFreeTVOneTimeBoxRewardConfigData> OneTimeBoxRewardConfigList;
    TESSALY_JSON_FIELDS(RepeatableBoxRewardConfigList, OneTimeBoxRewardConfigList)
};

// A card-pack reward carries a content element's "Type" and "Amount". An element typed "Card"
// or "Box" is a box content, no pack: the title-data store leaves it out of the list.
struct PlayFabFreeTVCharacterCardPackRewardConfigData : PlayFabFreeTVBoxRewardContent {
    // A pack of "CharacterCardPackConfig_v2".
    std::string Id;
    int RefreshDuration = 0;
    int RequiredAdCount = 0;
    int RewardAmount = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabFreeTVBoxRewardContent, Id, RefreshDuration, RequiredAdCount,
                                  RewardAmount)
};

struct PlayFabFreeTVRewardConfigTitleData {
    PlayFabFreeTVGemRewardConfigData GemRewardConfig;
    PlayFabFreeTVGoldRewardConfigData GoldRewardConfig;
    PlayFabFreeTVCardRewardConfigData CardRewardConfig;
    PlayFabFreeTVBoxRewardConfigData BoxRewardConfig;
    // Absent in older title data.
    std::optional<std::vector<PlayFabFreeTVCharacterCardPackRewardConfigData>>
        CharacterCardPackRewardConfigList;
    TESSALY_JSON_FIELDS(GemRewardConfig, GoldRewardConfig, CardRewardConfig, BoxRewardConfig,
                        CharacterCardPackRewardConfigList)
};

inline void AddFreeTVBoxContentConverter(Tessaly::Data::KJsonSerializerSettings& settings) {
    settings.AddSubTypeConverter<PlayFabFreeTVBoxRewardContent>("Type")
        .Register<PlayFabFreeTVBoxRewardCardContent>("Card")
        .Register<PlayFabFreeTVBoxRewardBoxContent>("Box");
}

}  // namespace Tessaly::Swishvale::Backend
