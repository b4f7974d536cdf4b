#include "boxes/presentation/BoxTexts.h"

#include "framework/core/KExtensions.h"

namespace Tessaly::Swishvale::Lobby::BoxTexts {

std::string BoxNameText(const std::string& hex, const std::string& name) {
    // The shipped names already end in "Box" ("Rare Box"): the word is not said twice.
    const std::string upper = Extensions::KExtensions::ToUpperInvariant(name);
    const bool saysBox = upper == "BOX" || upper.ends_with(" BOX");
    return "<color=" + hex + ">" + upper + "</color>" + (saysBox ? "" : " BOX");
}

std::string BoxRarityText(const std::string& hex, const std::string& rarityName) {
    return "<color=" + hex + ">" + Extensions::KExtensions::ToUpperInvariant(rarityName) + "</color>";
}

}  // namespace Tessaly::Swishvale::Lobby::BoxTexts
