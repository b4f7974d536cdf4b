/*
 * Builds the objects of the popup and of its items in code and hands pointers to them to the
 * behaviours that drive them. Building the popup also registers the two item templates under the
 * names it receives, so that items can be created from them later. Both items come from one
 * function template and differ in class, title and colour. The helpers add children and animations
 * and fill in a shared set of references; the item or popup behaviour is added last, when that set
 * is complete.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "passes/presentation/DailyPassPopup.h"
#include "passes/presentation/DailyPassPopupAnimView.h"
#include "passes/presentation/DailyPassPopupItem.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"
#include "ui/views/AnimViewController.h"

// The daily pass popup's layout: a centred panel with the title along its top and the hide
// button in its corner, the items stacked in the middle (World Tour blue, Casino Royale red)
// and the claim button along its foot, where tap-to-continue takes its place after the claim.
// An item: the pass's name and what the match brought on the left, the bar with the current
// value under its left end and the required-value badge at its right end, and the gems and
// coins of a claim on the right. It pops in when created; its sparks twinkle round the badge
// after a level-up, and its gem and coin pulse, one after the other, when the claim is made.
namespace Tessaly::Swishvale::Passes {
namespace {

using Components::UI::BorderedTextUIComponent;
using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 PANEL_SIZE{1260.0f, 860.0f};
constexpr Vec2 ITEM_SIZE{1160.0f, 230.0f};
constexpr float ITEM_SPACING = 24.0f;
constexpr Vec2 SLIDER_POSITION{-20.0f, 10.0f};
constexpr Vec2 SLIDER_SIZE{500.0f, 40.0f};
// The badge's centre lies 20 past the bar's right end: the bar ends at -20 + 250 = 230, so the
// badge sits at 250, level with the bar.
constexpr Vec2 BADGE_POSITION{SLIDER_POSITION.x + SLIDER_SIZE.x / 2.0f + 20.0f, SLIDER_POSITION.y};

constexpr Color WORLD_TOUR = Color::FromBytes(38, 96, 196);
constexpr Color CASINO_ROYALE = Color::FromBytes(170, 34, 56);
constexpr Color GEM = Color::FromBytes(64, 214, 255);
constexpr Color COIN = Color::FromBytes(255, 201, 40);
constexpr Color SPARK = Color::FromBytes(255, 240, 150);

// The state names below serve as the names of their clips too.
constexpr const char* APPEAR_STATE = "DailyPassPopupItemAppear";
constexpr float APPEAR_LENGTH = 0.35f;
constexpr const char* SPARKS_STATE = "DailyPassPopupItemSparks";
constexpr float SPARKS_LENGTH = 0.9f;
constexpr const char* REWARD_IDLE_STATE = "Idle";
constexpr const char* REWARD_GEM_STATE = "RewardGem";
constexpr const char* REWARD_GOLD_STATE = "RewardGold";
// Length of one pulse; a claim of both gems and coins plays two in a row, about 1.2 s.
constexpr float REWARD_LENGTH = 0.6f;

// What differs in the look of the two items. The title is a bare pointer, so it must outlive the
// build; the callers pass literals.
struct ItemLook {
    const char* title;
    Color color;
};

// The item pops in from nothing, a little past full size and back; its end starts the bar.
void AddAppearAnimation(SceneObject& root, DailyPassPopupItem::SceneReferences& r) {
    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    // The empty path animates the item's root itself: scale 0 at the start, 1.06 at 0.25 s and 1
    // at 0.35 s. The end event sits on the last key, so the bar does not start while the item is
    // still changing size.
    auto appear = std::make_shared<AnimationClip>(APPEAR_STATE, APPEAR_LENGTH);
    appear
        ->AddFloatCurve("", AnimationCurve::Flat({{0.0f, 0.0f}, {0.25f, 1.06f}, {APPEAR_LENGTH, 1.0f}}),
                        AnimationClip::UniformScale())
        .AddEvent(APPEAR_LENGTH, Tessaly::UI::Views::AnimViewController::END_EVENT);
    animator->AddState(APPEAR_STATE, appear);
    // The item subscribes to this controller's AnimationFinishedEvent. Without the reference in r
    // it skips that subscription, and its bar would stay at the old value.
    auto* controller = root.AddBehaviour<Tessaly::UI::Views::AnimViewController>();
    controller->SetAnimator(animator);
    r.AnimViewController = controller;
}

// Four sparks round the badge, twinkling for as long as the container shows.
void AddSparks(SceneObject& item, DailyPassPopupItem::SceneReferences& r) {
    SceneObject& sparks = Screen::Rect(item, {.name = "GoLevelUpSparkAnimationContainer",
                                              .position = BADGE_POSITION,
                                              .size = {220.0f, 220.0f}})
                              ->Object();
    // Offsets from the container's centre, which is also the badge's. They lie about 103 to 110
    // away from it, outside the badge's radius of 56.
    const Vec2 places[] = {{-80.0f, 70.0f}, {85.0f, 60.0f}, {-75.0f, -70.0f}, {80.0f, -75.0f}};
    // The clip loops, and each curve in it ends at the scale it began with, so the repeat shows no
    // jump.
    auto twinkle = std::make_shared<AnimationClip>(SPARKS_STATE, SPARKS_LENGTH, true);
    for (int i = 0; i < 4; ++i) {
        // The name is also the path of the spark's curve below, so the object and the curve must
        // use the same string.
        const std::string name = "ImgSpark" + std::to_string(i + 1);
        Screen::Box(
            sparks,
            {.name = name, .position = places[i], .size = {26.0f, 26.0f}, .color = SPARK, .rotation = 45.0f});
        // Offsets of 0, 0.2, 0.4 and 0.6 put the sparks out of step. The first goes from 0.4 to
        // 1.3 and back, the third barely moves between 0.8 and 0.9, and the fourth runs the other
        // way, from 1.0 down to 0.7 and back.
        const float offset = 0.2f * static_cast<float>(i);
        twinkle->AddFloatCurve(name,
                               AnimationCurve::Flat({{0.0f, 0.4f + offset},
                                                     {SPARKS_LENGTH / 2.0f, 1.3f - offset},
                                                     {SPARKS_LENGTH, 0.4f + offset}}),
                               AnimationClip::UniformScale());
    }
    // The player sits on the container because the curve paths name the container's direct
    // children.
    auto* animator = sparks.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(SPARKS_STATE, twinkle);
    // Hidden until the item finishes a level-up run and switches the container on.
    sparks.SetActive(false);
    r.GoLevelUpSparkAnimationContainer = &sparks;
}

// One reward line: the icon and its "+{0}".
BorderedTextUIComponent* RewardLine(SceneObject& parent, const char* name, const char* icon, float y,
                                    Color color) {
    // The line's name is the path the reward clips animate, so scaling it moves the icon and the
    // amount together. Renaming it here means renaming the curve's path in AddRewards.
    SceneObject& line =
        Screen::Rect(parent, {.name = name, .position = {0.0f, y}, .size = {260.0f, 80.0f}})->Object();
    Screen::Disc(line, {.name = icon, .position = {-85.0f, 0.0f}, .radius = 32.0f, .color = color});
    // "Gem" gives "TxtGemAmount". The "+0" is a placeholder that the item replaces in InitTexts.
    return Screen::Bordered(line, {.name = std::string("Txt") + name + "Amount",
                                   .position = {40.0f, 0.0f},
                                   .size = {180.0f, 70.0f},
                                   .text = "+0",
                                   .fontSize = 52.0f,
                                   .align = Platform::TextAlign::Left});
}

// The gems and coins of a claim, and their reward animation: with the gem flag the gem line
// pulses, then (or with the coin flag alone) the coin line; each ends with its own call.
void AddRewards(SceneObject& item, DailyPassPopupItem::SceneReferences& r) {
    SceneObject& rewards =
        Screen::Rect(item, {.name = "RewardAnimation", .position = {420.0f, 0.0f}, .size = {280.0f, 200.0f}})
            ->Object();
    r.TxtGemAmount = RewardLine(rewards, "Gem", "ImgGem", 45.0f, GEM);
    r.TxtCoinAmount = RewardLine(rewards, "Coin", "ImgCoin", -45.0f, COIN);

    auto* animator = rewards.AddBehaviour<Platform::AnimationPlayer>();
    // A clip without curves, to rest in: both ways out of this state need a flag.
    animator->AddState(REWARD_IDLE_STATE, std::make_shared<AnimationClip>(REWARD_IDLE_STATE, 0.1f));
    // Shared by both clips: full size, 1.35 times at 0.24 s, and full size again at 0.6 s.
    const auto pulse =
        AnimationCurve::Flat({{0.0f, 1.0f}, {REWARD_LENGTH * 0.4f, 1.35f}, {REWARD_LENGTH, 1.0f}});
    // The event at the clip's end reaches the item through the view, and the item then clears the
    // gem flag. The coin clip does the same with its own flag.
    auto gem = std::make_shared<AnimationClip>(REWARD_GEM_STATE, REWARD_LENGTH);
    gem->AddFloatCurve("Gem", pulse, AnimationClip::UniformScale())
        .AddEvent(REWARD_LENGTH, DailyPassPopupAnimView::GEM_FINISHED_EVENT);
    auto gold = std::make_shared<AnimationClip>(REWARD_GOLD_STATE, REWARD_LENGTH);
    gold->AddFloatCurve("Coin", pulse, AnimationClip::UniformScale())
        .AddEvent(REWARD_LENGTH, DailyPassPopupAnimView::GOLD_FINISHED_EVENT);
    animator->AddState(REWARD_GEM_STATE, gem);
    animator->AddState(REWARD_GOLD_STATE, gold);
    // The item sets the flags through these same constants, so the names on both sides agree.
    animator->AddParameter(DailyPassPopupItem::GEM_REWARD_FLAG, Platform::ParameterType::Bool);
    animator->AddParameter(DailyPassPopupItem::GOLD_REWARD_FLAG, Platform::ParameterType::Bool);
    using Platform::Compare;
    // With both flags set, idle leads to the gems first, since the way to the coins asks for a gem
    // flag that is off. Gems and coins play idle, gem, gold, idle; gems alone skip gold, and coins
    // alone skip gem.
    animator->AddTransition({.from = REWARD_IDLE_STATE,
                             .to = REWARD_GEM_STATE,
                             .conditions = {{DailyPassPopupItem::GEM_REWARD_FLAG, Compare::IsTrue}}});
    animator->AddTransition({.from = REWARD_IDLE_STATE,
                             .to = REWARD_GOLD_STATE,
                             .conditions = {{DailyPassPopupItem::GEM_REWARD_FLAG, Compare::IsFalse},
                                            {DailyPassPopupItem::GOLD_REWARD_FLAG, Compare::IsTrue}}});
    // The coin flag is set together with the gem flag, so the exit time is what holds this
    // transition back until the gem clip has played. Without it the gem pulse would be cut short,
    // and its end event, which clears the gem flag, could be missed.
    animator->AddTransition({.from = REWARD_GEM_STATE,
                             .to = REWARD_GOLD_STATE,
                             .conditions = {{DailyPassPopupItem::GOLD_REWARD_FLAG, Compare::IsTrue}},
                             .hasExitTime = true});
    // The opposite condition of the transition above, so exactly one of the two fits when the gem
    // clip ends.
    animator->AddTransition({.from = REWARD_GEM_STATE,
                             .to = REWARD_IDLE_STATE,
                             .conditions = {{DailyPassPopupItem::GOLD_REWARD_FLAG, Compare::IsFalse}},
                             .hasExitTime = true});
    // Needs no condition: the coins come last, whichever way the state was reached.
    animator->AddTransition(
        {.from = REWARD_GOLD_STATE, .to = REWARD_IDLE_STATE, .conditions = {}, .hasExitTime = true});
    // The item needs both references: it sets the flags on the player and learns from the view
    // when to clear them.
    auto* view = rewards.AddBehaviour<DailyPassPopupAnimView>();
    view->SetRewardAnimator(animator);
    r.RewardAnimator = animator;
    r.RewardAnimView = view;
}

// TItem is the item class to add to the root. The rest of the layout is common to both passes, so
// a change here alters both items.
template <typename TItem>
void BuildItem(SceneObject& root, const ItemLook& look) {
    // The size is set on the root because the popup's layout group leaves the size of its children
    // alone.
    Platform::RectTransform::Of(root).SetSizeDelta(ITEM_SIZE);
    DailyPassPopupItem::SceneReferences r;
    Screen::Box(root, {.name = "ImgBackground", .size = ITEM_SIZE, .color = Palette::NIGHT_LIGHT});
    // The centre at -580 + 10 = -570 with a width of 20 puts the strip flush with the item's left
    // edge.
    Screen::Box(root, {.name = "ImgStrip",
                       .position = {-ITEM_SIZE.x / 2.0f + 10.0f, 0.0f},
                       .size = {20.0f, ITEM_SIZE.y},
                       .color = look.color});
    Screen::Bordered(root, {.name = "TxtName",
                            .position = {-390.0f, 50.0f},
                            .size = {300.0f, 60.0f},
                            .text = look.title,
                            .fontSize = 38.0f,
                            .color = Palette::MIST});
    r.TxtProgressAmount = Screen::Bordered(root, {.name = "TxtProgressAmount",
                                                  .position = {-390.0f, -30.0f},
                                                  .size = {300.0f, 100.0f},
                                                  .text = "+0",
                                                  .fontSize = 90.0f,
                                                  .color = Palette::ORANGE});
    r.Slider = Screen::ProgressSlider(
        root, {.name = "Slider", .position = SLIDER_POSITION, .size = SLIDER_SIZE, .fillColor = look.color});
    // Centred at -210 and 160 wide, the box starts at -290, just left of the bar's own left end at
    // -270.
    r.TxtCurrentValue =
        Screen::Bordered(root, {.name = "TxtCurrentValue",
                                .position = {SLIDER_POSITION.x - SLIDER_SIZE.x / 2.0f + 60.0f, -50.0f},
                                .size = {160.0f, 60.0f},
                                .text = "0",
                                .fontSize = 48.0f,
                                .align = Platform::TextAlign::Left});
    AddSparks(root, r);
    // A disc of radius 56 in the pass's colour under a dark one of radius 46 leaves a coloured
    // ring 10 wide.
    Platform::Image* badge = Screen::Disc(
        root, {.name = "GoRequiredValue", .position = BADGE_POSITION, .radius = 56.0f, .color = look.color});
    Screen::Disc(badge->Object(), {.name = "ImgBadgeRim", .radius = 46.0f, .color = Palette::NIGHT});
    r.GoRequiredValue = &badge->Object();
    // A child of the badge, so the number grows and shrinks with it in the level-up pulse.
    r.TxtRequiredValue = Screen::Bordered(
        badge->Object(),
        {.name = "TxtRequiredValue", .size = {100.0f, 70.0f}, .text = "0", .fontSize = 52.0f});
    AddRewards(root, r);
    AddAppearAnimation(root, r);
    // Added after the helpers have run, as the setter copies r: a field filled in later would not
    // reach the item.
    root.AddBehaviour<TItem>()->SetSceneReferences(r);
}

void BuildCasinoRoyaleItem(SceneObject& root) {
    BuildItem<CasinoRoyaleDailyPassPopupItem>(root, {"CASINO ROYALE", CASINO_ROYALE});
}

void BuildWorldTourItem(SceneObject& root) {
    BuildItem<WorldTourDailyPassPopupItem>(root, {"WORLD TOUR", WORLD_TOUR});
}

void BuildDailyPassPopup(SceneObject& root) {
    // The names registered here are the ones put into r below, so the popup asks for templates
    // that exist under those names.
    Platform::ObjectTemplates::Register(CasinoRoyaleDailyPassPopupItem::TEMPLATE_NAME,
                                        &BuildCasinoRoyaleItem);
    Platform::ObjectTemplates::Register(WorldTourDailyPassPopupItem::TEMPLATE_NAME, &BuildWorldTourItem);
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    DailyPassPopup::SceneReferences r;
    r.CasinoRoyaleItem = CasinoRoyaleDailyPassPopupItem::TEMPLATE_NAME;
    r.WorldTourItem = WorldTourDailyPassPopupItem::TEMPLATE_NAME;

    // The centre at 430 - 6 = 424 with a height of 12 lines the rim up with the panel's top edge.
    Screen::Box(
        panel,
        {.name = "ImgTopRim", .position = {0.0f, PANEL_SIZE.y / 2.0f - 6.0f}, .size = {PANEL_SIZE.x, 12.0f}});
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, PANEL_SIZE.y / 2.0f - 80.0f},
                             .size = {900.0f, 100.0f},
                             .text = "DAILY PASSES",
                             .fontSize = 84.0f,
                             .color = Palette::ORANGE});
    // Centred 70 in from the corner and 90 wide, the button keeps a margin of 25 to the top and
    // right edges.
    r.BtnHide = Screen::Button(panel, {.name = "BtnHide",
                                       .position = {PANEL_SIZE.x / 2.0f - 70.0f, PANEL_SIZE.y / 2.0f - 70.0f},
                                       .size = {90.0f, 90.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});

    // Room for two items and the gap, 2 * 230 + 24 = 484. Centred at 20, it spans 262 down to
    // -222, clear of the title, which ends at 300, and of the foot buttons, which begin at -280.
    Platform::RectTransform* items =
        Screen::Rect(panel, {.name = "ItemContainer",
                             .position = {0.0f, 20.0f},
                             .size = {ITEM_SIZE.x, 2.0f * ITEM_SIZE.y + ITEM_SPACING}});
    auto* layout = items->Object().AddBehaviour<Platform::VerticalLayoutGroup>();
    layout->SetSpacing(ITEM_SPACING);
    // The group places the items but does not resize them; they keep the size BuildItem gave them.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    // Aligned to the top, the first item keeps its place when the second is created below it, and
    // a single item sits in the upper half.
    layout->SetChildAlignment(Platform::Alignment::UpperCenter);
    r.ItemContainer = &items->Object();

    // Each foot button in a holder of its own with its shadow, so the popup shows and hides
    // them whole.
    const Vec2 footPosition{0.0f, -PANEL_SIZE.y / 2.0f + 90.0f};
    // Both holders share footPosition, so one has to be hidden while the other shows.
    SceneObject& claim =
        Screen::Rect(panel, {.name = "GoClaim", .position = footPosition, .size = {460.0f, 120.0f}})
            ->Object();
    r.BtnClaim = Screen::Button(
        claim, {.name = "BtnClaim", .size = {460.0f, 120.0f}, .color = Palette::GREEN, .text = "CLAIM"});
    SceneObject& next =
        Screen::Rect(panel, {.name = "GoTapToContinue", .position = footPosition, .size = {640.0f, 120.0f}})
            ->Object();
    r.BtnTapToContinue = Screen::Button(next, {.name = "BtnTapToContinue",
                                               .size = {640.0f, 120.0f},
                                               .color = Palette::NIGHT_LIGHT,
                                               .text = "TAP TO CONTINUE"});
    // A freshly built popup offers the claim; tap-to-continue waits for its turn.
    next.SetActive(false);
    r.GoClaim = &claim;
    r.GoTapToContinue = &next;

    // As with the items, the popup's behaviour is added when r is complete, because it gets its
    // references in one call.
    auto* popup = root.AddBehaviour<DailyPassPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

// Ties the popup's name to its builder. The definition has to stay in this file, since the builder
// is in the unnamed namespace above and cannot be named elsewhere.
const Tessaly::Mvc::KViewTemplate DailyPassPopup::TEMPLATE{DailyPassPopup::POPUP_NAME, &BuildDailyPassPopup};

}  // namespace Tessaly::Swishvale::Passes
