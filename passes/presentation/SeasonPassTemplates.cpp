/*
 * Builds the object trees for the season pass menu, its tier rows, the reward containers and the
 * reward widgets, entirely in code. A builder receives a root object, adds children with the
 * ScreenBuilder helpers, collects pointers to them in a references struct, and finally adds the
 * view behaviour to the root and hands it that struct. The definitions at the end pair each
 * builder with the template name it is instantiated by, so menu, row, container and widget are
 * created separately and nested at run time. Siblings are created back to front, because a later
 * one draws over an earlier one, so the order of calls inside a builder is part of the layout.
 * Objects that stand for a state mostly start inactive and wait for their view to switch them on.
 */
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "passes/presentation/SeasonPassMenuView.h"
#include "passes/presentation/SeasonPassTierEntityProgressUI.h"
#include "passes/presentation/SeasonPassTierEntityRewardView.h"
#include "passes/presentation/SeasonPassTierEntityView.h"
#include "passes/presentation/SeasonPassTierRewardUI.h"
#include "passes/presentation/SeasonPassTierView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/HorizontalScrollStrip.h"
#include "ui/controls/KButton.h"
#include "ui/controls/KScrollRect.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

// The season pass screens on the 1920 x 1080 canvas. The menu: the season's name and both
// timers across the top with the hide button at its right, the current tier and its XP at the
// left under it, the activate, premium and next-season panels at the right, and under them the
// tier list, 1800 x 780, clipped to its rect. A row is 240 wide: the free track's reward in its
// upper part, the tier's number, slider and skip button across its middle, the premium
// track's reward in its lower part; a track's background strip reaches from the middle to the
// screen's edge. Animations are short clips, each ending with its finished event.
namespace Tessaly::Swishvale::Passes {
namespace {

using Components::UI::BorderedTextUIComponent;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using UI::Views::AnimViewController;

// The list is 20 taller than a row, so a 760 row has 10 to spare above and below when centred in
// it.
constexpr Vec2 LIST{1800.0f, 780.0f};
constexpr float ROW_WIDTH = 240.0f;
constexpr float ROW_HEIGHT = 760.0f;
// Used twice, and both uses must agree: as the padding given to the scroll strip and as the width
// of the coloured rects that PaddingStrips places in that room.
constexpr float LIST_PADDING = 60.0f;
// The gap between rows. The progress slider is widened by the same amount so that the bar runs on
// across the gap.
constexpr float ROW_SPACING = 8.0f;
// The tracks meet the progress widget this far above and below the row's middle.
constexpr float TRACK_EDGE = 100.0f;
// Centre of a reward container, measured from the row's middle. A container 260 tall then spans
// 110 to 370, which is 10 clear of TRACK_EDGE at 100 and 10 short of the row's end at 380.
constexpr float TRACK_CENTRE = 240.0f;
// Both the empty holders in a row and the roots of the reward container templates take this size,
// so a container fills its holder exactly. At 220 wide it leaves 10 free on either side of a 240
// row.
constexpr Vec2 CONTAINER{220.0f, 260.0f};
constexpr Vec2 REWARD{180.0f, 200.0f};
constexpr Color PREMIUM = Color::FromBytes(88, 40, 140);
constexpr Color PREMIUM_DARK = Color::FromBytes(40, 20, 70);
constexpr Color FREE_STRIP = Color::FromBytes(28, 44, 82);
constexpr Color GOLD = Color::FromBytes(255, 206, 64);
constexpr Color GEM = Color::FromBytes(70, 200, 240);
// Length in seconds of the claim, claimed, unlock and skip clips. The unlock curve has a fixed key
// at 0.15, so this has to stay above that for its keys to remain in order.
constexpr float SHORT_CLIP = 0.4f;

// A player of `clips` on `object` (the first is its default state) with the bridge that turns
// each clip's closing event into AnimationFinishedEvent.
AnimViewController* Animate(SceneObject& object, const std::vector<Platform::ClipPtr>& clips,
                            Platform::AnimationPlayer** player = nullptr) {
    // A state takes the name of its clip, so a clip has to be named with the same constant the
    // view later plays it by.
    auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
    for (const Platform::ClipPtr& clip : clips) animator->AddState(clip->Name(), clip);
    auto* bridge = object.AddBehaviour<AnimViewController>();
    bridge->SetAnimator(animator);
    // Views that start states by name ask for the player through this pointer; those that need
    // just the finished event use the returned bridge and leave it null.
    if (player != nullptr) *player = animator;
    return bridge;
}

// A clip of zero length with neither curve nor event. Put first in a list it gives the player a
// state to rest in, so that a pulse listed after it is not the default and no finished event comes
// from resting.
Platform::ClipPtr Idle() {
    return std::make_shared<Platform::AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f);
}

// A clip of `length` writing `curve` through `write` on the object itself, closed by its event.
Platform::ClipPtr Clip(const char* name, float length, Platform::AnimationCurve curve,
                       Platform::AnimationClip::FloatWriter write) {
    // The event sits at `length`, the same time as the last key the callers give, so a listener
    // hears of the end when the curve has reached its final value. A curve with keys beyond
    // `length` would break that.
    auto clip = std::make_shared<Platform::AnimationClip>(name, length);
    clip->AddFloatCurve("", std::move(curve), std::move(write))
        .AddEvent(length, AnimViewController::END_EVENT);
    return clip;
}

// Scales from 1 to `peak` at half time and back to 1, so the object is left at its normal size.
// With a length of 0.4 and a peak of 1.08 the keys are 1 at 0, 1.08 at 0.2 and 1 at 0.4.
Platform::ClipPtr Pulse(const char* name, float length, float peak) {
    return Clip(name, length, Platform::AnimationCurve({{0.0f, 1.0f}, {length / 2.0f, peak}, {length, 1.0f}}),
                Platform::AnimationClip::UniformScale());
}

// Creates a rect as wide as its parent and anchored to the parent's horizontal middle line, `y`
// above it. The size delta is relative to the anchors: 0 in x means the full parent width, but as
// the anchors meet in y, 0 there means a height of 0. The strip has no visible extent until a
// height is set on it.
Platform::RectTransform* Stretched(SceneObject& parent, const char* name, Vec2 pivot, float y) {
    Platform::RectTransform* rect = Platform::RectTransform::Create(parent, name);
    rect->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect->SetPivot(pivot);
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, y});
    return rect;
}

// A track's background strip, from the row's middle towards the screen's edge.
Platform::RectTransform* Strip(SceneObject& parent, const char* name, bool up, Color color) {
    // The pivot lies on the edge nearest the middle, so a height given later grows outwards and
    // leaves that edge in place. With a height of 300 the upper strip covers 100 to 400 and the
    // lower one -100 to -400.
    Platform::RectTransform* strip =
        Stretched(parent, name, {0.5f, up ? 0.0f : 1.0f}, up ? TRACK_EDGE : -TRACK_EDGE);
    strip->Object().AddBehaviour<Platform::Image>()->SetColor(color);
    return strip;
}

// --- reward widgets ---

SeasonPassTierRewardUIReferences RewardSides(SceneObject& root, Color plate, bool banner) {
    // Fills the references shared by the reward widgets. The lists run in parallel, with index 0
    // for the top look and index 1 for the bottom look, because the loop goes through false and
    // then true; changing that order would swap the looks for whoever indexes the lists.
    Platform::RectTransform::Of(root).SetSizeDelta(REWARD);
    SeasonPassTierRewardUIReferences r;
    r.ImgBg = Screen::Box(root, {.name = "ImgBg", .size = REWARD, .color = plate});
    // The two looks: the top one carries its amount above the picture, the bottom one below.
    for (bool bottom : {false, true}) {
        SceneObject& side = Screen::Fill(root, bottom ? "GoBottomSided" : "GoTopSided");
        // The picture is shifted 15 away from the amount to make room. In the bottom look it spans
        // -40 to 70 and the 44 tall text -92 to -48, a gap of 8; the top look mirrors this, and
        // both stay within the 200 high plate.
        const float textY = bottom ? -70.0f : 70.0f;
        r.ImgRewardList.push_back(Screen::Box(
            side,
            {.name = "ImgReward", .position = {0.0f, bottom ? 15.0f : -15.0f}, .size = {110.0f, 110.0f}}));
        // The banner is created before the amount so that the text draws over it. Without `banner`
        // the banner and rarity lists stay empty while the image and amount lists still hold two
        // entries, so the lists must not be assumed to be equally long.
        if (banner)
            r.ImgBannerList.push_back(Screen::Box(side, {.name = "ImgBanner",
                                                         .position = {0.0f, textY},
                                                         .size = {170.0f, 44.0f},
                                                         .color = Palette::NIGHT}));
        r.TxtAmountList.push_back(Screen::Bordered(
            side,
            {.name = "TxtAmount", .position = {0.0f, textY}, .size = {170.0f, 44.0f}, .fontSize = 36.0f}));
        if (banner)
            r.TxtRarityList.push_back(Screen::Bordered(side, {.name = "TxtRarity",
                                                              .position = {0.0f, bottom ? 80.0f : -80.0f},
                                                              .size = {170.0f, 30.0f},
                                                              .fontSize = 24.0f}));
        // Leaves the top look on and the bottom look off. The two occupy the same area, so
        // switching to the other look means changing both objects.
        side.SetActive(!bottom);
        (bottom ? r.GoBottomSided : r.GoTopSided) = &side;
    }
    // A child of the root and not of a side, so one sweep serves both looks, and it is created
    // after them to pass over the picture. Its centre travels from -90 to 90, the full 180 width
    // of the plate.
    Platform::Image* sweep = Screen::Box(root, {.name = "Lightsweep",
                                                .size = {40.0f, REWARD.y},
                                                .color = Palette::CREAM.WithAlpha(0.35f),
                                                .rotation = 12.0f});
    r.AnimViewControllerLightsweep = Animate(
        sweep->Object(), {Clip("Lightsweep", 0.6f, Platform::AnimationCurve({{0.0f, -90.0f}, {0.6f, 90.0f}}),
                               Platform::AnimationClip::LocalPositionX())});
    // The sweep has no idle state: its one clip is also its default. Keeping the object inactive
    // holds it back until the effect is wanted.
    sweep->Object().SetActive(false);
    return r;
}

// One body for the reward widgets, which differ here by type, plate colour and banner. TWidget
// must be a behaviour whose SetSceneReferences accepts a SeasonPassTierRewardUIReferences.
template <typename TWidget>
void BuildRewardUI(SceneObject& root, Color plate, bool banner) {
    root.AddBehaviour<TWidget>()->SetSceneReferences(RewardSides(root, plate, banner));
}

// --- reward containers ---

SeasonPassTierRewardSlot RewardSlot(SceneObject& parent, const char* name, float y, Vec2 size) {
    SeasonPassTierRewardSlot slot;
    // The area stays empty here and receives the reward widget later. The lock and its opening are
    // made its siblings under `parent`, so fading the group or scaling the area does not touch
    // them.
    SceneObject& area = Screen::Rect(parent, {.name = name, .position = {0.0f, y}, .size = size})->Object();
    slot.CgReward = area.AddBehaviour<Platform::CanvasGroup>();
    // The slot's name goes into the names of its locks, which keeps them apart when a container
    // has two slots, as in CgRewardTop_LockImage and CgRewardBottom_LockImage.
    Platform::Image* lock = Screen::Disc(parent, {.name = std::string(name) + "_LockImage",
                                                  .position = {0.0f, y},
                                                  .radius = 34.0f,
                                                  .color = Palette::MIST});
    Screen::Box(
        lock->Object(),
        {.name = "Shackle", .position = {0.0f, 30.0f}, .size = {30.0f, 30.0f}, .color = Palette::HINT});
    slot.GoLockImage = &lock->Object();
    // Shown by the locked state only; the opening hides it for good.
    lock->Object().SetActive(false);
    // A second disc with the place, radius and colour of the lock image, so the change from the
    // resting lock to the moving one does not jump.
    Platform::Image* opening = Screen::Disc(parent, {.name = std::string(name) + "_LockAnimation",
                                                     .position = {0.0f, y},
                                                     .radius = 34.0f,
                                                     .color = Palette::MIST});
    // The disc swells from 1 to 1.3 in the first 0.15 seconds, then shrinks to 0 at 0.4. Ending at
    // zero scale means that nothing is left to see when the finished event arrives, even before
    // the object is switched off.
    auto clip = std::make_shared<Platform::AnimationClip>("UnlockAnimation", SHORT_CLIP);
    clip->AddFloatCurve("", Platform::AnimationCurve({{0.0f, 1.0f}, {0.15f, 1.3f}, {SHORT_CLIP, 0.0f}}),
                        Platform::AnimationClip::UniformScale())
        .AddEvent(SHORT_CLIP, AnimViewController::END_EVENT);
    slot.LockAnimViewController = Animate(opening->Object(), {clip});
    // As with the sweep, the clip is the player's default state, so the object stays off until an
    // unlock is to be shown.
    opening->Object().SetActive(false);
    return slot;
}

// Builds a container for one or two rewards: plate, slots, then a layer for each of the three
// states. TView has to provide SceneReferences with Slots, the claim button's name and the two
// animation state names; the single and the double view share everything else.
template <typename TView>
void BuildRewardContainer(SceneObject& root, bool premium, bool twoRewards) {
    Platform::RectTransform::Of(root).SetSizeDelta(CONTAINER);
    typename TView::SceneReferences r;
    Screen::Box(root,
                {.name = "ImgPlate", .size = CONTAINER, .color = premium ? PREMIUM_DARK : Palette::PANEL});
    if (twoRewards) {
        // Two slots split the height: each is 130 tall with its centre at 65 or -65, so they meet
        // at 0. The top slot goes in first, which makes it index 0.
        const Vec2 half{CONTAINER.x, CONTAINER.y / 2.0f};
        r.Slots.push_back(RewardSlot(root, "CgRewardTop", CONTAINER.y / 4.0f, half));
        r.Slots.push_back(RewardSlot(root, "CgRewardBottom", -CONTAINER.y / 4.0f, half));
        // Reward widgets are built at 180 x 200 whatever container they end up in, so the slot is
        // scaled instead: 200 times 0.62 is 124, which fits the 130 of half a container. The locks
        // are siblings of the slot and keep their full size.
        for (const SeasonPassTierRewardSlot& slot : r.Slots)
            slot.CgReward->Object().GetTransform().SetLocalScale({0.62f, 0.62f, 1.0f});
    } else {
        r.Slots.push_back(RewardSlot(root, "CgReward", 0.0f, REWARD));
    }
    // The state layers come after the slots in order to draw over the rewards. The dim is created
    // as non-blocking, since it is there to be seen and should not take the input meant for what
    // lies below.
    SceneObject& locked = Screen::Fill(root, "GoStateLocked");
    Screen::Cover(locked,
                  {.name = "ImgLockedDim", .color = Palette::DIM.WithAlpha(0.35f), .blocking = false});
    SceneObject& claimed = Screen::Fill(root, "GoStateClaimed");
    Screen::Disc(
        claimed,
        {.name = "ImgClaimedMark", .position = {70.0f, 95.0f}, .radius = 26.0f, .color = Palette::GREEN});
    Screen::TextIn(claimed, {.name = "TxtClaimed",
                             .position = {0.0f, -105.0f},
                             .size = {200.0f, 40.0f},
                             .text = "CLAIMED",
                             .fontSize = 30.0f,
                             .color = Palette::MIST});
    SceneObject& available = Screen::Fill(root, "GoStateAvailable");
    // The glow is 200 x 48 behind a button of 190 x 44, so 5 of it shows at either side and 2
    // above and below. It has to be created before the button to stay behind it.
    Screen::Box(
        available,
        {.name = "ImgGlow", .position = {0.0f, -105.0f}, .size = {200.0f, 48.0f}, .color = Palette::GREEN});
    r.BtnClaim = Screen::Button(available, {.name = TView::BTN_CLAIM,
                                            .position = {0.0f, -105.0f},
                                            .size = {190.0f, 44.0f},
                                            .color = Palette::GREEN,
                                            .text = "CLAIM"});
    // A new container shows none of its states; the view has to pick one, and the layers overlap,
    // so they are meant to be on one at a time.
    locked.SetActive(false);
    claimed.SetActive(false);
    available.SetActive(false);
    r.GoStateLocked = &locked;
    r.GoStateClaimed = &claimed;
    r.GoStateAvailable = &available;
    // The players sit on the state layers, so a pulse scales the whole layer. At 1.08 the 200 wide
    // glow becomes 216, still inside the 220 container. Idle comes first so that switching a layer
    // on does not by itself start the pulse.
    Animate(available, {Idle(), Pulse(TView::CLAIM_STATE, SHORT_CLIP, 1.08f)}, &r.AnimatorClaim);
    Animate(claimed, {Idle(), Pulse(TView::CLAIMED_STATE, SHORT_CLIP, 1.15f)}, &r.AnimatorClaimed);
    // Done last, because the slots, the states and the two animators written just above must be in
    // `r` before the view receives it.
    root.AddBehaviour<TView>()->SetSceneReferences(r);
}

// --- the tier row ---

Components::UI::ScalableIconTextUIComponent* SkipCost(SceneObject& parent, const char* name, float x) {
    SceneObject& cost =
        Screen::Rect(parent, {.name = name, .position = {x, 0.0f}, .size = {120.0f, 44.0f}})->Object();
    // A square turned by 45 degrees gives the gem shape. Its diagonal is 30 times 1.414, about
    // 42.4, which just fits the 44 height of the label.
    Platform::Image* icon = Screen::Box(cost, {.name = "ImgIcon",
                                               .position = {-30.0f, 0.0f},
                                               .size = {30.0f, 30.0f},
                                               .color = GEM,
                                               .rotation = 45.0f});
    BorderedTextUIComponent* text = Screen::Bordered(
        cost, {.name = "TxtValue", .position = {20.0f, 0.0f}, .size = {80.0f, 44.0f}, .fontSize = 32.0f});
    auto* label = cost.AddBehaviour<Components::UI::ScalableIconTextUIComponent>();
    label->SetParts(text, icon);
    // The label starts off separately from the side that holds it, so a cost is visible only after
    // both objects have been switched on.
    cost.SetActive(false);
    return label;
}

// Builds the middle of a row, 200 high, which fills exactly the space between the two track edges
// at 100 and -100. It consists of two layers with a sorting order of their own, so the skip area
// stays below the tier however the children are arranged. The widget is returned so that the row's
// view can keep it among its references.
SeasonPassTierEntityProgressUI* BuildProgressUI(SceneObject& row) {
    SceneObject& root =
        Screen::Rect(row, {.name = "ProgressUI", .size = {ROW_WIDTH, 2.0f * TRACK_EDGE}})->Object();
    SeasonPassTierEntityProgressUI::SceneReferences r;

    // The skip area, drawn under the tier container; "Show" slides it out, "Hide" back in.
    r.CanvasTierSkipContainer =
        Screen::Layer(root, {.name = "CanvasTierSkipContainer", .sortingLayer = "Lobby", .sortingOrder = 5});
    SceneObject& skip = r.CanvasTierSkipContainer->Object();
    // At rest the area spans -94 to -30, so it stays inside the widget, whose lower edge is at
    // -100. The button, both sides and the slide all work on this one object.
    SceneObject& skipArea =
        Screen::Rect(skip, {.name = "SkipArea", .position = {0.0f, -62.0f}, .size = {220.0f, 64.0f}})
            ->Object();
    r.BtnSkipTier = Screen::Button(skipArea, {.name = SeasonPassTierEntityProgressUI::BTN_SKIP_TIER,
                                              .size = {220.0f, 64.0f},
                                              .color = Palette::ORANGE});
    // The widget shows and hides the button alone: no shadow is left behind on other tiers.
    if (SceneObject* shadow =
            skipArea.FindChild(std::string(SeasonPassTierEntityProgressUI::BTN_SKIP_TIER) + "Shadow"))
        shadow->SetActive(false);
    // The two sides are mirror images over the same button. The left one has its cost at -45 and
    // the word at 55, the right one has the word at -55 and the cost at 45. They overlap, so both
    // start off and one is to be chosen.
    for (bool left : {true, false}) {
        SceneObject& side =
            Screen::Fill(skipArea, left ? "GoSkipTierContainerLeft" : "GoSkipTierContainerRight");
        Screen::TextIn(side, {.name = "TxtSkip",
                              .position = {left ? 55.0f : -55.0f, 0.0f},
                              .size = {100.0f, 44.0f},
                              .text = "SKIP",
                              .fontSize = 30.0f,
                              .color = Palette::NIGHT});
        auto* cost = SkipCost(side, left ? "ScalableIconTxtSkipCostLeft" : "ScalableIconTxtSkipCostRight",
                              left ? -45.0f : 45.0f);
        (left ? r.ScalableIconTxtSkipCostLeft : r.ScalableIconTxtSkipCostRight) = cost;
        (left ? r.GoSkipTierContainerLeft : r.GoSkipTierContainerRight) = &side;
        side.SetActive(false);
    }
    // The curves write the y position outright and do not add to it, so their end values must
    // match the resting place: show ends at -62, where the idle clip holds the area, and hide
    // starts from there.
    auto slide = [](const char* name, float from, float to) {
        return Clip(name, SHORT_CLIP, Platform::AnimationCurve({{0.0f, from}, {SHORT_CLIP, to}}),
                    Platform::AnimationClip::LocalPositionY());
    };
    // Idle keeps the area where it rests; the slides move it from under the tier and back.
    Animate(skipArea,
            {Clip(Screen::BUTTON_IDLE_STATE, 0.0f, Platform::AnimationCurve({{0.0f, -62.0f}}),
                  Platform::AnimationClip::LocalPositionY()),
             slide(SeasonPassTierEntityProgressUI::SKIP_SHOW_STATE, -10.0f, -62.0f),
             slide(SeasonPassTierEntityProgressUI::SKIP_HIDE_STATE, -62.0f, -10.0f)},
            &r.AnimatorTierSkip);

    // The tier: its disc (not completed, completed), the number, the spinning ball and the slider.
    r.CanvasTierContainer =
        Screen::Layer(root, {.name = "CanvasTierContainer", .sortingLayer = "Lobby", .sortingOrder = 6});
    SceneObject& layer = r.CanvasTierContainer->Object();
    // The slider is 248 wide, the row plus one gap. Centred on the row it reaches 4 past each
    // edge, so the bars of two neighbouring rows meet in the middle of the 8 gap. It is created
    // before the tier so that the disc covers it.
    r.SliderProgress = Screen::ProgressSlider(
        layer,
        {.name = "SliderProgress", .position = {0.0f, 0.0f}, .size = {ROW_WIDTH + ROW_SPACING, 16.0f}});
    SceneObject& tier =
        Screen::Rect(layer, {.name = "GoTierContainer", .position = {0.0f, 30.0f}, .size = {100.0f, 100.0f}})
            ->Object();
    r.GoTierContainer = &tier;
    r.GoTierNotCompletedBg =
        &Screen::Disc(tier, {.name = "GoTierNotCompletedBg", .radius = 42.0f, .color = Palette::NIGHT_LIGHT})
             ->Object();
    // Same radius as the disc for a tier not completed and created after it, so switching this one
    // on hides the other, which may stay active underneath.
    r.GoTierCompletedBg =
        &Screen::Disc(tier, {.name = "GoTierCompletedBg", .radius = 42.0f, .color = Palette::GREEN})
             ->Object();
    r.GoTierCompletedBg->SetActive(false);
    // Its radius of 44 is slightly larger than the discs' 42, so the ball reaches past the rim of
    // whichever disc is behind it.
    r.GoTierCompletedBall =
        &Screen::Ball(tier, {.name = "GoTierCompletedBall", .position = {0.0f, 0.0f}, .radius = 44.0f});
    r.GoTierCompletedBall->SetActive(false);
    // Added after the discs, otherwise they would cover the number.
    r.TxtTierNumber =
        Screen::Bordered(tier, {.name = "TxtTierNumber", .size = {90.0f, 60.0f}, .fontSize = 46.0f});
    // Placed in the layer and not in the tier container, at the same centre of 30, so that hiding
    // or moving the tier container does not affect the burst.
    SceneObject& particles =
        Screen::Rect(layer, {.name = "GreenParticles", .position = {0.0f, 30.0f}, .size = {140.0f, 140.0f}})
            ->Object();
    for (int dot = 0; dot < 6; ++dot) {
        // Six dots from -60 to 60 in steps of 24, alternately 55 above and 55 below the centre.
        // Dot 0 is at (-60, 55), dot 1 at (-36, -55) and dot 5 at (60, -55).
        const float x = -60.0f + 24.0f * dot;
        Screen::Disc(particles, {.name = "ImgParticle" + std::to_string(dot),
                                 .position = {x, (dot % 2 == 0) ? 55.0f : -55.0f},
                                 .radius = 8.0f,
                                 .color = Palette::GREEN});
    }
    // Scaling the parent moves the dots outwards as well as enlarging them: at the peak of 1.4 the
    // dot at (60, -55) is at (84, -77). There is no idle state, so the object is kept inactive
    // until the burst is due.
    r.AnimViewControllerGreenParticles = Animate(particles, {Pulse("GreenParticles", 0.6f, 1.4f)});
    particles.SetActive(false);

    auto* widget = root.AddBehaviour<SeasonPassTierEntityProgressUI>();
    widget->SetSceneReferences(r);
    return widget;
}

// Builds one row of the list. Strips come first, then the separator, the containers, the overlays
// and the progress widget, so that each part draws over what was made before it.
void BuildTierEntityView(SceneObject& root) {
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    rect.SetSizeDelta({ROW_WIDTH, ROW_HEIGHT});
    SeasonPassTierEntityView::SceneReferences r;
    r.FreePassBgContainer = Strip(root, "FreePassBgContainer", true, FREE_STRIP);
    r.PremiumPassBgContainer = Strip(root, "PremiumPassBgContainer", false, PREMIUM_DARK);
    // Centred on the row's right edge at 120, so half of its width lies in the gap to the next
    // row.
    Screen::Box(root, {.name = "ImgSeparator",
                       .position = {ROW_WIDTH / 2.0f, 0.0f},
                       .size = {2.0f, ROW_HEIGHT},
                       .color = Palette::NIGHT});
    // The two containers are left empty. The reward container is a template of its own, free or
    // premium, single or double, and is put in here once the tier's rewards are known.
    r.FreePassContainer =
        &Screen::Rect(root,
                      {.name = "FreePassContainer", .position = {0.0f, TRACK_CENTRE}, .size = CONTAINER})
             ->Object();
    r.PremiumPassContainer =
        &Screen::Rect(root,
                      {.name = "PremiumPassContainer", .position = {0.0f, -TRACK_CENTRE}, .size = CONTAINER})
             ->Object();
    // The overlay is 280 high around 240, so it covers 100 to 380, exactly from the track's edge
    // to the end of the row. It follows the containers in order to dim the rewards too. Neither
    // overlay is switched off here, so a new row starts with both tracks dimmed.
    r.GoFreePassBgOverlay = &Screen::Box(root, {.name = "GoFreePassBgOverlay",
                                                .position = {0.0f, TRACK_CENTRE},
                                                .size = {ROW_WIDTH, CONTAINER.y + 20.0f},
                                                .color = Palette::DIM.WithAlpha(0.45f)})
                                 ->Object();
    r.GoPremiumPassBgOverlay = &Screen::Box(root, {.name = "GoPremiumPassBgOverlay",
                                                   .position = {0.0f, -TRACK_CENTRE},
                                                   .size = {ROW_WIDTH, CONTAINER.y + 20.0f},
                                                   .color = Palette::DIM.WithAlpha(0.45f)})
                                    ->Object();
    r.ProgressUI = BuildProgressUI(root);
    root.AddBehaviour<SeasonPassTierEntityView>()->SetSceneReferences(r);
}

// --- the tier list and the menu ---

// A padding's two strips, in a rect of the padding's width at one end of the content.
std::pair<Platform::RectTransform*, Platform::RectTransform*> PaddingStrips(SceneObject& content,
                                                                            const char* name, bool left) {
    Platform::RectTransform* padding = Platform::RectTransform::Create(content, name);
    // Both anchors have the same x, the left or right end of the content, and span its full
    // height. The pivot lies on that end as well, so the 60 wide rect extends inwards and follows
    // the end when the content grows with more rows.
    padding->SetAnchors({left ? 0.0f : 1.0f, 0.0f}, {left ? 0.0f : 1.0f, 1.0f});
    padding->SetPivot({left ? 0.0f : 1.0f, 0.5f});
    padding->SetSizeDelta({LIST_PADDING, 0.0f});
    // The rows are laid out in this same content. Without this flag the layout group would treat a
    // padding rect as one more row and shift the real ones.
    padding->Object().AddBehaviour<Platform::LayoutElement>()->SetIgnoreLayout(true);
    const std::string side = left ? "Left" : "Right";
    // The free strip comes first in the pair and the premium strip second; BuildTierView unpacks
    // them in that order. The joined names are temporaries that live until the end of the return
    // statement, so Strip can read them but must not keep the pointers.
    return {
        Strip(padding->Object(), ("Padding" + side + "FreePassBgContainer").c_str(), true, FREE_STRIP),
        Strip(padding->Object(), ("Padding" + side + "PremiumPassBgContainer").c_str(), false, PREMIUM_DARK)};
}

SeasonPassTierView* BuildTierView(SceneObject& parent) {
    Platform::RectTransform* view = Screen::Rect(
        parent, {.name = "SeasonPassTierView", .position = {-LIST.x / 2.0f, -130.0f}, .size = LIST});
    // The pivot moves to the left edge while the position stays at -900, so the view spans -900 to
    // 900 and is centred on the canvas. Vertically it covers -520 to 260, which leaves 20 below
    // the panels, whose lower edge is at 280.
    view->SetPivot({0.0f, 0.5f});
    const Components::UI::HorizontalScrollStrip strip = Components::UI::MakeHorizontalScrollStrip(
        view->Object(), "TierEntityContainer", Palette::NIGHT, LIST_PADDING, ROW_SPACING);
    Platform::RectTransform* content = strip.Content;
    Components::UI::KScrollRect* scroll = strip.Scroll;
    Platform::HorizontalLayoutGroup* layout = strip.Layout;
    SeasonPassTierView::SceneReferences r;
    // The strips first, so the rows draw over them.
    std::tie(r.PaddingLeftFreePassBgContainer, r.PaddingLeftPremiumPassBgContainer) =
        PaddingStrips(content->Object(), "PaddingLeft", true);
    std::tie(r.PaddingRightFreePassBgContainer, r.PaddingRightPremiumPassBgContainer) =
        PaddingStrips(content->Object(), "PaddingRight", false);
    // The rows hang under their own child, after the padding strips.
    r.TierEntityContainer = &content->Object();
    r.LayoutGroup = layout;
    r.ScrollRect = scroll;
    auto* tiers = view->Object().AddBehaviour<SeasonPassTierView>();
    tiers->SetSceneReferences(r);
    return tiers;
}

// Creates a titled area's holder with its plate already inside, so whatever the caller adds draws
// over the plate. Child positions are relative to the panel's centre, and switching the returned
// object off hides the plate and contents together.
SceneObject& Panel(SceneObject& parent, const char* name, Vec2 position, Vec2 size, Color color) {
    SceneObject& panel = Screen::Rect(parent, {.name = name, .position = position, .size = size})->Object();
    Screen::Box(panel, {.name = "ImgPanel", .size = size, .color = color});
    return panel;
}

// Builds the whole menu once and keeps pointers to the parts that change. Fixed labels get their
// text here; value fields are created without one and are filled through the references.
void BuildSeasonPassMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    SeasonPassMenuView::SceneReferences r;
    Screen::Cover(root, {.name = "ImgBackground", .color = Palette::NIGHT});

    // The top bar: the season, both timers, the hide button.
    r.TxtSeasonName = Screen::Bordered(root, {.name = "TxtSeasonName",
                                              .position = {-640.0f, 470.0f},
                                              .size = {560.0f, 90.0f},
                                              .fontSize = 72.0f,
                                              .color = Palette::ORANGE});
    Screen::TextIn(root, {.name = "TxtSeasonEndsLabel",
                          .position = {-130.0f, 490.0f},
                          .size = {380.0f, 40.0f},
                          .text = "SEASON ENDS IN",
                          .fontSize = 28.0f,
                          .color = Palette::MIST});
    r.TxtCurrentSeasonTimeLeft = Screen::TextIn(root, {.name = "TxtCurrentSeasonTimeLeft",
                                                       .position = {-130.0f, 445.0f},
                                                       .size = {380.0f, 50.0f},
                                                       .fontSize = 44.0f});
    Screen::TextIn(root, {.name = "TxtNextSeasonLabel",
                          .position = {280.0f, 490.0f},
                          .size = {380.0f, 40.0f},
                          .text = "NEXT SEASON IN",
                          .fontSize = 28.0f,
                          .color = Palette::MIST});
    r.TxtTimeLeftUntilNextSeason = Screen::TextIn(root, {.name = "TxtTimeLeftUntilNextSeason",
                                                         .position = {280.0f, 445.0f},
                                                         .size = {380.0f, 50.0f},
                                                         .fontSize = 44.0f});
    // The button takes its name from the view's own constant, as do the activate, claim and skip
    // buttons, so the builder and the code that looks for the name cannot drift apart.
    r.BtnHide = Screen::Button(root, {.name = SeasonPassMenuView::BTN_HIDE,
                                      .position = {830.0f, 470.0f},
                                      .size = {180.0f, 90.0f},
                                      .color = Palette::NIGHT_LIGHT,
                                      .text = "BACK"});

    // The current tier.
    SceneObject& progress =
        Panel(root, "GoProgressContainer", {-640.0f, 340.0f}, {560.0f, 120.0f}, Palette::PANEL);
    Screen::TextIn(progress, {.name = "TxtTierLabel",
                              .position = {-190.0f, 0.0f},
                              .size = {140.0f, 50.0f},
                              .text = "TIER",
                              .fontSize = 36.0f,
                              .color = Palette::MIST});
    r.TxtCurrentTier = Screen::Bordered(progress, {.name = "TxtCurrentTier",
                                                   .position = {-80.0f, 0.0f},
                                                   .size = {100.0f, 90.0f},
                                                   .fontSize = 70.0f,
                                                   .color = Palette::ORANGE});
    Screen::TextIn(progress, {.name = "TxtXpLabel",
                              .position = {60.0f, 0.0f},
                              .size = {80.0f, 50.0f},
                              .text = "XP",
                              .fontSize = 36.0f,
                              .color = Palette::MIST});
    r.TxtCurrentProgress = Screen::TextIn(progress, {.name = "TxtCurrentProgress",
                                                     .position = {175.0f, 0.0f},
                                                     .size = {180.0f, 60.0f},
                                                     .fontSize = 44.0f});
    r.GoProgressContainer = &progress;

    // The premium pass: the invitation, or the pass held.
    SceneObject& activate =
        Panel(root, "GoSeasonPassActivateContainer", {480.0f, 340.0f}, {820.0f, 120.0f}, PREMIUM);
    Screen::TextIn(activate, {.name = "TxtActivateLabel",
                              .position = {-230.0f, 20.0f},
                              .size = {340.0f, 50.0f},
                              .text = "PREMIUM PASS",
                              .fontSize = 40.0f,
                              .color = GOLD});
    Screen::TextIn(activate, {.name = "TxtActivateHint",
                              .position = {-230.0f, -28.0f},
                              .size = {340.0f, 40.0f},
                              .text = "MORE REWARDS",
                              .fontSize = 28.0f,
                              .color = Palette::MIST});
    r.TxtActivateValue = Screen::TextIn(activate, {.name = "TxtActivateValue",
                                                   .position = {20.0f, 0.0f},
                                                   .size = {140.0f, 80.0f},
                                                   .fontSize = 64.0f,
                                                   .color = GOLD});
    r.BtnActivate = Screen::Button(activate, {.name = SeasonPassMenuView::BTN_ACTIVATE,
                                              .position = {260.0f, 0.0f},
                                              .size = {260.0f, 90.0f},
                                              .color = GOLD,
                                              .text = "ACTIVATE",
                                              .textColor = Palette::NIGHT});
    r.GoSeasonPassActivateContainer = &activate;
    // Has the same position and size as the activate panel, 70 to 890 across, so the two are
    // alternatives: with both on, this one would cover the other and its button.
    SceneObject& started =
        Panel(root, "GoSeasonPassStartedContainer", {480.0f, 340.0f}, {820.0f, 120.0f}, PREMIUM);
    Screen::TextIn(started, {.name = "TxtStartedLabel",
                             .position = {-120.0f, 0.0f},
                             .size = {480.0f, 60.0f},
                             .text = "PREMIUM PASS ACTIVE",
                             .fontSize = 44.0f,
                             .color = GOLD});
    r.TxtStartedValue = Screen::TextIn(started, {.name = "TxtStartedValue",
                                                 .position = {260.0f, 0.0f},
                                                 .size = {160.0f, 80.0f},
                                                 .fontSize = 64.0f,
                                                 .color = GOLD});
    r.GoSeasonPassStartedContainer = &started;
    // Lies exactly over the progress panel, so it replaces the tier and XP display and is not
    // shown beside it.
    SceneObject& next =
        Panel(root, "GoNextSeasonInfoContainer", {-640.0f, 340.0f}, {560.0f, 120.0f}, Palette::PANEL);
    Screen::TextIn(next, {.name = "TxtNextSeasonInfo",
                          .size = {520.0f, 60.0f},
                          .text = "CLAIM YOUR REWARDS",
                          .fontSize = 40.0f,
                          .color = Palette::ORANGE});
    r.GoNextSeasonInfoContainer = &next;
    // All four panels start hidden, so the menu never shows a wrong one of either pair before the
    // season's state is known.
    for (SceneObject* panel : {&progress, &activate, &started, &next}) panel->SetActive(false);

    // The tracks' names at the list's left edge, then the list.
    r.SeasonPassTierView = BuildTierView(root);

    // Created after the panels and the list so that it follows them in drawing order, and switched
    // off until a request is under way.
    SceneObject& waiting = Screen::Fill(root, "GoWaitingResponse");
    Screen::Cover(waiting, {.name = "ImgDim"});
    Screen::TextIn(
        waiting,
        {.name = "TxtWaiting", .size = {600.0f, 80.0f}, .text = "PLEASE WAIT...", .fontSize = 56.0f});
    waiting.SetActive(false);
    r.GoWaitingResponse = &waiting;
    root.AddBehaviour<SeasonPassMenuView>()->SetSceneReferences(r);
}

}  // namespace

// The builders are local to this file, so the templates that point at them have to be defined
// here. A template has to be registered before its name can be instantiated.
const Tessaly::Mvc::KViewTemplate SeasonPassMenuView::TEMPLATE{"SeasonPassMenuView",
                                                               &BuildSeasonPassMenuView};
const Tessaly::Mvc::KViewTemplate SeasonPassTierEntityView::TEMPLATE{"SeasonPassTierEntityView",
                                                                     &BuildTierEntityView};
// Free and premium singles share one view type and differ just in the plate colour picked by the
// first flag, so code that works with the view needs no case for the track.
const Tessaly::Mvc::KViewTemplate SeasonPassTierEntitySingleRewardView::FREE_TEMPLATE{
    "SeasonPass_Free_SingleRewardContainer", [](SceneObject& root) {
        BuildRewardContainer<SeasonPassTierEntitySingleRewardView>(root, false, false);
    }};
const Tessaly::Mvc::KViewTemplate SeasonPassTierEntitySingleRewardView::PREMIUM_TEMPLATE{
    "SeasonPass_Premium_SingleRewardContainer",
    [](SceneObject& root) { BuildRewardContainer<SeasonPassTierEntitySingleRewardView>(root, true, false); }};
// Two rewards exist for the premium track only, hence a single template here where the single view
// has two.
const Tessaly::Mvc::KViewTemplate SeasonPassTierEntityDoubleRewardView::TEMPLATE{
    "SeasonPass_Premium_DoubleRewardContainer",
    [](SceneObject& root) { BuildRewardContainer<SeasonPassTierEntityDoubleRewardView>(root, true, true); }};
// Gem and gold widgets are built without a banner, so their banner and rarity lists are empty; the
// card and box widgets below pass true and get both.
const Tessaly::Mvc::KViewTemplate SeasonPassTierGemRewardUI::TEMPLATE{
    "SeasonPass_RewardGemUI",
    [](SceneObject& root) { BuildRewardUI<SeasonPassTierGemRewardUI>(root, Palette::NIGHT_LIGHT, false); }};
const Tessaly::Mvc::KViewTemplate SeasonPassTierGoldRewardUI::TEMPLATE{
    "SeasonPass_RewardGoldUI",
    [](SceneObject& root) { BuildRewardUI<SeasonPassTierGoldRewardUI>(root, Palette::NIGHT_LIGHT, false); }};
const Tessaly::Mvc::KViewTemplate SeasonPassTierCardRewardUI::TEMPLATE{
    "SeasonPass_RewardCardUI",
    [](SceneObject& root) { BuildRewardUI<SeasonPassTierCardRewardUI>(root, Palette::NIGHT_LIGHT, true); }};
const Tessaly::Mvc::KViewTemplate SeasonPassTierBoxRewardUI::TEMPLATE{
    "SeasonPass_RewardBoxUI",
    [](SceneObject& root) { BuildRewardUI<SeasonPassTierBoxRewardUI>(root, Palette::NIGHT_LIGHT, true); }};

}  // namespace Tessaly::Swishvale::Passes
