#pragma once

namespace Tessaly::Swishvale::Common {

// Rarity of a premium ball character; Default for the default characters.
enum class CharacterRarity : int { Default = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

}  // namespace Tessaly::Swishvale::Common
