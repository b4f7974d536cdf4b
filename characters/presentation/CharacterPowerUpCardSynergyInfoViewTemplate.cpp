/*
 * Lays out the card synergy view in code and connects it to its behaviour. The builder creates the
 * objects, collects their pointers in one reference record, adds the animation player and hands
 * the record to the view at the end. Frame, picture, count and the three state containers all hang
 * under the card object, so a pulse on the card moves them together, while the duration texts
 * belong to the root and stay still. Nothing here decides which container is visible; the view's
 * RefreshContainers does that.
 */
#include <memory>

#include "characters/presentation/CharacterPowerUpCardSynergyInfoView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The card synergy (200 x 330): the small card in its rarity frame with the owned count at its
// corner, the boosted duration under it and the next level's gain beside that; over the card the
// upgradable arrow, the MAX ribbon or the lock. The three synergy clips pulse the card.
namespace Tessaly::Swishvale::Characters {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using View = CharacterPowerUpCardSynergyInfoView;

constexpr Vec2 ROOT{200.0f, 330.0f};
constexpr Vec2 CARD{160.0f, 220.0f};
constexpr float IDLE_LENGTH = 0.0f;
constexpr float PULSE_LENGTH = 0.4f;

// The scale peaks at 40% of 0.4, that is at 0.16, and ends at 1 again. The curve finds its target
// by the name "Card", so that name must match the object made in the builder.
Platform::ClipPtr Pulse(const char* name, float peak) {
    auto clip = std::make_shared<Platform::AnimationClip>(name, PULSE_LENGTH);
    clip->AddFloatCurve(
        "Card", Platform::AnimationCurve({{0.0f, 1.0f}, {PULSE_LENGTH * 0.4f, peak}, {PULSE_LENGTH, 1.0f}}),
        Platform::AnimationClip::UniformScale());
    return clip;
}

void BuildCharacterPowerUpCardSynergyInfoView(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(ROOT);
    View::SceneReferences r;

    // Measured from the centre, the card reaches from 155 down to -65 inside a root of 165 either
    // way, which leaves the lower part free for the texts.
    SceneObject& card =
        Screen::Rect(root, {.name = "Card", .position = {0.0f, 45.0f}, .size = CARD})->Object();
    r.ImgCardFrame = Screen::Box(card, {.name = "ImgCardFrame", .size = CARD, .color = Palette::MIST});
    // At 146 by 206 the picture leaves 7 units of the frame visible on each side. It has to follow
    // the frame, or the frame would cover it.
    r.ImgCard = Screen::Box(
        card, {.name = "ImgCard", .size = {CARD.x - 14.0f, CARD.y - 14.0f}, .color = Palette::NIGHT_LIGHT});
    // The badge is centred at 70, 100 with a radius of 26, so it stands out 16 units beyond the
    // card's right and top edges.
    Platform::Image* badge = Screen::Disc(card, {.name = "ImgCountBadge",
                                                 .position = {CARD.x / 2.0f - 10.0f, CARD.y / 2.0f - 10.0f},
                                                 .radius = 26.0f,
                                                 .color = Palette::NIGHT});
    r.TxtCount =
        Screen::Bordered(badge->Object(), {.name = "TxtCount", .size = {50.0f, 40.0f}, .fontSize = 30.0f});

    SceneObject& upgradable = Screen::Rect(card, {.name = "GoUpgradableContainer",
                                                  .position = {0.0f, -CARD.y / 2.0f + 26.0f},
                                                  .size = {60.0f, 50.0f}})
                                  ->Object();
    // Turned by 45 degrees, the square becomes a diamond about 42 units wide. The shaft covers the
    // middle of its lower half, and together they read as an arrow pointing up.
    Screen::Box(upgradable, {.name = "ImgArrowHead",
                             .position = {0.0f, 8.0f},
                             .size = {30.0f, 30.0f},
                             .color = Palette::GREEN,
                             .rotation = 45.0f});
    Screen::Box(upgradable, {.name = "ImgArrowShaft",
                             .position = {0.0f, -8.0f},
                             .size = {16.0f, 30.0f},
                             .color = Palette::GREEN});
    r.GoUpgradableContainer = &upgradable;

    // The ribbon takes nearly the same place as the arrow. They do not collide because
    // RefreshContainers shows at most one of the two.
    Platform::Image* max = Screen::Box(card, {.name = "GoMaxLevelContainer",
                                              .position = {0.0f, -CARD.y / 2.0f + 24.0f},
                                              .size = {CARD.x, 44.0f},
                                              .color = Palette::COURT_GOLD});
    Screen::Bordered(max->Object(),
                     {.name = "TxtMax", .size = {CARD.x, 44.0f}, .text = "MAX", .fontSize = 34.0f});
    r.GoMaxLevelContainer = &max->Object();

    // Added after the other containers so that the dimming lies above them, including the arrow,
    // which can be shown together with the lock.
    SceneObject& locked = Screen::Rect(card, {.name = "GoLockedContainer", .size = CARD})->Object();
    Screen::Box(locked, {.name = "ImgDim", .size = CARD, .color = Color::FromBytes(0, 0, 0, 150)});
    Screen::Box(
        locked,
        {.name = "ImgShackle", .position = {0.0f, 22.0f}, .size = {44.0f, 40.0f}, .color = Palette::MIST});
    // The hole is 22 wide inside a 44 wide shackle, leaving bars of 11 at both sides and 11 above.
    // The body comes after it and covers the lower ends.
    Screen::Box(locked, {.name = "ImgShackleHole",
                         .position = {0.0f, 17.0f},
                         .size = {22.0f, 28.0f},
                         .color = Color::FromBytes(40, 44, 60)});
    Screen::Box(
        locked,
        {.name = "ImgBody", .position = {0.0f, -12.0f}, .size = {70.0f, 52.0f}, .color = Palette::MIST});
    r.GoLockedContainer = &locked;

    r.TxtValue = Screen::Bordered(
        root,
        {.name = "TxtValue", .position = {-25.0f, -105.0f}, .size = {130.0f, 46.0f}, .fontSize = 36.0f});
    r.TxtNextLevelAmount = Screen::Bordered(root, {.name = "TxtNextLevelAmount",
                                                   .position = {60.0f, -105.0f},
                                                   .size = {90.0f, 40.0f},
                                                   .fontSize = 28.0f,
                                                   .color = Palette::GREEN});
    Screen::Bordered(root, {.name = "LblSeconds",
                            .position = {0.0f, -142.0f},
                            .size = {ROOT.x, 32.0f},
                            .text = "SECONDS",
                            .fontSize = 22.0f,
                            .color = Palette::MIST});

    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState("Idle", std::make_shared<Platform::AnimationClip>("Idle", IDLE_LENGTH));
    // The state names come from the view's constants because its Play skips a name the player does
    // not have. Unlocking gets the strongest pulse, 1.2 against 1.15 and 1.1.
    animator->AddState(View::SYNERGY_UNLOCK, Pulse(View::SYNERGY_UNLOCK, 1.2f));
    animator->AddState(View::SYNERGY_UPGRADE, Pulse(View::SYNERGY_UPGRADE, 1.1f));
    animator->AddState(View::SYNERGY_MAX, Pulse(View::SYNERGY_MAX, 1.15f));
    r.Animator = animator;

    // The record is passed on only when complete, since pointers filled in afterwards would not
    // reach the view.
    root.AddBehaviour<View>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CharacterPowerUpCardSynergyInfoView::TEMPLATE{
    "CharacterPowerUpCardSynergyInfoView", &BuildCharacterPowerUpCardSynergyInfoView};

}  // namespace Tessaly::Swishvale::Characters
