#pragma once

#include <string>

// The "<color=#hex>TEXT</color>" pieces of a box's name and rarity, as the box popups and the
// match end's box panels write them.
namespace Tessaly::Swishvale::Lobby::BoxTexts {

// The name upper-cased, with " BOX" after it unless it ends in the word already.
std::string BoxNameText(const std::string& hex, const std::string& name);
std::string BoxRarityText(const std::string& hex, const std::string& rarityName);

}  // namespace Tessaly::Swishvale::Lobby::BoxTexts
