#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/CardConfigData.h"
#include "common/CardRarity.h"
#include "framework/core/KEventHandler.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Application::Managers {

// What a ladder reply hands to its grant: the ladder's new total in the window and the window.
struct FreeTVRewardManagerRewardData {
    int RewardedAmount = 0;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
};

// What a box reply hands to its grant: the backend's count after this advert.
struct FreeTVRewardManagerBoxRewardData {
    std::string Id;
    int Count = 0;
    bool Completed = false;
};

struct GetFreeTVRewardDataSuccessEventArgs : Core::KEventArgs {};
struct GetFreeTVRewardDataFailEventArgs : Core::KEventArgs {};
struct GiveFreeTVRewardFailEventArgs : Core::KEventArgs {};
struct GiveFreeTVBoxRewardDataFailEventArgs : Core::KEventArgs {};
struct GiveFreeTVCharacterCardPackRewardDataFailEventArgs : Core::KEventArgs {};

// Type: the backend code, 0 gem, 1 gold; Amount: paid now.
struct GiveFreeTVCurrencyRewardSuccessEventArgs : Core::KEventArgs {
    GiveFreeTVCurrencyRewardSuccessEventArgs(int type, int amount) : Type(type), Amount(amount) {}
    int Type;
    int Amount;
};

struct GiveFreeTVCardRewardSuccessEventArgs : Core::KEventArgs {
    GiveFreeTVCardRewardSuccessEventArgs(Common::CardRarity rarity, std::vector<Data::CardData> cards)
        : Rarity(rarity), CardRewardList(std::move(cards)) {}
    Common::CardRarity Rarity;
    std::vector<Data::CardData> CardRewardList;
};

// Type: 5 one-time, 6 repeatable; RewardType: the step paid ("GM", "GO", "Card", "Box").
struct GiveFreeTVBoxRewardDataSuccessEventArgs : Core::KEventArgs {
    int Type = 0;
    std::string RewardType;
    std::string Id;
    std::vector<Data::CardData> CardRewardList;
    int RewardedGem = 0;
    int RewardedGold = 0;
};

// Id: the opened pack's configuration id.
struct GiveFreeTVCharacterCardPackRewardDataSuccessEventArgs : Core::KEventArgs {
    explicit GiveFreeTVCharacterCardPackRewardDataSuccessEventArgs(std::string id) : Id(std::move(id)) {}
    std::string Id;
};

}  // namespace Tessaly::Swishvale::Application::Managers
