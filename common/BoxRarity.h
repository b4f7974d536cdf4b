#pragma once

namespace Tessaly::Swishvale::Common {

// Rarity of a box configuration.
enum class BoxRarity : int { Common = 0, Rare = 1, Epic = 2, Special = 3, Legendary = 4 };

}  // namespace Tessaly::Swishvale::Common
