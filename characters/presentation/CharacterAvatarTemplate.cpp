#include "characters/presentation/CharacterAvatar.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The avatar: the rarity frame, the period background inside it and the portrait on top.
// Every part stretches with the root, so the embedding screen sizes the avatar.
namespace Tessaly::Swishvale::Characters {
namespace {

using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Platform::Vec2 AVATAR_SIZE{300.0f, 330.0f};

void BuildCharacterAvatar(Platform::SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(AVATAR_SIZE);
    Platform::Image* frame =
        Screen::Cover(root, {.name = "ImgFrame", .color = Palette::CREAM, .blocking = false});
    Platform::Image* background = Screen::Cover(
        frame->Object(),
        {.name = "ImgBackground", .color = Palette::NIGHT_LIGHT, .blocking = false, .inset = 12.0f});
    Platform::Image* character =
        Screen::Cover(background->Object(),
                      {.name = "ImgCharacter", .color = Palette::MIST, .blocking = false, .inset = 18.0f});
    root.AddBehaviour<CharacterAvatarView>()->SetSceneReferences(character, background, frame);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CharacterAvatarView::TEMPLATE{"CharacterAvatarView", &BuildCharacterAvatar};

}  // namespace Tessaly::Swishvale::Characters
