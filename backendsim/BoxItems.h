#pragma once

#include "backendsim/BackendStore.h"

namespace Tessaly::BackendSim {

// How a box lies in a player's inventory: the custom data the client reads to tell a box and
// its kind, and the title data that configures the boxes.
struct BoxItems {
    BoxItems() = delete;

    static constexpr const char* BOX_CONFIG = "BoxConfig_v4";
    static constexpr const char* ITEM_INFORMATION = "ItemInformation";
    static constexpr const char* BOX_ITEM_INFORMATION = R"({"ItemType":"Box"})";
    static constexpr const char* BOX_TYPE = "BoxType";
    static constexpr const char* TIMED = "Timed";

    // A box ("ItemInformation" {"ItemType":"Box"}) whose "BoxType" is "Timed".
    static bool IsTimedBox(const OwnedItem& item);
};

}  // namespace Tessaly::BackendSim
