#pragma once

namespace Tessaly::Swishvale::Store {

// The store menu's screens, as a caller names the one the open store should scroll to.
enum class StoreProductType : int {
    Gold = 0,
    Gem = 1,
    Box = 2,
    Offer = 3,
    SeasonPass = 4,
    CharacterPack = 5
};

}  // namespace Tessaly::Swishvale::Store
