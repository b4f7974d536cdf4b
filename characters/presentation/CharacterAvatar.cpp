/*
 * Turns a character into the few values an avatar draws, then paints them onto three images. Of
 * reads the character's id, type and active period, and fetches name and rarity from the character
 * configuration. The view's OnShow takes the finished model and sets the portrait, the period
 * background and the frame's tint. The images are handed over beforehand through
 * SetSceneReferences and are held weakly.
 */
#include "characters/presentation/CharacterAvatar.h"

#include "app/ConfigRepositoryContainer.h"
#include "characters/application/CharacterHelper.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "characters/presentation/CharacterPictureSprites.h"
#include "common/CharacterData.h"
#include "framework/core/KExtensions.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Characters {

using Common::CharacterPeriod;
using Infrastructure::Services::SpriteResourceProvider;

CharacterAvatarModel CharacterAvatarModel::Of(const Data::CharacterData& character,
                                              Data::CharacterEmotionType emotion) {
    CharacterAvatarModel model;
    model.EmotionType = emotion;
    const Data::CharacterConfigDataRepository* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterConfig>();
    const auto* configs = repository != nullptr ? repository->DataCollection() : nullptr;
    // The type picks the list to search, so an id is looked up among characters of its own kind.
    if (character.Type == Data::CharacterType::Premium) {
        // Default and None (not owned yet) are drawn as Rookie.
        model.CharacterPeriod = character.ActivePeriod < CharacterPeriod::Rookie ? CharacterPeriod::Rookie
                                                                                 : character.ActivePeriod;
        // The loop runs to the end, so of two entries with the same id the last one counts.
        // Without a configuration the period set above still stands, and the rarity stays Default.
        if (configs != nullptr)
            for (const auto& config : configs->PremiumCharacterConfigDataList)
                if (config.Id == character.Id) {
                    model.CharacterName = config.Name;
                    model.CharacterRarity = config.Rarity;
                }
        return model;
    }
    if (configs != nullptr)
        for (const auto& config : configs->DefaultCharacterConfigDataList)
            if (config.Id == character.Id) model.CharacterName = config.Name;
    return model;
}

void CharacterAvatarView::SetSceneReferences(Platform::Image* imgCharacter, Platform::Image* imgBackground,
                                             Platform::Image* imgFrame) {
    // Weak references do not keep the images alive: once an image is destroyed, Get() gives null
    // and not a dangling pointer.
    _imgCharacter = Platform::Weak<Platform::Image>(imgCharacter);
    _imgBackground = Platform::Weak<Platform::Image>(imgBackground);
    _imgFrame = Platform::Weak<Platform::Image>(imgFrame);
}

void CharacterAvatarView::OnShow() {
    // Without a model the images keep whatever they showed before.
    if (!_model) return;
    const CharacterAvatarModel& model = *_model;
    CharacterPictureSprites::Show(
        _imgCharacter.Get(),
        SpriteResourceProvider::GetCharacterMedium(model.CharacterName, model.EmotionType),
        CharacterPictureSprites::MediumName(model.CharacterName, model.EmotionType));
    CharacterPictureSprites::Show(
        _imgBackground.Get(),
        SpriteResourceProvider::GetCharacterAvatarPeriodBackgroundSmall(model.CharacterPeriod),
        CharacterPictureSprites::AvatarBackgroundName(model.CharacterPeriod));
    // The frame takes the rarity's red, green and blue; its alpha is the template's.
    if (Platform::Image* frame = _imgFrame.Get())
        Extensions::KExtensions::SetColor(
            *frame, Application::Helpers::CharacterHelper::GetCharacterRarityColorHEX(model.CharacterRarity));
}

}  // namespace Tessaly::Swishvale::Characters
