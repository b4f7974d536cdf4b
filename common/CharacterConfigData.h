#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/CardId.h"
#include "common/CharacterPeriod.h"
#include "common/CharacterRarity.h"
#include "platform/json/JsonEnumName.h"
#include "platform/json/JsonCodec.h"

// The ball characters' configuration records.
namespace Tessaly::Swishvale::Data {

enum class CharacterType : int { Default = 0, Premium = 1 };
TESSALY_ENUM_NAMES(CharacterType, Default, Premium)

// What a character's boost raises on a power-up card.
enum class CharacterPowerUpCardBoostType : int { Duration = 0, Effect = 1 };
TESSALY_ENUM_NAMES(CharacterPowerUpCardBoostType, Duration, Effect)

// Selects a character picture; sprite names carry the member name.
enum class CharacterEmotionType : int {
    Angry = 0,
    Crying = 1,
    EvilLaugh = 2,
    Happy = 3,
    Idle = 4,
    Panicked = 5,
    Sad = 6,
    Scared = 7,
    Sighed = 8
};
TESSALY_ENUM_NAMES(CharacterEmotionType, Angry, Crying, EvilLaugh, Happy, Idle, Panicked, Sad, Scared, Sighed)

// A card that a character boosts while in a period (enumerations by name).
struct CharacterPowerUpCardBoostConfigData {
    Common::CardId PowerUpCardId = Common::CardId::CleanShot;
    CharacterPowerUpCardBoostType Type = CharacterPowerUpCardBoostType::Duration;
    // The boost at each level of the period: element n-1 for period level n.
    std::vector<float> BoostValueList;
    float MaxValue = 0.0f;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        Platform::VisitEnumByName(visit, "PowerUpCardId", self.PowerUpCardId);
        Platform::VisitEnumByName(visit, "Type", self.Type);
        visit("BoostValueList", self.BoostValueList);
        visit("MaxValue", self.MaxValue);
    }
};

// The cost of one level-up.
struct CharacterLevelUpRequirementsConfigData {
    int CardAmount = 0;
    int GoldAmount = 0;
    TESSALY_JSON_FIELDS(CardAmount, GoldAmount)
};

struct CharacterPeriodConfigData {
    // The first boost row of the card; none when the period does not boost it.
    const CharacterPowerUpCardBoostConfigData* GetCharacterPowerUpCardBoostConfigData(Common::CardId cardId) const;
    // The cost of reaching `level` of the period; none below 1 or past the list.
    const CharacterLevelUpRequirementsConfigData* GetCharacterLevelUpRequirementsConfigData(int level) const;

    Common::CharacterPeriod Period = Common::CharacterPeriod::Default;
    int TotalLevelAmount = 0;
    std::vector<CharacterPowerUpCardBoostConfigData> CharacterPowerUpCardBoostConfigDataList;
    // Element n-1 is the cost of reaching level n of the period.
    std::vector<CharacterLevelUpRequirementsConfigData> CharacterLevelUpRequirementsConfigDataList;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        Platform::VisitEnumByName(visit, "Period", self.Period);
        visit("TotalLevelAmount", self.TotalLevelAmount);
        visit("CharacterPowerUpCardBoostConfigDataList", self.CharacterPowerUpCardBoostConfigDataList);
        visit("CharacterLevelUpRequirementsConfigDataList", self.CharacterLevelUpRequirementsConfigDataList);
    }
};

struct CharacterConfigData {
    std::string Id;
    // Store and inventory item id of the character's card.
    std::string CardId;
    std::string Name;
    CharacterType Type = CharacterType::Default;
    int UnlockLevel = 0;
    std::vector<CharacterPeriodConfigData> CharacterPeriodConfigDataList;
    TESSALY_JSON_FIELDS(Id, CardId, Name, Type, UnlockLevel, CharacterPeriodConfigDataList)

    // The first period record of `period` in list order; none when the character lacks it
    // (always none for None and Default).
    const CharacterPeriodConfigData* GetCharacterPeriodConfigData(Common::CharacterPeriod period) const;
};

struct CharacterPurchaseRequirementsConfigData {
    std::string VCType;
    int Amount = 0;
    TESSALY_JSON_FIELDS(VCType, Amount)
};

struct DefaultCharacterConfigData : CharacterConfigData {
    // Absent for a character that costs nothing (always owned).
    std::optional<Data::CharacterPurchaseRequirementsConfigData> CharacterPurchaseRequirementsConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(CharacterConfigData, CharacterPurchaseRequirementsConfigData)
};

struct PremiumCharacterConfigData : CharacterConfigData {
    Common::CharacterRarity Rarity = Common::CharacterRarity::Default;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        CharacterConfigData::JsonFields(self, visit);
        Platform::VisitEnumByName(visit, "Rarity", self.Rarity);
    }
};

}  // namespace Tessaly::Swishvale::Data
