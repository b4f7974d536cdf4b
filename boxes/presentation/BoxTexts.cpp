#include "boxes/presentation/BoxTexts.h"

#include <cctype>

namespace Tessaly::Swishvale::Lobby::BoxTexts {
namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string BoxNameText(const std::string& hex, const std::string& name) {
    // The shipped names already end in "Box" ("Rare Box"): the word is not said twice.
    const std::string upper = Upper(name);
    const bool saysBox = upper == "BOX" || upper.ends_with(" BOX");
    return "<color=" + hex + ">" + upper + "</color>" + (saysBox ? "" : " BOX");
}

std::string BoxRarityText(const std::string& hex, const std::string& rarityName) {
    return "<color=" + hex + ">" + Upper(rarityName) + "</color>";
}

}  // namespace Tessaly::Swishvale::Lobby::BoxTexts
