#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/BallPoint.h"
#include "common/CardId.h"
#include "common/CardRarity.h"
#include "common/CharacterPeriod.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

// The power-up cards' configuration: one class per card, chosen by the card id.
namespace Tessaly::Swishvale::Data {

enum class CardType : int { Attack = 0, Defense = 1 };
TESSALY_ENUM_NAMES(CardType, Attack, Defense)

// DurationBased acts for its duration, AllTime for the rest of the match, Instant once.
enum class CardDurationType : int { DurationBased = 0, AllTime = 1, Instant = 2 };
TESSALY_ENUM_NAMES(CardDurationType, DurationBased, AllTime, Instant)

// A character whose boosts name a card, with the first period that does.
struct CardCharacterSynergyConfigData {
    std::string CharacterId;
    Common::CharacterPeriod CharacterPeriod = Common::CharacterPeriod::Default;
    TESSALY_JSON_FIELDS(CharacterId, CharacterPeriod)
};

struct CardConfigData {
    virtual ~CardConfigData() = default;

    Common::CardId Id = Common::CardId::CleanShot;
    CardType Type = CardType::Attack;
    Common::CardRarity Rarity = Common::CardRarity::Common;
    // Seconds, before the character boost is added.
    float Duration = 0.0f;
    int UnlockLevel = 0;
    CardDurationType DurationType = CardDurationType::DurationBased;
    std::string Description;
    float ShotEffectToAI = 0.0f;
    // Rebuilt from the character config at every load; never read from or written to JSON.
    std::vector<CardCharacterSynergyConfigData> CardCharacterSynergyConfigDataList;

    // A new config with Id, Type, Rarity and Duration (and a card's own value) copied: the
    // backend's values a tuned card is reset to.
    virtual std::unique_ptr<CardConfigData> Copy() const {
        auto copy = std::make_unique<CardConfigData>();
        CopyBaseInto(*copy);
        return copy;
    }

    TESSALY_JSON_FIELDS(Id, Type, Rarity, Duration, UnlockLevel, DurationType, Description, ShotEffectToAI)

protected:
    void CopyBaseInto(CardConfigData& copy) const {
        copy.Id = Id;
        copy.Type = Type;
        copy.Rarity = Rarity;
        copy.Duration = Duration;
    }
};

// A card config class with one value of its own.
#define SWISHVALE_CARD_CONFIG(ClassName, FieldType, Field, Initial) \
    struct ClassName : CardConfigData {                             \
        FieldType Field = Initial;                                  \
        std::unique_ptr<CardConfigData> Copy() const override {     \
            auto copy = std::make_unique<ClassName>();              \
            CopyBaseInto(*copy);                                    \
            copy->Field = Field;                                    \
            return copy;                                            \
        }                                                           \
        TESSALY_JSON_FIELDS_WITH_BASE(CardConfigData, Field)        \
    };

SWISHVALE_CARD_CONFIG(CleanShotCardConfigData, int, IncreaseValue, 0)
SWISHVALE_CARD_CONFIG(SlowMoCardConfigData, float, ExtraSpawnDuration, 0.0f)
SWISHVALE_CARD_CONFIG(Multiplier2xCardConfigData, int, ExtraMultiplierValue, 0)
SWISHVALE_CARD_CONFIG(PistonsCardConfigData, float, ExtraSpawnDuration, 0.0f)
SWISHVALE_CARD_CONFIG(GravityCardConfigData, float, ExtraGravityScaleYValue, 0.0f)
SWISHVALE_CARD_CONFIG(Locked3PtsCardConfigData, Common::BallPoint, BallScoreValue,
                      Common::BallPoint::ThreePts)
SWISHVALE_CARD_CONFIG(ClutchPlus10CardConfigData, float, Value, 0.0f)
SWISHVALE_CARD_CONFIG(FreeZoneCardConfigData, Common::BallPoint, BallScoreValue, Common::BallPoint::ThreePts)
SWISHVALE_CARD_CONFIG(DrDietCardConfigData, float, RimScale, 0.0f)
SWISHVALE_CARD_CONFIG(XLargeCardConfigData, float, RimScale, 0.0f)

#undef SWISHVALE_CARD_CONFIG

// These two add nothing and keep the base copy.
struct BlindTestCardConfigData : CardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(CardConfigData)
};
struct MagnetCardConfigData : CardConfigData {
    TESSALY_JSON_FIELDS_WITH_BASE(CardConfigData)
};

// One stack of owned copies of a card (also the element of decks and card rewards).
struct CardData {
    Common::CardId CardId = Common::CardId::CleanShot;
    int Count = 0;
    TESSALY_JSON_FIELDS(CardId, Count)
};

}  // namespace Tessaly::Swishvale::Data
