/*
 * Puts a character sprite on an image by name and colour: a loaded sprite supplies both, while
 * without one the requested name is used and the colour is worked out from it.
 */
#include "characters/presentation/CharacterPictureSprites.h"

#include "platform/assets/Sprite.h"
#include "platform/widgets/Image.h"

namespace Tessaly::Swishvale::Characters {

void CharacterPictureSprites::Show(Platform::Image* image,
                                   const Infrastructure::Services::SpriteResourceProvider::Sprite& sprite,
                                   const std::string& name) {
    if (image == nullptr) return;
    const std::string& shown = sprite ? sprite->name : name;
    image->SetSprite(shown);
    image->SetColor(sprite ? sprite->color : Platform::Sprite::ColorFor(shown));
}

}  // namespace Tessaly::Swishvale::Characters
