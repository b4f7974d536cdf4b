/*
 * Builds the objects of the large character picture and registers the builder as the view's
 * template. The builder makes the shadow and the body first, then an animation player on the root
 * and another on the body, and last the view itself, which receives pointers to all of them. Both
 * players are filled through the same pulse helper, with the state names taken from the view's own
 * constants so that the two sides agree.
 */
#include <memory>
#include <utility>
#include <vector>

#include "characters/presentation/CharacterPicture.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The large picture: a flat shadow at the feet, and the "Body" holding the character's
// images (a soft outline copy behind the picture). The root's state machine is the menu
// layer, the body's the home layer; the bounces are gentle looping scale pulses, the
// level-up and equip shows one larger pulse each.
namespace Tessaly::Swishvale::Characters {
namespace {

using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using Platform::AnimationClip;
using Platform::AnimationCurve;

constexpr Platform::Vec2 PICTURE_SIZE{520.0f, 620.0f};

std::shared_ptr<AnimationClip> Pulse(const char* name, float length, bool loop, float peak) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->AddFloatCurve("", AnimationCurve::Flat({{0.0f, 1.0f}, {length * 0.4f, peak}, {length, 1.0f}}),
                        AnimationClip::UniformScale());
    return clip;
}

void BuildCharacterPicture(Platform::SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(PICTURE_SIZE);
    Platform::SceneObject& shadow = Screen::Box(root, {.name = "Shadow",
                                                       .position = {0.0f, -280.0f},
                                                       .size = {320.0f, 46.0f},
                                                       .color = Palette::SHADOW})
                                        ->Object();
    Platform::SceneObject& body = Screen::Fill(root, "Body");
    // The outline is made before the picture so that it lies behind it. Its inset is 24 against
    // 32, which leaves a rim of 8 units showing around the picture.
    Platform::Image* outline = Screen::Cover(
        body,
        {.name = "ImgCharacterOutline", .color = Palette::NIGHT_LIGHT, .blocking = false, .inset = 24.0f});
    Platform::Image* picture = Screen::Cover(
        body, {.name = "ImgCharacter", .color = Palette::MIST, .blocking = false, .inset = 32.0f});

    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    // The idle clip has no curves, so it animates nothing and just gives the player a state to
    // rest in.
    animator->AddState(CharacterView::IDLE_STATE,
                       std::make_shared<AnimationClip>(CharacterView::IDLE_STATE, 1.0f, true));
    animator->AddState(CharacterView::CHARACTER_MENU_BOUNCE_STATE,
                       Pulse(CharacterView::CHARACTER_MENU_BOUNCE_STATE, 1.6f, true, 1.04f));
    animator->AddState(CharacterView::LEVEL_UP_STATE,
                       Pulse(CharacterView::LEVEL_UP_STATE, 0.6f, false, 1.15f));
    animator->AddState(CharacterView::EQUIPPED_STATE,
                       Pulse(CharacterView::EQUIPPED_STATE, 0.5f, false, 1.1f));

    auto* home = body.AddBehaviour<Platform::AnimationPlayer>();
    home->AddState(CharacterView::IDLE_STATE,
                   std::make_shared<AnimationClip>(CharacterView::IDLE_STATE, 1.0f, true));
    home->AddState(CharacterView::HOME_MENU_BOUNCE_STATE,
                   Pulse(CharacterView::HOME_MENU_BOUNCE_STATE, 1.2f, true, 1.05f));

    // Comes last because the images, the shadow and both players must exist before their pointers
    // are handed over.
    root.AddBehaviour<CharacterView>()->SetSceneReferences({outline, picture}, &shadow, animator, home);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CharacterView::TEMPLATE{"CharacterView", &BuildCharacterPicture};

}  // namespace Tessaly::Swishvale::Characters
