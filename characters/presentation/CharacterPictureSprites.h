#pragma once

#include <fmt/format.h>

#include <string>

#include "common/CharacterConfigData.h"
#include "common/CharacterPeriod.h"
#include "platform/json/EnumNames.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Platform {
class Image;
}

namespace Tessaly::Swishvale::Characters {

// How the character views put a character sprite on an image: the loaded sprite with its
// tint, or, while its asset group is not loaded, the placeholder of the same name, so the
// picture still reads and says what it stands for. The names are the sprite provider's.
struct CharacterPictureSprites {
    static void Show(Platform::Image* image,
                     const Infrastructure::Services::SpriteResourceProvider::Sprite& sprite,
                     const std::string& name);

    static std::string MediumName(const std::string& characterName, Data::CharacterEmotionType emotion) {
        return fmt::format("Image_{0}_{1}_Medium", characterName, Platform::EnumName(emotion));
    }
    static std::string LargeName(const std::string& characterName, Data::CharacterEmotionType emotion) {
        return fmt::format("Image_{0}_{1}_Large", characterName, Platform::EnumName(emotion));
    }
    static std::string AvatarBackgroundName(Common::CharacterPeriod period) {
        return fmt::format("Image_Character_Avatar_{0}_Bg", Platform::EnumName(period));
    }
};

}  // namespace Tessaly::Swishvale::Characters
