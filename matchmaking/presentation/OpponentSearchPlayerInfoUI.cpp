/*
 * Writes one player's values into the panel's widgets. Name, level, streak and rates go straight
 * to their texts, while the character card first looks up a configuration that supplies the name
 * and, for a premium character, the rarity. Those two then decide the picture and the shared tint
 * of frame and name. Widget references may be null and are then skipped, so a layout can leave
 * parts out.
 */
#include "matchmaking/presentation/OpponentSearchPlayerInfoUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "common/CharacterData.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/core/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Common::CharacterPeriod;
using Common::CharacterRarity;
using Provider = Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "OpponentSearchPlayerInfoUI";

// The character's configuration: the premium one for a premium character, else the default
// one. The character manager only hands this on from the character config.
const Data::CharacterConfigData* FindConfig(const Data::CharacterData& character, CharacterRarity& rarity) {
    // `rarity` is written only when a premium configuration matches, so the caller must give it a
    // starting value. A null result means either that there is no character configuration at all
    // or that no entry has this Id.
    const auto* characters = App::NeedData<App::ConfigRepositorySlot::CharacterConfig>(OWNER, "SetCharacter");
    if (characters == nullptr) return nullptr;
    if (character.Type == Data::CharacterType::Premium) {
        for (const auto& config : characters->PremiumCharacterConfigDataList)
            if (config.Id == character.Id) {
                rarity = config.Rarity;
                // Points into the repository's own list, so use it at once and do not keep it
                // beyond a change to that list.
                return &config;
            }
    }
    // A premium character whose Id is not in the premium list also ends up here; a match then
    // leaves `rarity` as the caller set it.
    for (const auto& config : characters->DefaultCharacterConfigDataList)
        if (config.Id == character.Id) return &config;
    return nullptr;
}

// The characters' rarity colours; Default has its own grey, unknown rarities are white.
std::string RarityHex(CharacterRarity rarity) {
    if (rarity == CharacterRarity::Default) return "#D8D8D8";
    const std::string hex = Utilities::KRarityColor::GetCharacterAvatarFrameHex(rarity);
    return hex.empty() ? std::string("#FFFFFF") : hex;
}

// Shows the sprite, or its placeholder under the same name while the art is not loaded.
void ShowSprite(Platform::Image* image, const Provider::Sprite& sprite, const std::string& name) {
    if (image == nullptr) return;
    // The image is set by name in both cases; a loaded sprite contributes only its own name.
    image->SetSprite(sprite ? sprite->name : name);
}

std::string ToUpperInvariant(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        // Only ASCII letters change: 'a' (97) becomes 'A' (65). Other bytes pass through, so the
        // parts of a multi-byte UTF-8 letter are not damaged. Taking the character as unsigned
        // keeps such bytes from turning negative in the comparison.
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : static_cast<char>(c);
    });
    return text;
}

void Write(Components::UI::BorderedTextUIComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

std::string OpponentSearchPlayerInfoUI::FormatPoints(float percentage) {
    // lround does not depend on the current rounding mode: 12.5 gives "13%", where rounding halves
    // to even would give "12%".
    return std::to_string(std::lround(static_cast<double>(percentage))) + "%";
}

void OpponentSearchPlayerInfoUI::SetName(const std::string& avatarName) {
    Write(_references.TxtName, avatarName);
}

void OpponentSearchPlayerInfoUI::SetLevel(int level) {
    Write(_references.TxtLevel, std::to_string(level));
}

void OpponentSearchPlayerInfoUI::SetWinStreak(int winStreak) {
    Write(_references.TxtWinStreak, std::to_string(winStreak));
}

void OpponentSearchPlayerInfoUI::SetPoints(float pts1, float pts2, float pts3) {
    if (_references.TxtPoints1 != nullptr) _references.TxtPoints1->SetText(FormatPoints(pts1));
    if (_references.TxtPoints2 != nullptr) _references.TxtPoints2->SetText(FormatPoints(pts2));
    if (_references.TxtPoints3 != nullptr) _references.TxtPoints3->SetText(FormatPoints(pts3));
}

void OpponentSearchPlayerInfoUI::SetCharacter(const Data::CharacterData* characterData) {
    // Leaves before any widget is touched, so the card keeps whatever it showed before.
    if (characterData == nullptr) {
        Platform::Log::Warning("[{0}] - SetCharacter: no character to show", OWNER);
        return;
    }
    // This starting value survives when no premium configuration is found, and the card then gets
    // the Default grey.
    CharacterRarity rarity = CharacterRarity::Default;
    const Data::CharacterConfigData* config = FindConfig(*characterData, rarity);
    if (config == nullptr)
        Platform::Log::Warning("[{0}] - SetCharacter: no configuration for character \"{1}\"", OWNER,
                               characterData->Id);
    // A missing configuration does not stop the card: background and tint are still set, and the
    // name is left empty.
    const std::string name = config != nullptr ? config->Name : std::string();

    // A premium character shows at least its Rookie card; a default one the Default card.
    CharacterPeriod period = CharacterPeriod::Default;
    // std::max relies on the order of the CharacterPeriod values: one below Rookie is raised to
    // Rookie, a later one is kept.
    if (characterData->Type == Data::CharacterType::Premium)
        period = std::max(characterData->ActivePeriod, CharacterPeriod::Rookie);
    else
        rarity = CharacterRarity::Default;

    // The placeholder name is built from the same name and emotion as the lookup: for a
    // configuration named "Ace" it is "Image_Ace_Angry_Large".
    ShowSprite(
        _references.ImgCharacter, Provider::GetCharacterLarge(name, Data::CharacterEmotionType::Angry),
        fmt::format("Image_{0}_{1}_Large", name, Platform::EnumName(Data::CharacterEmotionType::Angry)));
    ShowSprite(_references.ImgCharacterBg, Provider::GetCharacterItemBg(period),
               fmt::format("Image_Character_Card_{0}", Platform::EnumName(period)));

    const std::string hex = RarityHex(rarity);
    if (_references.ImgCharacterFrame != nullptr)
        Extensions::KExtensions::SetColor(*_references.ImgCharacterFrame, hex);
    if (_references.TxtCharacterName != nullptr) {
        Extensions::KExtensions::SetColor(*_references.TxtCharacterName, hex);
        // Upper case is applied only to the displayed text; the picture lookup above needs the
        // configuration's own spelling.
        _references.TxtCharacterName->SetText(ToUpperInvariant(name));
    }
}

}  // namespace Tessaly::Swishvale::Matchmaking
