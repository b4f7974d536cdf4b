/*
 * Builds the object tree of a pack card in code and registers the builder as a template. The
 * builder creates the widgets, collects pointers to them in one record and hands that record to
 * the item component as its last act. Two animation players are kept apart: the one on the root
 * plays the card states, the one on the inner card plays the button's click. The card states are
 * short clips of scale and rotation that end at the card's rest pose, so one can follow another
 * without a reset.
 */
#include <memory>
#include <utility>
#include <vector>

#include "characters/presentation/CharacterCardPackItemUI.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// One pack card: the card itself ("BtnCard": the rarity frame, the large picture, the amount
// strip), and under it the card-count slider with its text and the upgrade mark. The card's
// states animate "BtnCard" only, so the popup's own move and scale of the root stay its own.
namespace Tessaly::Swishvale::Characters {
namespace {

using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::SceneObject;

constexpr Platform::Vec2 CARD_SIZE{240.0f, 320.0f};
constexpr Platform::Color AMOUNT_STRIP = Platform::Color::FromBytes(0, 0, 0, 150);
// Serves as the name of the inner card object and as the path by which the root's clips find it.
// Both uses must agree, or the curves would have no target.
constexpr const char* CARD_PATH = "BtnCard";

// The horizontal scale alone: the turn of a card seen edge-on.
AnimationClip::FloatWriter ScaleX() {
    // The current scale is read on each write so that y and z keep their values while x alone
    // changes.
    return [](SceneObject& o, float v) {
        const Platform::Vec3 s = o.GetTransform().LocalScale();
        o.GetTransform().SetLocalScale({v, s.y, s.z});
    };
}

// A single beat of uniform scale that peaks at 40 percent of its length and ends at 1 again. The
// rare clip, 0.5 seconds long with a peak of 1.1, is largest at 0.2 seconds.
std::shared_ptr<AnimationClip> Pulse(const char* name, float length, float peak) {
    auto clip = std::make_shared<AnimationClip>(name, length);
    clip->AddFloatCurve(CARD_PATH,
                        AnimationCurve::Flat({{0.0f, 1.0f}, {length * 0.4f, peak}, {length, 1.0f}}),
                        AnimationClip::UniformScale());
    return clip;
}

// Adds a state for each name the popup passes to Play, plus the resting state. A new name in the
// item's header needs its state here as well.
void AddCardStates(Platform::AnimationPlayer& animator) {
    // A clip of no length with a single key: it does nothing but put the card's scale at 1.
    auto rest = std::make_shared<AnimationClip>(CharacterCardPackItemUI::IDLE_DEFAULT_STATE, 0.0f);
    rest->AddFloatCurve(CARD_PATH, AnimationCurve::Flat({{0.0f, 1.0f}}), AnimationClip::UniformScale());
    animator.AddState(CharacterCardPackItemUI::IDLE_DEFAULT_STATE, rest);
    animator.AddState(CharacterCardPackItemUI::RARE_ANIMATION,
                      Pulse(CharacterCardPackItemUI::RARE_ANIMATION, 0.5f, 1.1f));
    animator.AddState(CharacterCardPackItemUI::EPIC_ANIMATION,
                      Pulse(CharacterCardPackItemUI::EPIC_ANIMATION, 0.6f, 1.15f));
    auto legendary = Pulse(CharacterCardPackItemUI::LEGENDARY_ANIMATION, 0.8f, 1.2f);
    // The rocking is laid over the same 0.8 second clip as the pulse. Its swings shrink from 6 to
    // 3 degrees and its last key is 0 at the clip's end, so the card stops upright.
    legendary->AddFloatCurve(
        CARD_PATH,
        AnimationCurve::Flat({{0.0f, 0.0f}, {0.2f, -6.0f}, {0.4f, 6.0f}, {0.6f, -3.0f}, {0.8f, 0.0f}}),
        AnimationClip::LocalRotation());
    animator.AddState(CharacterCardPackItemUI::LEGENDARY_ANIMATION, legendary);
    // This clip has no curves and so moves nothing itself. The popup plays it on the cards that
    // were not picked.
    animator.AddState(CharacterCardPackItemUI::IDLE_ANIMATION,
                      std::make_shared<AnimationClip>(CharacterCardPackItemUI::IDLE_ANIMATION, 0.5f, true));
    // The picked card turns once at the centre; its end lets the popup go on.
    auto highlighted =
        std::make_shared<AnimationClip>(CharacterCardPackItemUI::HIGHLIGHTED_FLIP_ANIMATION, 0.4f);
    // The width falls to 0 at 0.2 seconds, where the card is edge-on, and is full again at 0.4.
    // The event sits on that last moment, so a change of the clip's length has to move the event
    // with it.
    highlighted
        ->AddFloatCurve(CARD_PATH, AnimationCurve::Flat({{0.0f, 1.0f}, {0.2f, 0.0f}, {0.4f, 1.0f}}), ScaleX())
        .AddEvent(0.4f, CharacterCardPackItemUI::FLIP_HIGHLIGHT_FINISHED_HOOK);
    animator.AddState(CharacterCardPackItemUI::HIGHLIGHTED_FLIP_ANIMATION, highlighted);
    animator.AddState(CharacterCardPackItemUI::HIGHLIGHTED_CARD_PLACED_ANIMATION,
                      Pulse(CharacterCardPackItemUI::HIGHLIGHTED_CARD_PLACED_ANIMATION, 0.3f, 1.08f));
    // The same turn, shorter and without an event, so the flips of the other cards do not open the
    // detail view again.
    auto flip = std::make_shared<AnimationClip>(CharacterCardPackItemUI::FLIP_ANIMATION, 0.3f);
    flip->AddFloatCurve(CARD_PATH, AnimationCurve::Flat({{0.0f, 1.0f}, {0.15f, 0.0f}, {0.3f, 1.0f}}),
                        ScaleX());
    animator.AddState(CharacterCardPackItemUI::FLIP_ANIMATION, flip);
    animator.AddState(CharacterCardPackItemUI::YOU_GOT_ANIMATION,
                      Pulse(CharacterCardPackItemUI::YOU_GOT_ANIMATION, 0.4f, 1.06f));
}

void BuildCharacterCardPackItem(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(CARD_SIZE);
    CharacterCardPackItemUI::SceneReferences r;
    // The group sits on the root so that one alpha value fades the card, its slider and the
    // upgrade mark together.
    r.CanvasGroup = root.AddBehaviour<Platform::CanvasGroup>();

    SceneObject& card = Screen::Fill(root, CARD_PATH);
    // The frame is the blocking image and carries the Button, so it receives the tap. The picture
    // and the amount strip lie over it and are set not to block, or they would take the tap
    // instead.
    Platform::Image* frame =
        Screen::Cover(card, {.name = "ImgRarityFrame", .color = Palette::CREAM, .blocking = true});
    auto* button = frame->Object().AddBehaviour<Platform::Button>();
    r.ImgRarityFrame = frame;
    r.ImgCharacter = Screen::Cover(
        frame->Object(),
        {.name = "ImgCharacter", .color = Palette::NIGHT_LIGHT, .blocking = false, .inset = 12.0f});
    Platform::RectTransform* strip = Platform::RectTransform::Create(frame->Object(), "AmountStrip");
    // The anchors span the whole bottom edge, so the width in the size delta is added to the
    // parent's: 240 less 24 gives 216, with 12 left free on each side. The offset of 12 lifts the
    // strip by the same margin the picture keeps from the frame.
    strip->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    strip->SetPivot({0.5f, 0.0f});
    strip->SetSizeDelta({-24.0f, 64.0f});
    strip->SetAnchoredPosition({0.0f, 12.0f});
    auto* stripImage = strip->Object().AddBehaviour<Platform::Image>();
    stripImage->SetColor(AMOUNT_STRIP);
    stripImage->SetRaycastTarget(false);
    r.TxtAmount =
        Screen::Bordered(strip->Object(), {.name = "TxtAmount", .size = {200.0f, 60.0f}, .fontSize = 46.0f});

    // The click has a player of its own, so a press does not replace the card state that is
    // playing on the root's player.
    auto* press = card.AddBehaviour<Platform::AnimationPlayer>();
    press->AddState(Screen::BUTTON_IDLE_STATE,
                    std::make_shared<AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    auto click = std::make_shared<AnimationClip>(Tessaly::UI::Controls::KButton::ANIMATION_CLICK, 0.15f);
    click->AddFloatCurve("", AnimationCurve::Flat({{0.0f, 1.0f}, {0.07f, 0.94f}, {0.15f, 1.0f}}),
                         AnimationClip::UniformScale());
    press->AddState(Tessaly::UI::Controls::KButton::ANIMATION_CLICK, click);
    auto* kbutton = card.AddBehaviour<Tessaly::UI::Controls::KButton>();
    kbutton->SetButton(button);
    kbutton->SetAnimator(press);
    r.BtnCard = kbutton;

    // The slider and the upgrade mark hang from the root and not from the inner card. Flips and
    // pulses leave them still, while a move or fade of the root takes them along.
    r.Slider = Screen::ProgressSlider(root, {.name = "Slider",
                                             .position = {0.0f, -200.0f},
                                             .size = {230.0f, 40.0f},
                                             .fillColor = Palette::GREEN});
    r.TxtSliderCardCount = Screen::Bordered(
        r.Slider->Object(), {.name = "TxtSliderCardCount", .size = {220.0f, 44.0f}, .fontSize = 32.0f});
    Platform::Image* upgrade = Screen::Disc(root, {.name = "UpgradeContainer",
                                                   .position = {125.0f, -200.0f},
                                                   .radius = 24.0f,
                                                   .color = Palette::GREEN});
    Screen::Bordered(upgrade->Object(),
                     {.name = "TxtUpgrade", .size = {40.0f, 40.0f}, .text = "^", .fontSize = 34.0f});
    r.GoUpgradeContainer = &upgrade->Object();
    // Hidden from the start; the end of the item's slider run decides whether it shows.
    r.GoUpgradeContainer->SetActive(false);

    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    AddCardStates(*animator);
    r.Animator = animator;
    // Comes last because SetSceneReferences copies the record and adds its hook to the animator at
    // once. A field filled in after this call would not reach the item.
    root.AddBehaviour<CharacterCardPackItemUI>()->SetSceneReferences(r);
}

}  // namespace

void CharacterCardPackItemUI::RegisterTemplate() {
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, &BuildCharacterCardPackItem);
}

}  // namespace Tessaly::Swishvale::Characters
