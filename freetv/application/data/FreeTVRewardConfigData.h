#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/JsonCodec.h"

// The Free TV reward ladders' configuration.
namespace Tessaly::Swishvale::Data {

// One step of a box ladder: "GM", "GO", "Card" or "Box"; Amount is not read for "Box".
struct FreeTVBoxRewardContent {
    virtual ~FreeTVBoxRewardContent() = default;
    std::string Type;
    int Amount = 0;
    TESSALY_JSON_FIELDS(Type, Amount)
};

struct FreeTVBoxRewardCardContent : FreeTVBoxRewardContent {
    // A card rarity name ("Common", "Rare", "Epic").
    std::string Rarity;
    TESSALY_JSON_FIELDS_WITH_BASE(FreeTVBoxRewardContent, Rarity)
};

struct FreeTVBoxRewardBoxContent : FreeTVBoxRewardContent {
    // A box id of the box configuration.
    std::string Id;
    TESSALY_JSON_FIELDS_WITH_BASE(FreeTVBoxRewardContent, Id)
};

// A gem or gold ladder.
struct FreeTVCurrencyRewardConfigData {
    int RefreshDuration = 0;
    // The most one window pays.
    int MaxRewardAmount = 0;
    // The amount paid by the 1st, 2nd, 3rd ... advert of a chain.
    std::vector<int> RewardOrder;
    TESSALY_JSON_FIELDS(RefreshDuration, MaxRewardAmount, RewardOrder)
};

struct FreeTVGemRewardConfigData : FreeTVCurrencyRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(FreeTVCurrencyRewardConfigData)
};

struct FreeTVGoldRewardConfigData : FreeTVCurrencyRewardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(FreeTVCurrencyRewardConfigData)
};

// A card ladder; the window's allowance is the sum of RewardOrder.
struct FreeTVCardRewardConfig {
    int RefreshDuration = 0;
    std::vector<int> RewardOrder;
    TESSALY_JSON_FIELDS(RefreshDuration, RewardOrder)
};

struct FreeTVCardRewardConfigData {
    FreeTVCardRewardConfig CommonCardRewardConfig;
    FreeTVCardRewardConfig RareCardRewardConfig;
    FreeTVCardRewardConfig EpicCardRewardConfig;
    TESSALY_JSON_FIELDS(CommonCardRewardConfig, RareCardRewardConfig, EpicCardRewardConfig)
};

// The n-th counted advert pays entry n of RewardList (counted from 1).
struct FreeTVOneTimeBoxRewardConfigData {
    std::string Id;
    int RequiredAdCount = 0;
    std::vector<std::unique_ptr<FreeTVBoxRewardContent>> RewardList;
    TESSALY_JSON_FIELDS(Id, RequiredAdCount, RewardList)
};

// An empty RewardList: every round pays one box rolled from the box config of this Id.
struct FreeTVRepeatableBoxRewardConfigData {
    std::string Id;
    int RequiredAdCount = 0;
    int RefreshCooldown = 0;
    std::vector<std::unique_ptr<FreeTVBoxRewardContent>> RewardList;
    TESSALY_JSON_FIELDS(Id, RequiredAdCount, RefreshCooldown, RewardList)
};

struct FreeTVBoxRewardConfigData {
    std::vector<FreeTVRepeatableBoxRewardConfigData> RepeatableBoxRewardConfigList;
    std::vector<FreeTVOneTimeBoxRewardConfigData> OneTimeBoxRewardConfigList;
    TESSALY_JSON_FIELDS(RepeatableBoxRewardConfigList, OneTimeBoxRewardConfigList)
};

struct FreeTVCharacterCardPackRewardConfigData {
    std::string Id;
    int RefreshDuration = 0;
    int RequiredAdCount = 0;
    int RewardAmount = 0;
    TESSALY_JSON_FIELDS(Id, RefreshDuration, RequiredAdCount, RewardAmount)
};

struct FreeTVRewardConfigData {
    FreeTVGemRewardConfigData GemRewardConfig;
    FreeTVGoldRewardConfigData GoldRewardConfig;
    FreeTVCardRewardConfigData CardRewardConfig;
    FreeTVBoxRewardConfigData BoxRewardConfig;
    std::vector<FreeTVCharacterCardPackRewardConfigData> CharacterCardPackRewardConfigList;
    TESSALY_JSON_FIELDS(GemRewardConfig, GoldRewardConfig, CardRewardConfig, BoxRewardConfig,
                        CharacterCardPackRewardConfigList)
};

}  // namespace Tessaly::Swishvale::Data
