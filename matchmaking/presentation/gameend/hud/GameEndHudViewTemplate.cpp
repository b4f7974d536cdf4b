/*
 * Builds the match-end row's scene objects in code and registers the builder as the view's
 * template. Each bar builder makes a frame at its index in the row, adds the widgets to it,
 * collects pointers to them and hands these to the behaviour it attaches to that frame.
 * BuildGameEndHudView does the same one level up: it builds the four bars, deactivates them and
 * gives them to the view. Positions inside a bar are relative to the frame's centre, so a bar
 * moves as a whole with its index.
 */
#include <string>

#include "matchmaking/presentation/gameend/hud/GameEndHudCoinBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudGemBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudSeasonPassBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudView.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudXpBarUI.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The row of bars along the top of a 1920 x 1080 canvas (origin at the centre): level,
// coins, gems, season pass, each 400 wide. The row has a canvas of its own over the end
// screen and under the match scene's popups.
namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr const char* CANVAS_SORTING_LAYER = "Popup";
constexpr int CANVAS_SORTING_ORDER = 600;
// The bars are 84 high, so they reach from 428 to 512 and leave 28 units to the canvas top at 540.
constexpr float ROW_Y = 470.0f;
// Also the source of the offsets at a bar's ends, which use half of it: a new width moves the
// star, coin, gem, tier box, plus badge and claim dot, but not the sliders, whose place and size
// are fixed numbers.
constexpr Vec2 BAR_SIZE{400.0f, 84.0f};
// Must leave room for the emblems that stick out to the left of their bars: the star's rect begins
// 28 units outside its frame, the coin 20.
constexpr float BAR_GAP = 60.0f;
constexpr Color COIN = Color::FromBytes(255, 204, 51);
constexpr Color GEM = Color::FromBytes(90, 220, 255);
constexpr Color STAR = Color::FromBytes(255, 196, 40);
constexpr Color PASS = Color::FromBytes(180, 110, 255);
constexpr Color CLAIM = Color::FromBytes(232, 62, 11);

// Centres four bars on x = 0, with 1.5 as the middle of the indices 0 to 3; another number of bars
// needs another middle. The step is 400 + 60 = 460, which gives -690, -230, 230 and 690, so the
// row spans -890 to 890 and leaves 70 units on either side.
float BarX(int index) {
    return (static_cast<float>(index) - 1.5f) * (BAR_SIZE.x + BAR_GAP);
}

// A bar's frame at its place in the row: the view shows and hides it as one.
SceneObject& Frame(SceneObject& root, const char* name, int index) {
    // The returned object later carries the bar's behaviour, so hiding that object takes the
    // background and all widgets with it.
    SceneObject& frame =
        Screen::Rect(root, {.name = name, .position = {BarX(index), ROW_Y}, .size = BAR_SIZE})->Object();
    Screen::Box(frame, {.name = "ImgBg", .size = BAR_SIZE, .color = Palette::NIGHT_LIGHT});
    return frame;
}

// A progress bar in a shadow frame.
Platform::Slider* Bar(SceneObject& parent, const char* name, Vec2 position, Vec2 size, Color fillColor) {
    // The shadow is 8 units larger in both directions, which shows as a rim of 4 units around the
    // slider.
    Screen::Box(parent, {.name = std::string(name) + "Frame",
                         .position = position,
                         .size = size + Vec2{8.0f, 8.0f},
                         .color = Palette::SHADOW});
    return Screen::ProgressSlider(parent,
                                  {.name = name, .position = position, .size = size, .fillColor = fillColor});
}

// The button over a currency or pass bar, drawn as the bar's frame.
UI::Controls::KButton* FrameButton(SceneObject& frame, const char* name, Color color) {
    return Screen::Button(frame, {.name = name, .size = BAR_SIZE, .color = color});
}

// The plus badge at the bar's right end: the bar leads to the store.
SceneObject& PlusBadge(SceneObject& parent) {
    // The centre lies at 200 - 34 = 166, so the badge covers 140 to 192: 8 units short of the
    // bar's right edge and 20 clear of the 240 wide amount text, which ends at 120.
    SceneObject& badge = Screen::Box(parent, {.name = "ImgPlus",
                                              .position = {BAR_SIZE.x / 2.0f - 34.0f, 0.0f},
                                              .size = {52.0f, 52.0f},
                                              .color = Palette::GREEN})
                             ->Object();
    Screen::Label(badge, {.name = "Label", .text = "+", .fontSize = 46.0f});
    return badge;
}

GameEndHudXpBarUI* BuildXpBar(SceneObject& root) {
    SceneObject& frame = Frame(root, "GameEndHudXpBarUI", 0);
    GameEndHudXpBarUI::SceneReferences r;
    // Centred 40 units to the right to make room for the star: the slider covers -105 to 185,
    // while the star's rect ends at -132.
    r.XpSlider = Bar(frame, "SliderXp", {40.0f, 0.0f}, {290.0f, 44.0f}, Palette::ORANGE);
    r.TxtXpProgress = Screen::Bordered(frame, {.name = "TxtXpProgress",
                                               .position = {40.0f, 0.0f},
                                               .size = {290.0f, 44.0f},
                                               .text = "0/0",
                                               .fontSize = 32.0f});
    // The star: two squares turned against each other behind the level number.
    SceneObject& star = Screen::Rect(frame, {.name = "RtLvlStar",
                                             .position = {-BAR_SIZE.x / 2.0f + 20.0f, 0.0f},
                                             .size = {96.0f, 96.0f}})
                            ->Object();
    // Both squares are children of one object, so turning that object turns the whole star.
    Screen::Box(star, {.name = "ImgStarA", .size = {74.0f, 74.0f}, .color = STAR});
    Screen::Box(star, {.name = "ImgStarB", .size = {74.0f, 74.0f}, .color = STAR, .rotation = 45.0f});
    r.RtLvlStar = &star;
    // Parented to the frame and not to the star, so the number stays upright while the star spins.
    r.TxtLevel = Screen::Bordered(frame, {.name = "TxtLevel",
                                          .position = {-BAR_SIZE.x / 2.0f + 20.0f, 0.0f},
                                          .size = {96.0f, 70.0f},
                                          .text = "1",
                                          .fontSize = 44.0f,
                                          .color = Palette::NIGHT});
    auto* bar = frame.AddBehaviour<GameEndHudXpBarUI>();
    bar->SetSceneReferences(r);
    return bar;
}

GameEndHudCoinBarUI* BuildCoinBar(SceneObject& root) {
    SceneObject& frame = Frame(root, "GameEndHudCoinBarUI", 1);
    GameEndHudCoinBarUI::SceneReferences r;
    // The button has the size of the whole bar, so a click does not have to hit the plus badge.
    r.BtnCoin = FrameButton(frame, "BtnCoin", Palette::NIGHT_LIGHT);
    SceneObject& coin = Screen::Disc(frame, {.name = "RtCoin",
                                             .position = {-BAR_SIZE.x / 2.0f + 20.0f, 0.0f},
                                             .radius = 40.0f,
                                             .color = COIN})
                            ->Object();
    // A child of the outer disc, so it follows whatever is done to RtCoin; the radii of 28 and 40
    // leave a rim of 12.
    Screen::Disc(coin, {.name = "ImgCoinFace", .radius = 28.0f, .color = Color::FromBytes(230, 160, 20)});
    r.RtCoin = &coin;
    r.TxtSoftCurrency = Screen::Bordered(
        frame, {.name = "TxtSoftCurrency", .size = {240.0f, 60.0f}, .text = "0", .fontSize = 44.0f});
    r.ImgPlus = &PlusBadge(frame);
    auto* bar = frame.AddBehaviour<GameEndHudCoinBarUI>();
    bar->SetSceneReferences(r);
    return bar;
}

GameEndHudGemBarUI* BuildGemBar(SceneObject& root) {
    SceneObject& frame = Frame(root, "GameEndHudGemBarUI", 2);
    GameEndHudGemBarUI::SceneReferences r;
    r.BtnGem = FrameButton(frame, "BtnGem", Palette::NIGHT_LIGHT);
    // Turned by 45 degrees, the 56 unit square is about 79 across, close to the coin's 80, so the
    // two currency bars look alike in weight.
    Screen::Box(frame, {.name = "ImgGem",
                        .position = {-BAR_SIZE.x / 2.0f + 20.0f, 0.0f},
                        .size = {56.0f, 56.0f},
                        .color = GEM,
                        .rotation = 45.0f});
    r.TxtGem =
        Screen::Bordered(frame, {.name = "TxtGem", .size = {240.0f, 60.0f}, .text = "0", .fontSize = 44.0f});
    r.ImgPlus = &PlusBadge(frame);
    auto* bar = frame.AddBehaviour<GameEndHudGemBarUI>();
    bar->SetSceneReferences(r);
    return bar;
}

GameEndHudSeasonPassBarUI* BuildSeasonPassBar(SceneObject& root) {
    SceneObject& frame = Frame(root, "GameEndHudSeasonPassBarUI", 3);
    GameEndHudSeasonPassBarUI::SceneReferences r;
    r.BtnSeasonPass = FrameButton(frame, "BtnSeasonPass", Palette::NIGHT_LIGHT);
    // Same place and size as the experience slider, so the outer two bars match; the 80 unit tier
    // box takes the place of the star.
    r.CurrentTierProgressSlider =
        Bar(frame, "SliderCurrentTierProgress", {40.0f, 0.0f}, {290.0f, 44.0f}, PASS);
    // The text is only a placeholder: the bar's Init writes the real tier and progress when the
    // view shows it.
    r.TxtCurrentTierProgress = Screen::Bordered(frame, {.name = "TxtCurrentTierProgress",
                                                        .position = {40.0f, 0.0f},
                                                        .size = {290.0f, 44.0f},
                                                        .text = "0/0",
                                                        .fontSize = 32.0f});
    Screen::Box(frame, {.name = "ImgTier",
                        .position = {-BAR_SIZE.x / 2.0f + 20.0f, 0.0f},
                        .size = {80.0f, 80.0f},
                        .color = PASS});
    r.TxtCurrentTier = Screen::Bordered(frame, {.name = "TxtCurrentTier",
                                                .position = {-BAR_SIZE.x / 2.0f + 20.0f, 0.0f},
                                                .size = {80.0f, 70.0f},
                                                .text = "1",
                                                .fontSize = 44.0f});
    // Sits on the top right corner: its centre is at (190, 32) and its radius 16, so it sticks out
    // 6 units on both sides. InitContainers switches it with the claimable rewards.
    r.GoClaimIndicator =
        &Screen::Disc(frame, {.name = "GoClaimIndicator",
                              .position = {BAR_SIZE.x / 2.0f - 10.0f, BAR_SIZE.y / 2.0f - 10.0f},
                              .radius = 16.0f,
                              .color = CLAIM})
             ->Object();
    // The behaviour goes on the frame itself, and the references follow at once, before the view
    // can show the bar.
    auto* bar = frame.AddBehaviour<GameEndHudSeasonPassBarUI>();
    bar->SetSceneReferences(r);
    return bar;
}

void BuildGameEndHudView(SceneObject& root) {
    // The root has to fill the canvas, since the bars are placed from its centre.
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, CANVAS_SORTING_LAYER, CANVAS_SORTING_ORDER);
    GameEndHudView::SceneReferences r;
    r.XpBarUI = BuildXpBar(root);
    r.CoinBarUI = BuildCoinBar(root);
    r.GemBarUI = BuildGemBar(root);
    r.SeasonPassBarUI = BuildSeasonPassBar(root);
    // Every bar waits for the view to lay the row out.
    for (SceneObject* bar :
         {&r.XpBarUI->Object(), &r.CoinBarUI->Object(), &r.GemBarUI->Object(), &r.SeasonPassBarUI->Object()})
        bar->SetActive(false);
    // Comes last, when all four references are filled in and the bars are inactive, so the view's
    // first layout decides what appears.
    root.AddBehaviour<GameEndHudView>()->SetSceneReferences(r);
}

}  // namespace

// The one way to reach the builder from outside, since everything above has internal linkage.
const Tessaly::Mvc::KViewTemplate GameEndHudView::TEMPLATE{"GameEndHudView", BuildGameEndHudView};

}  // namespace Tessaly::Swishvale::Matchmaking
