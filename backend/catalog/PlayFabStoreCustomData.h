#pragma once

#include <string>

#include "platform/json/JsonCodec.h"

// A store's marketing metadata: its type, kept per store id.
namespace Tessaly::Swishvale::Backend {

struct PlayFabStoreCustomData {
    std::string StoreType;
    TESSALY_JSON_FIELDS(StoreType)
};

}  // namespace Tessaly::Swishvale::Backend
