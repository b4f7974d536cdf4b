#pragma once

#include <optional>
#include <string>

#include "platform/json/JsonCodec.h"

// The ball skins: their configuration and the player's state of each.
namespace Tessaly::Swishvale::Data {

struct BallPurchaseRequirementsConfigData {
    std::string VCType;
    int Amount = 0;
    TESSALY_JSON_FIELDS(VCType, Amount)
};

// One ball skin.
struct BallConfigData {
    std::string Id;
    std::string ProductId;
    // Absent: the ball is free.
    std::optional<Data::BallPurchaseRequirementsConfigData> BallPurchaseRequirementsConfigData;
    TESSALY_JSON_FIELDS(Id, ProductId, BallPurchaseRequirementsConfigData)
};

// The player's state of one ball skin. Only Id and IsPurchased are stored; Config is attached
// from the ball configuration at every load (none for a ball the configuration dropped).
struct BallUserData {
    std::string Id;
    bool IsPurchased = false;
    std::optional<BallConfigData> Config;
    TESSALY_JSON_FIELDS(Id, IsPurchased)
};

}  // namespace Tessaly::Swishvale::Data
