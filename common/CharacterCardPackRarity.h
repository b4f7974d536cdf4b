#pragma once

namespace Tessaly::Swishvale::Common {

// Rarity of a character card pack; the names enter card-pack sprite names.
enum class CharacterCardPackRarity : int { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Draft = 4 };

}  // namespace Tessaly::Swishvale::Common
