#pragma once

#include <optional>
#include <string>

#include "platform/json/JsonCodec.h"

// Title data "CardBurnConfig_v2": when card burning opens, what burning one copy costs and
// what it gives, by card rarity. Read by the card-burn manager straight from the store.
namespace Tessaly::Swishvale::Backend {

// Amounts by card rarity. The client does not read VCType: prices are coins, rewards gems.
struct PlayFabCardBurnConfig {
    std::string VCType;
    int Common = 0;
    int Rare = 0;
    int Epic = 0;
    TESSALY_JSON_FIELDS(VCType, Common, Rare, Epic)
};

struct PlayFabCardBurnConfigData {
    int UnlockLevel = 0;
    // Absent (not zero amounts) when the value leaves the member out, so a reader can tell
    // "free" from "not configured".
    std::optional<PlayFabCardBurnConfig> PriceConfig;
    std::optional<PlayFabCardBurnConfig> RewardConfig;
    TESSALY_JSON_FIELDS(UnlockLevel, PriceConfig, RewardConfig)
};

}  // namespace Tessaly::Swishvale::Backend
