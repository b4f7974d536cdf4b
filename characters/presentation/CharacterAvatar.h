#pragma once

#include <string>

#include "common/CharacterConfigData.h"
#include "common/CharacterPeriod.h"
#include "common/CharacterRarity.h"
#include "framework/core/KController.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class Image;
}

namespace Tessaly::Swishvale::Data {
struct CharacterData;
}

namespace Tessaly::Swishvale::Characters {

// What an avatar draws: the configuration's name, the period background, the rarity frame
// and the emotion. A default character is drawn with period and rarity Default.
class CharacterAvatarModel : public Tessaly::Mvc::KModel {
public:
    std::string CharacterName;
    Common::CharacterPeriod CharacterPeriod = Common::CharacterPeriod::Default;
    Common::CharacterRarity CharacterRarity = Common::CharacterRarity::Default;
    Data::CharacterEmotionType EmotionType = Data::CharacterEmotionType::Idle;

    // The model of a player's or opponent's character as the match end and the card
    // selection draw it: a default character with period and rarity Default, a premium one
    // with its active period (at least Rookie) and its configured rarity. The name stays
    // empty while the configuration holds none for the character.
    static CharacterAvatarModel Of(const Data::CharacterData& character, Data::CharacterEmotionType emotion);
};

// A medium portrait on its period background inside a frame tinted by rarity.
class CharacterAvatarView : public Tessaly::Mvc::KView<CharacterAvatarModel> {
public:
    // "CharacterAvatarView": a 300 x 330 rect whose parts stretch with it, so an embedding
    // screen sizes the avatar by sizing the root.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;

    void SetSceneReferences(Platform::Image* imgCharacter, Platform::Image* imgBackground,
                            Platform::Image* imgFrame);

    Platform::Image* ImgCharacter() const { return _imgCharacter.Get(); }
    Platform::Image* ImgBackground() const { return _imgBackground.Get(); }
    Platform::Image* ImgFrame() const { return _imgFrame.Get(); }

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    Platform::Weak<Platform::Image> _imgCharacter;
    Platform::Weak<Platform::Image> _imgBackground;
    Platform::Weak<Platform::Image> _imgFrame;
};

// The avatar's controller: the embedding screen fills the model, shows, hides and finally
// de-initialises it. It listens to nothing.
class CharacterAvatarController
    : public Tessaly::Mvc::KController<CharacterAvatarModel, CharacterAvatarView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Characters
