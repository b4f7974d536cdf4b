#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "common/CardId.h"
#include "framework/data/KJsonEnumName.h"
#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

// Configured rewards (of missions and other features). In JSON each carries "RewardType" by
// name, which picks the class when a list of them is read and is written back on save.
namespace Tessaly::Swishvale::Data {

enum class RewardType : int { VC = 0, Box = 1, PowerupCard = 2, CharacterCard = 3 };
TESSALY_ENUM_NAMES(RewardType, VC, Box, PowerupCard, CharacterCard)

// A configured reward; each implementation answers a fixed kind.
struct IRewardConfig {
    virtual ~IRewardConfig() = default;
    virtual Data::RewardType RewardType() const = 0;
    // The count or amount.
    int Value = 0;
};

// Declares a reward record's fields: its fixed kind by name (written, not read), Value, and
// its own field; further arguments are members of its own.
#define SWISHVALE_REWARD_CONFIG(ClassName, Kind, FieldType, Field, ...)                  \
    struct ClassName : IRewardConfig {                                                   \
        FieldType Field{};                                                               \
        __VA_ARGS__                                                                      \
        Data::RewardType RewardType() const override { return Data::RewardType::Kind; }  \
        template <typename S, typename V>                                                \
        static void JsonFields(S& self, V& visit) {                                      \
            Tessaly::Data::VisitWriteOnly(                                               \
                self, visit, "RewardType",                                               \
                Tessaly::Platform::JsonEnumName<Data::RewardType>{Data::RewardType::Kind}); \
            visit("Value", self.Value);                                                  \
            visit(#Field, self.Field);                                                   \
        }                                                                                \
    };

// GetRewardValue: the amount to grant on day `dayCount` of a run of days. Gems (and any code
// but "GO") give Value unchanged; coins give multiplier × day weight × Value, the weight being 1
// up to `minClamp` days and the day count, at most `clamp`, after that.
SWISHVALE_REWARD_CONFIG(CurrencyRewardConfigData, VC, std::string, VCType,
                        int GetRewardValue(int dayCount, int multiplier, int minClamp, int clamp) const;)
SWISHVALE_REWARD_CONFIG(BoxRewardConfigData, Box, std::string, BoxId)
SWISHVALE_REWARD_CONFIG(PowerupCardRewardConfigData, PowerupCard, Common::CardId, PowerupCardId)
SWISHVALE_REWARD_CONFIG(CharacterCardRewardConfigData, CharacterCard, std::string, CharacterCardId)

#undef SWISHVALE_REWARD_CONFIG

inline int CurrencyRewardConfigData::GetRewardValue(int dayCount, int multiplier, int minClamp,
                                                    int clamp) const {
    if (VCType != "GO") return Value;
    const std::int64_t dayWeight = dayCount <= minClamp ? 1 : std::min(dayCount, clamp);
    // In 64 bits and capped: a long run of days must not wrap into a negative grant.
    const std::int64_t amount = static_cast<std::int64_t>(multiplier) * dayWeight * Value;
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Adds the converter that reads configured rewards by their "RewardType"; an element of no
// known kind is left out.
inline void AddRewardConfigConverter(Tessaly::Data::KJsonSerializerSettings& settings) {
    settings.AddSubTypeConverter<IRewardConfig>("RewardType")
        .Register<CurrencyRewardConfigData>(RewardType::VC)
        .Register<BoxRewardConfigData>(RewardType::Box)
        .Register<PowerupCardRewardConfigData>(RewardType::PowerupCard)
        .Register<CharacterCardRewardConfigData>(RewardType::CharacterCard);
}

}  // namespace Tessaly::Swishvale::Data
