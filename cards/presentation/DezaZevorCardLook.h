#pragma once

#include "common/CardId.h"
#include "common/CardRarity.h"

namespace Tessaly::Platform {
class Image;
}

namespace Tessaly::Swishvale::Cards::DezaZevorCardLook {

// The card's small sprite on `card` (its placeholder name while the art is not loaded) and the
// rarity's colour on `frame`; either may be nullptr.
void SetCard(Platform::Image* card, Platform::Image* frame, Common::CardId cardId, Common::CardRarity rarity);

}  // namespace Tessaly::Swishvale::Cards::DezaZevorCardLook
