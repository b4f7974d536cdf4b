#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonCodec.h"

// The JSON texts the server writes into a box item's custom data.
namespace Tessaly::Swishvale::Data {

// Custom data "ItemInformation"; box items carry ItemType "Box".
struct PlayFabInventoryItemInformation {
    std::string ItemType;
    TESSALY_JSON_FIELDS(ItemType)
};

// Custom data "UnlockInformation" of a timed box whose unlock was started. State is kept as
// the server's text ("InProgress", "Unlocked"...); the dates are milliseconds since
// 1970-01-01T00:00:00 UTC.
struct PlayFabInventoryItemUnlockInformation {
    std::string State;
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;
    TESSALY_JSON_FIELDS(State, StartDate, EndDate)
};

}  // namespace Tessaly::Swishvale::Data
