/*
 * Gives a card's picture and frame their look from its id and rarity, so that callers need not
 * know how sprites are named.
 */
#include "cards/presentation/DezaZevorCardLook.h"

#include <string>

#include "framework/utilities/KRarityColor.h"
#include "platform/json/EnumNames.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Cards::DezaZevorCardLook {

void SetCard(Platform::Image* card, Platform::Image* frame, Common::CardId cardId,
             Common::CardRarity rarity) {
    using Provider = Infrastructure::Services::SpriteResourceProvider;
    if (card != nullptr) {
        const std::string name(Platform::EnumName(cardId));
        // The sprite is looked up by the id's enum name, so renaming an enum value also changes
        // which art is requested.
        const Provider::Sprite sprite = Provider::GetCardSpriteSmall(name);
        card->SetSprite(sprite ? sprite->name : Provider::CardSpriteSmallName(name));
    }
    if (frame != nullptr) frame->SetColor(Utilities::KRarityColor::GetCardRarityColor(rarity));
}

}  // namespace Tessaly::Swishvale::Cards::DezaZevorCardLook
