#include "cards/presentation/CardSelectionAvatarLook.h"

#include "characters/presentation/CharacterAvatar.h"
#include "common/CharacterData.h"

namespace Tessaly::Swishvale::Cards {

CardSelectionAvatarLook CardSelectionAvatarLook::Of(const Data::CharacterData& character) {
    // The avatar's own reading of a character: Default, None and Rookie all show Rookie.
    const Characters::CharacterAvatarModel model =
        Characters::CharacterAvatarModel::Of(character, Data::CharacterEmotionType::Idle);
    return {model.CharacterName, model.CharacterPeriod, model.CharacterRarity};
}

}  // namespace Tessaly::Swishvale::Cards
