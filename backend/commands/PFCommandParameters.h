#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "backend/commands/InventoryItemUnlockInformation.h"
#include "framework/data/KJsonEnumName.h"
#include "platform/json/JsonCodec.h"
#include "store/application/data/OfferConfigData.h"

// The parameter records of the cloud-function commands. Each goes out as the JSON object
// "FunctionParameter" with its members' names as keys; enumerations go by their member's
// name ("Box", "Purchased"). Each command names its record as RequestData.
namespace Tessaly::Swishvale::Infrastructure::Backend {

// --- currencies ---

// A currency code ("GO", "GM") and an amount to grant.
struct GrantVirtualCurrencyRewardRequestData {
    std::string VirtualCurrency;
    int Amount = 0;
    TESSALY_JSON_FIELDS(VirtualCurrency, Amount)
};

// A currency code and the local balance the server is to take.
struct UpdateVirtualCurrencyRewardRequestData {
    std::string VirtualCurrency;
    int Amount = 0;
    TESSALY_JSON_FIELDS(VirtualCurrency, Amount)
};

struct GrantVirtualCurrencyRequestData {
    std::vector<GrantVirtualCurrencyRewardRequestData> VirtualCurrencies;
    // The reward outbox's id of the grant, which the backend applies once; empty (and not
    // written) for a grant sent once.
    std::string GrantId;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("VirtualCurrencies", self.VirtualCurrencies);
        if (!std::is_const_v<S> || !self.GrantId.empty()) visit("GrantId", self.GrantId);
    }
};

struct UpdateVirtualCurrencyRequestData {
    std::vector<UpdateVirtualCurrencyRewardRequestData> VirtualCurrencies;
    TESSALY_JSON_FIELDS(VirtualCurrencies)
};

// --- matchmaking ---

// MatchType is "Normal" for the normal mode.
struct MatchmakingRequestData {
    std::string MatchType;
    std::string CourtId;
    TESSALY_JSON_FIELDS(MatchType, CourtId)
};

struct MatchmakingEnterMatchRequestData {
    std::string MatchType;
    std::string CourtId;
    // Entered after a watched advert: the server takes no fee, but still checks the level.
    bool WithAd = false;
    TESSALY_JSON_FIELDS(MatchType, CourtId, WithAd)
};

struct MatchmakingEndMatchRequestData {
    std::string MatchType;
    std::string CourtId;
    // The box the match dropped.
    std::string BoxId;
    // True while the tutorial's box part is not complete.
    bool IsTutorialMatch = false;
    TESSALY_JSON_FIELDS(MatchType, CourtId, BoxId, IsTutorialMatch)
};

// --- boxes ---

// A box in the player's inventory, by its instance id.
struct InventoryItemRequestData {
    std::string ItemInstanceId;
    Backend::InventoryItemType InventoryItemType = Backend::InventoryItemType::Box;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("ItemInstanceId", self.ItemInstanceId);
        Tessaly::Data::VisitEnumByName(visit, "InventoryItemType", self.InventoryItemType);
    }
};

// The box a match dropped while every slot was full, by its box id, and that match's court.
struct SlotFullBoxOpenRequestData {
    std::string ItemId;
    Backend::InventoryItemType InventoryItemType = Backend::InventoryItemType::Box;
    std::string CourtId;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("ItemId", self.ItemId);
        Tessaly::Data::VisitEnumByName(visit, "InventoryItemType", self.InventoryItemType);
        visit("CourtId", self.CourtId);
    }
};

// --- characters ---

struct CharacterRequestData {
    std::string CharacterId;
    TESSALY_JSON_FIELDS(CharacterId)
};

struct CharacterIncreaseCardRequestData {
    std::string CharacterId;
    // Cards to add.
    int CardCount = 0;
    TESSALY_JSON_FIELDS(CharacterId, CardCount)
};

struct CharacterCardPackRequestData {
    std::string CharacterCardPackId;
    TESSALY_JSON_FIELDS(CharacterCardPackId)
};

struct EquippedCharacterRequestData {
    std::string EquippedCharacterId;
    TESSALY_JSON_FIELDS(EquippedCharacterId)
};

// --- season pass ---

// The premium reward of the tier when IsPremium, else its free one.
struct SeasonPassClaimTierRewardRequestData {
    int TierId = 0;
    bool IsPremium = false;
    TESSALY_JSON_FIELDS(TierId, IsPremium)
};

struct SeasonPassXpRequestData {
    int Xp = 0;
    TESSALY_JSON_FIELDS(Xp)
};

// --- Free TV ---

// Type: 0 gem, 1 gold, 2 common card, 3 rare card, 4 epic card (a plain number, not the
// Free TV reward type of the feature). Reward: the entry of that kind's configured reward
// order at the step claimed.
struct FreeTVRewardRequestData {
    int Type = 0;
    int Reward = 0;
    TESSALY_JSON_FIELDS(Type, Reward)
};

// Type: the list the box reward is in; the game sends "Repeatable".
struct FreeTVBoxRewardRequestData {
    std::string Id;
    std::string Type;
    TESSALY_JSON_FIELDS(Id, Type)
};

struct FreeTVCharacterCardPackRewardRequestData {
    std::string PackId;
    TESSALY_JSON_FIELDS(PackId)
};

// --- offers ---

struct OfferStateRequestData {
    std::string OfferId;
    Data::OfferState OfferState = Data::OfferState::Waiting;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("OfferId", self.OfferId);
        Tessaly::Data::VisitEnumByName(visit, "OfferState", self.OfferState);
    }
};

// --- Blacktop and leaderboards ---

struct BlacktopCourtRequestData {
    std::string CourtId;
    TESSALY_JSON_FIELDS(CourtId)
};

struct BlacktopEndMatchRequestData {
    std::string CourtId;
    std::string BoxId;
    // Sent after a won match only.
    bool HasWon = true;
    TESSALY_JSON_FIELDS(CourtId, BoxId, HasWon)
};

// MatchType "Normal" or "Blacktop"; StatName the statistic of the court's leaderboard.
struct MatchEndLeaderboardRequestData {
    std::string MatchType;
    std::string StatName;
    std::string CourtId;
    TESSALY_JSON_FIELDS(MatchType, StatName, CourtId)
};

// --- cards and DezaZevor ---

// The summed card counts of the selected burn items of each rarity.
struct CardBurnRequestData {
    int CommonCardCount = 0;
    int RareCardCount = 0;
    int EpicCardCount = 0;
    TESSALY_JSON_FIELDS(CommonCardCount, RareCardCount, EpicCardCount)
};

// The rounds of the running game that drew a foul card.
struct DezaZevorContinueRequestData {
    int FoulCardCount = 0;
    TESSALY_JSON_FIELDS(FoulCardCount)
};

// --- profiles ---

struct PlayerProfileRequestData {
    std::string Name;
    // The avatar id.
    std::string ProfileImage;
    std::string BallId;
    int Level = 0;
    int Xp = 0;
    TESSALY_JSON_FIELDS(Name, ProfileImage, BallId, Level, Xp)
};

// Backend player ids of computer opponents.
struct AIPlayerProfileRequestData {
    std::vector<std::string> PlayFabIds;
    TESSALY_JSON_FIELDS(PlayFabIds)
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
