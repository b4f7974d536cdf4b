#pragma once

namespace Tessaly::Swishvale::Common {

// Rarity of a power-up card.
enum class CardRarity : int { Common = 0, Rare = 1, Epic = 2 };

}  // namespace Tessaly::Swishvale::Common
