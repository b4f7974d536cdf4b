/*
 * Builds the object tree of one flying currency item in code and registers that builder under a
 * name. Build makes the image with its two faces, the path's three points, and then the player,
 * the controller and the item component, each wired to those made before it. The two flip clips
 * carry the events that the controller turns into the item's start and finish.
 */
#include "ui/views/CurrencyAnimationItemTemplate.h"

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Color.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/views/AnimViewController.h"
#include "ui/views/CurrencyAnimationItemUI.h"

namespace Tessaly::UI::Views {
namespace {

using Screen = Controls::ScreenBuilder;

constexpr Platform::Vec2 ITEM_SIZE{80.0f, 80.0f};
constexpr Platform::Color COIN_COLOR{1.0f, 0.78f, 0.15f};
constexpr Platform::Color GEM_COLOR{0.2f, 0.85f, 0.45f};

// One flip clip: it shows its own face, and its events frame the flight.
Platform::ClipPtr FlipClip(const char* state, const char* shown, const char* hidden) {
    auto clip = std::make_shared<Platform::AnimationClip>(state, CurrencyAnimationItemTemplate::CLIP_LENGTH);
    // Both faces are keyed, not just the one shown, because a pooled item may last have flown as
    // the other currency. The coin clip, for example, turns Image/Coin on and Image/Gem off at
    // time 0.
    clip->AddActiveKeys(std::string("Image/") + shown, {{0.0f, true}})
        .AddActiveKeys(std::string("Image/") + hidden, {{0.0f, false}})
        .AddEvent(0.0f, AnimViewController::START_EVENT)
        .AddEvent(CurrencyAnimationItemTemplate::CLIP_LENGTH, AnimViewController::END_EVENT);
    return clip;
}

}  // namespace

void CurrencyAnimationItemTemplate::Register() {
    Platform::ObjectTemplates::Register(NAME, &CurrencyAnimationItemTemplate::Build);
}

void CurrencyAnimationItemTemplate::Build(Platform::SceneObject& root) {
    Platform::RectTransform& rootRect = Platform::RectTransform::Of(root);
    rootRect.SetSizeDelta(ITEM_SIZE);

    // The name is part of the clips' key paths ("Image/Coin", "Image/Gem"), so renaming this child
    // or its faces means changing FlipClip's paths or arguments too.
    Platform::RectTransform* imageRect = Platform::RectTransform::Create(root, "Image");
    imageRect->SetSizeDelta(ITEM_SIZE);
    Platform::SceneObject& image = imageRect->Object();
    Screen::Cover(image, {.name = "Coin", .color = COIN_COLOR, .blocking = false, .sprite = "Coin"});
    Screen::Cover(image, {.name = "Gem", .color = GEM_COLOR, .blocking = false, .sprite = "Gem"})
        ->Object()
        .SetActive(false);
    // The item shows the image again when the clip's start event arrives, so a new item displays
    // nothing before its flight.
    image.SetActive(false);

    // The order of creation is the order of flight: InitPath reads these children by index, so the
    // path runs start, bend, end. A further child here would become a further point of the path.
    Platform::SceneObject* pathParent = root.CreateChild("PathParent");
    Platform::SceneObject* startPos = pathParent->CreateChild("StartPos");
    Platform::SceneObject* curvePos = pathParent->CreateChild("CurvePos");
    Platform::SceneObject* endPos = pathParent->CreateChild("EndPos");

    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    // Zero length and no events, so this state calls neither of the controller's hooks.
    animator->AddState(IDLE_STATE, std::make_shared<Platform::AnimationClip>(IDLE_STATE, 0.0f));
    animator->AddState(CurrencyAnimationItemUI::COINS_MOVEMENT_ANIMATION,
                       FlipClip(CurrencyAnimationItemUI::COINS_MOVEMENT_ANIMATION, "Coin", "Gem"));
    animator->AddState(CurrencyAnimationItemUI::GEMS_MOVEMENT_ANIMATION,
                       FlipClip(CurrencyAnimationItemUI::GEMS_MOVEMENT_ANIMATION, "Gem", "Coin"));
    auto* animViewController = root.AddBehaviour<AnimViewController>();
    // Binds the hooks to this player directly, with no lookup on the object.
    animViewController->SetAnimator(animator);

    auto* item = root.AddBehaviour<CurrencyAnimationItemUI>();
    // The item plays clips on the player and hears of their start and end through the controller,
    // so both must belong to the same pair.
    item->SetSceneReferences(animator, &image, animViewController, pathParent, startPos, curvePos, endPos);
}

}  // namespace Tessaly::UI::Views
