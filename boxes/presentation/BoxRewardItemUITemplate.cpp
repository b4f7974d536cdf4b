/*
 * Builds the object tree of one reward card and registers that builder under a name, so the box
 * popup can make copies for its single view and its final grid. The builder creates the visible
 * parts first, then the animation states, and adds the BoxRewardItemUI behaviour last, because it
 * is handed pointers to everything made before it. Colours and sizes set here are only starting
 * values; picture, tint and amount come later from the item's data. The state names are the
 * constants of BoxRewardItemUI, so the clips and the code that plays them share one spelling.
 */
#include <memory>
#include <string>
#include <vector>

#include "boxes/presentation/BoxRewardItemUI.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The reward card: a rarity glow behind a frame, the card picture inside it, the amount on
// a dark strip along its foot and the rarity line above it. Every part stretches with the
// item's rect, so the final view's grid cells size the cards.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using Platform::AnimationClip;
using Platform::AnimationCurve;

constexpr Platform::Vec2 ITEM_SIZE{220.0f, 290.0f};
// The frame of coins, gems and cards without a configured rarity.
constexpr Platform::Color DEFAULT_FRAME = Platform::Color::FromBytes(214, 222, 240);
// Black at alpha 150 of 255, about 59 percent, so the picture still shows through behind the
// amount.
constexpr Platform::Color AMOUNT_STRIP = Platform::Color::FromBytes(0, 0, 0, 150);

// A smooth curve through (time, value) keys.
void BuildBoxRewardItem(Platform::SceneObject& root) {
    Platform::RectTransform& rootRect = Platform::RectTransform::Of(root);
    rootRect.SetSizeDelta(ITEM_SIZE);
    // The single view lets the card keep its own size; the grid switches this off.
    auto* fitter = root.AddBehaviour<Platform::ContentSizeFitter>();
    fitter->SetHorizontalFit(Platform::ContentSizeFitter::FitMode::Unconstrained);
    fitter->SetVerticalFit(Platform::ContentSizeFitter::FitMode::Unconstrained);

    // The negative inset lets the glow reach 18 units past the card on each side, which is the
    // part that stays visible around the frame.
    Platform::Image* glow = Screen::Cover(
        root, {.name = "ImgCardRarityGlow", .color = Palette::CREAM, .blocking = false, .inset = -18.0f});
    // Starts off because common cards and currencies have no rarity show.
    glow->Object().SetActive(false);
    Platform::Image* frame =
        Screen::Cover(root, {.name = "ImgCardFrame", .color = DEFAULT_FRAME, .blocking = false});
    Platform::Image* card =
        Screen::Cover(frame->Object(),
                      {.name = "ImgCard", .color = Palette::NIGHT_LIGHT, .blocking = false, .inset = 12.0f});

    // Pinned to the frame's bottom edge and stretched with its width. The 24 taken off the width
    // leaves 12 on each side, matching the picture's inset: a 220 wide card gets a 196 wide strip.
    Platform::RectTransform* strip = Platform::RectTransform::Create(frame->Object(), "AmountStrip");
    strip->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    strip->SetPivot({0.5f, 0.0f});
    strip->SetSizeDelta({-24.0f, 70.0f});
    strip->SetAnchoredPosition({0.0f, 12.0f});
    auto* stripImage = strip->Object().AddBehaviour<Platform::Image>();
    stripImage->SetColor(AMOUNT_STRIP);
    stripImage->SetRaycastTarget(false);
    auto* amount =
        Screen::Bordered(strip->Object(), {.name = "TxtAmount", .size = {190.0f, 66.0f}, .fontSize = 50.0f});

    Platform::SceneObject& rarityContainer = Screen::Rect(root, {.name = "TxtRarityContainer",
                                                                 .position = {0.0f, 56.0f},
                                                                 .size = {260.0f, 56.0f},
                                                                 .anchor = {0.5f, 1.0f}})
                                                 ->Object();
    Platform::Text* rarity = Screen::Label(rarityContainer, {.name = "TxtRarity", .fontSize = 46.0f});
    // RarityText puts a colour tag in its string, which needs rich text to act as a colour.
    rarity->SetRichText(true);
    rarityContainer.SetActive(false);

    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(BoxRewardItemUI::IDLE_STATE,
                       std::make_shared<AnimationClip>(BoxRewardItemUI::IDLE_STATE, 0.0f));
    auto rare = std::make_shared<AnimationClip>(BoxRewardItemUI::RARE_ANIMATION, 0.5f);
    // The last key falls on the clip's end and returns the scale to 1, so the card is left at its
    // normal size.
    rare->AddFloatCurve("", AnimationCurve::Flat({{0.0f, 1.0f}, {0.2f, 1.12f}, {0.5f, 1.0f}}),
                        AnimationClip::UniformScale());
    animator->AddState(BoxRewardItemUI::RARE_ANIMATION, rare);
    auto epic = std::make_shared<AnimationClip>(BoxRewardItemUI::EPIC_ANIMATION, 0.7f);
    epic->AddFloatCurve("", AnimationCurve::Flat({{0.0f, 1.0f}, {0.2f, 1.2f}, {0.45f, 0.96f}, {0.7f, 1.0f}}),
                        AnimationClip::UniformScale())
        .AddFloatCurve(
            "",
            AnimationCurve::Flat({{0.0f, 0.0f}, {0.15f, -6.0f}, {0.3f, 6.0f}, {0.45f, -3.0f}, {0.7f, 0.0f}}),
            AnimationClip::LocalRotation());
    animator->AddState(BoxRewardItemUI::EPIC_ANIMATION, epic);

    // Card and frame are both Image pointers, so swapping them would still compile; keep the order
    // of the parameters.
    root.AddBehaviour<BoxRewardItemUI>()->SetSceneReferences(card, frame, amount, animator, rarity,
                                                             &rarityContainer, glow);
}

}  // namespace

void BoxRewardItemUI::RegisterTemplate() {
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, &BuildBoxRewardItem);
}

}  // namespace Tessaly::Swishvale::Lobby
