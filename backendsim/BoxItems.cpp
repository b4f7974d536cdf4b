#include "backendsim/BoxItems.h"

#include <nlohmann/json.hpp>

namespace Tessaly::BackendSim {

bool BoxItems::IsTimedBox(const OwnedItem& item) {
    auto information = item.CustomData.find(ITEM_INFORMATION);
    auto type = item.CustomData.find(BOX_TYPE);
    if (information == item.CustomData.end() || type == item.CustomData.end() || type->second != TIMED)
        return false;
    const nlohmann::json parsed = nlohmann::json::parse(information->second, nullptr, false);
    return parsed.is_object() && parsed.value("ItemType", nlohmann::json()) == "Box";
}

}  // namespace Tessaly::BackendSim
