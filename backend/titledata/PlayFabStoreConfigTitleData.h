#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"

// Title data "StoreConfig": store items left out when the valuable tag is decided.
namespace Tessaly::Swishvale::Backend {

struct PlayFabStoreConfigTitleData {
    std::vector<std::string> ExcludedItemListForValuableTag;
    TESSALY_JSON_FIELDS(ExcludedItemListForValuableTag)
};

}  // namespace Tessaly::Swishvale::Backend
