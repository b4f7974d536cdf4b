/*
 * Builds the Free TV tab and its reward plates as scene objects in code, and ties each view's name
 * to its builder in the TEMPLATE constants at the end. The plate builders share BuildPlate for the
 * background, TV sign, button and optional countdown, then add their own parts and pass the
 * collected pointers to their screen's behaviour. The tab's builder makes the header and a
 * vertical column, and has the view factory place the plates in it from the top down. The plates
 * leave it hidden, and the parts that replace the watch button are hidden within them too.
 */
#include <memory>
#include <string>

#include "freetv/presentation/FreeTvMenuView.h"
#include "freetv/presentation/FreeTvScreenBoxUI.h"
#include "freetv/presentation/FreeTvScreenCardUI.h"
#include "freetv/presentation/FreeTvScreenCurrencyUI.h"
#include "freetv/presentation/FreeTvScreenSupport.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

// The Free TV tab on the lobby's 1920 x 1080 canvas: the "FREE TV" header over one column of
// reward screens. Every screen is a 1400 x 120 plate: the TV sign and the reward's sign with
// its amount or name at its left, and at its right either the green watch button with "FREE"
// and the advert sign, or the countdown to the cycle's renewal; a box plate shows the box's
// picture over the TV; a card plate below its unlock level is dimmed under a padlock; the
// light sweep is a pale bar that crosses a plate once.
namespace Tessaly::Swishvale::FreeTV {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Vec2 SCREEN_SIZE{1400.0f, 120.0f};
// With 120 high plates this gives a pitch of 130, and the 640 high column holds exactly five of
// them: 5 * 120 + 4 * 10 = 640.
constexpr float SCREEN_SPACING = 10.0f;
constexpr float SWEEP_SECONDS = 0.7f;
// The bar's centre travels from -660 to 660 on a plate that ends at 700. Tilted by 14 degrees, the
// 60 x 150 bar is about 95 wide overall, so its corners just reach the plate's ends.
constexpr float SWEEP_REACH = 660.0f;
constexpr Color PLATE = Color::FromBytes(38, 52, 96);
constexpr Color TV = Color::FromBytes(90, 110, 170);
constexpr Color GEM = Color::FromBytes(64, 214, 255);
constexpr Color COIN = Color::FromBytes(255, 201, 40);
constexpr Color SWEEP = Color::FromBytes(255, 255, 255, 60);
constexpr Color BOX = Color::FromBytes(70, 160, 255);
// The same green as #70DE54 in the pack's text line (0x70 = 112, 0xDE = 222, 0x54 = 84); changing
// one without the other makes the sign and the word differ.
constexpr Color PACK = Color::FromBytes(112, 222, 84);
constexpr Color LOCK_SHADE = Color::FromBytes(0, 0, 0, 150);

// Off at rest; the sweep shows the bar and carries it across the plate once.
Platform::AnimationPlayer* Lightsweep(SceneObject& root, const char* state) {
    using Clip = Platform::AnimationClip;
    // The 30 of extra height lets the tilted bar still span the plate from top to bottom. The clip
    // below addresses the bar by this name, so the strings have to stay equal.
    Platform::Image* bar = Screen::Box(root, {.name = "Lightsweep",
                                              .position = {-SWEEP_REACH, 0.0f},
                                              .size = {60.0f, SCREEN_SIZE.y + 30.0f},
                                              .color = SWEEP,
                                              .rotation = 14.0f});
    bar->Object().SetActive(false);
    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    // An idle clip without keys or length: it moves nothing, and the bar stays hidden as set
    // above.
    animator->AddState(Screen::BUTTON_IDLE_STATE, std::make_shared<Clip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    auto sweep = std::make_shared<Clip>(state, SWEEP_SECONDS);
    // The bar is switched on at 0 and off at 0.7 seconds, the moment it arrives at the far side,
    // so none of it is left standing on the plate after a sweep.
    sweep->AddActiveKeys("Lightsweep", {{0.0f, true}, {SWEEP_SECONDS, false}})
        .AddFloatCurve("Lightsweep",
                       Platform::AnimationCurve(
                           {{0.0f, -SWEEP_REACH, 0.0f, 0.0f}, {SWEEP_SECONDS, SWEEP_REACH, 0.0f, 0.0f}}),
                       Clip::LocalPositionX());
    animator->AddState(state, sweep);
    return animator;
}

// The parts of a plate that its screen's behaviour needs, as plain pointers to objects that live
// in the scene. TimeContainer and TxtRemainingTime stay null on a plate built without a countdown.
struct Plate {
    SceneObject* ButtonContainer = nullptr;
    UI::Controls::KButton* BtnWatchVideo = nullptr;
    SceneObject* TimeContainer = nullptr;
    Components::UI::BorderedTextUIComponent* TxtRemainingTime = nullptr;
};

// The plate, its TV sign at the left and, at its right, the watch button "FREE" with the
// advert sign; with `countdown` also the renewal countdown in the button's place.
Plate BuildPlate(SceneObject& root, Color sign, bool countdown) {
    Plate p;
    // The column's layout group is told not to size its children, so a plate has to set its own
    // size.
    Platform::RectTransform::Of(root).SetSizeDelta(SCREEN_SIZE);
    Screen::Box(root, {.name = "ImgBackground", .size = SCREEN_SIZE, .color = PLATE});
    SceneObject& tv =
        Screen::Box(root,
                    {.name = "ImgTv", .position = {-600.0f, 0.0f}, .size = {140.0f, 104.0f}, .color = TV})
            ->Object();
    Screen::Box(tv, {.name = "ImgScreen", .size = {118.0f, 82.0f}, .color = Palette::NIGHT});
    Screen::Box(tv, {.name = "ImgSign", .size = {54.0f, 54.0f}, .color = sign, .rotation = 45.0f});
    SceneObject& buttons =
        Screen::Rect(root, {.name = "ButtonContainer", .position = {460.0f, 0.0f}, .size = {380.0f, 130.0f}})
            ->Object();
    p.ButtonContainer = &buttons;
    p.BtnWatchVideo = Screen::Button(
        buttons,
        {.name = "BtnWatchVideo", .size = {360.0f, 100.0f}, .color = Palette::GREEN, .text = "FREE"});
    SceneObject& advert =
        Screen::Box(
            p.BtnWatchVideo->Object(),
            {.name = "ImgAd", .position = {-120.0f, 0.0f}, .size = {70.0f, 50.0f}, .color = Palette::CREAM})
            ->Object();
    Screen::Box(advert,
                {.name = "ImgPlay", .size = {22.0f, 22.0f}, .color = Palette::GREEN, .rotation = 45.0f});
    // Plates without a countdown end here, with the two time pointers still null; a builder that
    // passes false must not use them.
    if (!countdown) return p;
    // Same place and size as ButtonContainer. It is hidden further down while the buttons stay
    // active, so the two do not overlap at the start; whoever switches one on has to switch the
    // other off.
    SceneObject& time =
        Screen::Rect(root, {.name = "TimeContainer", .position = {460.0f, 0.0f}, .size = {380.0f, 130.0f}})
            ->Object();
    Screen::Bordered(time, {.name = "TxtRenewal",
                            .position = {0.0f, 30.0f},
                            .size = {380.0f, 50.0f},
                            .text = "MORE IN",
                            .fontSize = 36.0f,
                            .color = Palette::MIST});
    p.TxtRemainingTime = Screen::Bordered(
        time,
        {.name = "TxtRemainingTime", .position = {0.0f, -25.0f}, .size = {380.0f, 64.0f}, .fontSize = 56.0f});
    p.TxtRemainingTime->SetRichText(true);
    time.SetActive(false);
    p.TimeContainer = &time;
    return p;
}

// Adds the upper text line of a plate. Its box is 500 wide around -250, so left-aligned text
// starts at -500, clear of the TV sign, which ends at -600 + 70 = -530.
Components::UI::BorderedTextUIComponent* Title(SceneObject& root, const std::string& name, const char* text) {
    return Screen::Bordered(root, {.name = name,
                                   .position = {-250.0f, 27.0f},
                                   .size = {500.0f, 54.0f},
                                   .text = text,
                                   .fontSize = 44.0f,
                                   .color = Palette::ORANGE,
                                   .align = Platform::TextAlign::Left});
}

// Adds the lower text line with markup enabled, so part of it can be coloured. The box is 620 wide
// around -190 and so starts at -500, level with the title, and its top at -2 stays just below the
// title's lower edge at 0.
Components::UI::BorderedTextUIComponent* Line(SceneObject& root, const std::string& name) {
    Components::UI::BorderedTextUIComponent* text =
        Screen::Bordered(root, {.name = name,
                                .position = {-190.0f, -32.0f},
                                .size = {620.0f, 60.0f},
                                .fontSize = 48.0f,
                                .align = Platform::TextAlign::Left});
    text->SetRichText(true);
    return text;
}

template <typename TScreen>
void BuildCurrencyScreen(SceneObject& root, const char* title, Color sign, const char* amountName,
                         bool sweep) {
    // TScreen supplies the reference struct, whose member names have to match those assigned
    // below. The references are gathered first and handed over in one call once the plate is
    // complete.
    typename TScreen::SceneReferences r;
    const Plate p = BuildPlate(root, sign, true);
    Title(root, "TxtTitle", title);
    Screen::Box(root, {.name = "ImgAmountIcon",
                       .position = {-475.0f, -27.0f},
                       .size = {40.0f, 40.0f},
                       .color = sign,
                       .rotation = 45.0f});
    // The text starts at -190 - 250 = -440. The diamond before it, a 40 square turned by 45
    // degrees, reaches about 28 to each side of -475 and so ends near -447.
    r.TxtAmount = Screen::Bordered(root, {.name = amountName,
                                          .position = {-190.0f, -27.0f},
                                          .size = {500.0f, 56.0f},
                                          .fontSize = 48.0f,
                                          .align = Platform::TextAlign::Left});
    r.GoButtonContainer = p.ButtonContainer;
    r.BtnWatchVideo = p.BtnWatchVideo;
    r.GoTimeContainer = p.TimeContainer;
    r.TxtRemainingTime = p.TxtRemainingTime;
    // This is an ordinary run-time test, so LIGHTSWEEP_ANIMATION and LightsweepAnimator must exist
    // in TScreen even for a screen that passes false. Without a sweep, no bar or animation player
    // is added.
    if (sweep) r.LightsweepAnimator = Lightsweep(root, TScreen::LIGHTSWEEP_ANIMATION);
    root.AddBehaviour<TScreen>()->SetSceneReferences(r);
}

// A card plate: the card with its rarity's glow, "<color=...>2 Common" and, below the
// rarity's lowest unlock level, a dimmed plate with the padlock and "OPEN AT LVL 7" over the
// button.
template <typename TScreen>
void BuildCardScreen(SceneObject& root, const char* amountName, Color card) {
    typename TScreen::SceneReferences r;
    const Plate p = BuildPlate(root, card, true);
    // The glow is its own image with the card as its child, so its colour can be changed through
    // ImgGlow without touching the card's.
    r.ImgGlow = Screen::Box(
        root,
        {.name = "ImgGlow", .position = {-475.0f, -32.0f}, .size = {58.0f, 70.0f}, .color = Palette::CREAM});
    Screen::Box(r.ImgGlow->Object(), {.name = "ImgCard", .size = {34.0f, 46.0f}, .color = card});
    Title(root, "TxtTitle", "FREE CARDS");
    r.TxtAmount = Line(root, amountName);
    r.GoButtonContainer = p.ButtonContainer;
    r.BtnWatchVideo = p.BtnWatchVideo;
    r.GoTimeContainer = p.TimeContainer;
    r.TxtRemainingTime = p.TxtRemainingTime;
    // The locked state has two parts, both hidden at first: this shade over the whole plate and
    // the padlock sign over the button. They are referenced separately, so both need switching to
    // lock or unlock a plate.
    SceneObject& locked =
        Screen::Box(root, {.name = "LockedContainer", .size = SCREEN_SIZE, .color = LOCK_SHADE})->Object();
    locked.SetActive(false);
    r.GoLockedContainer = &locked;
    // Added after the shade so that it is not dimmed with the rest. At 380 x 100 in the button's
    // place, it covers the 360 x 100 watch button with 10 to spare on either side.
    SceneObject& lock = Screen::Box(root, {.name = "LockedManipulationContainer",
                                           .position = {460.0f, 0.0f},
                                           .size = {380.0f, 100.0f},
                                           .color = Palette::NIGHT_LIGHT})
                            ->Object();
    Screen::Box(
        lock,
        {.name = "ImgLock", .position = {-140.0f, 0.0f}, .size = {50.0f, 56.0f}, .color = Palette::MIST});
    r.TxtRequiredLevelToUnlock = Screen::Bordered(lock, {.name = "TxtRequiredLevelToUnlock",
                                                         .position = {35.0f, 0.0f},
                                                         .size = {280.0f, 60.0f},
                                                         .fontSize = 40.0f,
                                                         .color = Palette::MIST});
    lock.SetActive(false);
    r.GoLockedManipulationContainer = &lock;
    root.AddBehaviour<TScreen>()->SetSceneReferences(r);
}

// A box plate: the box's large picture at the left, its title and its coloured name.
template <typename TScreen>
void BuildBoxScreen(SceneObject& root, const char* titleName, const char* nameName) {
    typename TScreen::SceneReferences r;
    // No countdown is asked for, so only the watch button is taken from the plate, and a box
    // screen has no time container to switch to.
    const Plate p = BuildPlate(root, BOX, false);
    // Centred on the TV sign and added after it, so the box's picture covers the TV's screen and
    // the coloured sign on it.
    r.ImgBoxMain = Screen::Box(root, {.name = "ImgBoxMain",
                                      .position = {-600.0f, 0.0f},
                                      .size = {120.0f, 108.0f},
                                      .color = Palette::CREAM});
    // Both texts are created empty and kept as references, because the title and the name depend
    // on the box being shown.
    r.TxtTitle = Title(root, titleName, "");
    r.TxtName = Line(root, nameName);
    r.BtnWatchVideo = p.BtnWatchVideo;
    r.LightsweepAnimator = Lightsweep(root, ScreenSupport::LIGHTSWEEP_ANIMATION);
    root.AddBehaviour<TScreen>()->SetSceneReferences(r);
}

void BuildPackScreen(SceneObject& root) {
    FreeTvScreenCharacterCardPackUI::SceneReferences r;
    const Plate p = BuildPlate(root, PACK, true);
    Title(root, "TxtTitle", "FREE CARD PACK");
    // The wording is fixed, so the text is set here and no reference to it is kept. The colour tag
    // works because Line has switched markup on.
    Line(root, "TxtPack")->SetText("Get a <color=#70DE54>Character</color> Pack");
    r.GoButtonContainer = p.ButtonContainer;
    r.BtnWatchVideo = p.BtnWatchVideo;
    r.GoTimeContainer = p.TimeContainer;
    r.TxtRemainingTime = p.TxtRemainingTime;
    r.LightsweepAnimator = Lightsweep(root, ScreenSupport::LIGHTSWEEP_ANIMATION);
    root.AddBehaviour<FreeTvScreenCharacterCardPackUI>()->SetSceneReferences(r);
}

// Builds the whole tab: canvas, background, header and column. The plates are separate views
// placed inside the column, and the tab's own behaviour gets pointers to them.
void BuildFreeTvMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, "Lobby", 40);
    FreeTvMenuView::SceneReferences r;
    Screen::Cover(root, {.name = "Background", .color = Palette::NIGHT, .blocking = false});
    Screen::Bordered(root, {.name = "TxtHeader",
                            .position = {0.0f, 370.0f},
                            .size = {900.0f, 90.0f},
                            .text = "FREE TV",
                            .fontSize = 70.0f,
                            .color = Palette::ORANGE});
    // The header's lower edge is at 370 - 45 = 325. With the pivot moved to the top edge, the
    // column starts at 318 and runs down to -322; with a centred pivot it would reach up to 638
    // and cover the header.
    Platform::RectTransform* column = Screen::Rect(
        root, {.name = "ScreenContainer", .position = {0.0f, 318.0f}, .size = {SCREEN_SIZE.x, 640.0f}});
    // The column hangs from the header: the screens fill it from its top.
    Platform::RectTransform::Of(column->Object()).SetPivot({0.5f, 1.0f});
    auto* layout = column->Object().AddBehaviour<Platform::VerticalLayoutGroup>();
    layout->SetSpacing(SCREEN_SPACING);
    // Plates keep the size they set in BuildPlate; the group only stacks them, and without forced
    // expansion a short list stays packed at the top instead of spreading over the column.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::UpperCenter);
    r.ScreenContainer = &column->Object();
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    // The order of these calls is the order of the plates from the top: coins, card pack, boxes,
    // epic cards.
    r.FreeTvScreenGoldUI = factory.PlaceView<FreeTvScreenGoldUI>(column->Object());
    r.FreeTvScreenCharacterCardPackUI = factory.PlaceView<FreeTvScreenCharacterCardPackUI>(column->Object());
    for (int i = 0; i < FreeTvMenuView::BOX_SCREEN_COUNT; ++i)
        if (auto* box = factory.PlaceView<FreeTvScreenBoxRepeatableUI>(column->Object())) {
            // The copies come from one template and would share a name, so each gets its number,
            // starting at 1. A box that could not be placed is skipped, which means the list can
            // be shorter than BOX_SCREEN_COUNT and its users should go by its size.
            box->Object().SetName("FreeTvScreenBoxRepeatableUI" + std::to_string(i + 1));
            r.FreeTvScreenBoxRepeatableUIList.push_back(box);
        }
    r.FreeTvScreenCardEpicUI = factory.PlaceView<FreeTvScreenCardEpicUI>(column->Object());
    // Hides each plate placed so far, so the tab opens empty until its plates are switched on. A
    // plate added after this loop would start visible.
    for (auto& child : column->Object().Children()) child->SetActive(false);
    root.AddBehaviour<FreeTvMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate FreeTvScreenGoldUI::TEMPLATE{
    "FreeTvScreenGoldUI", [](SceneObject& root) {
        BuildCurrencyScreen<FreeTvScreenGoldUI>(root, "FREE COINS", COIN, "TxtGoldAmount", true);
    }};
// Built like the coin plate, but without the light sweep.
const Tessaly::Mvc::KViewTemplate FreeTvScreenGemUI::TEMPLATE{
    "FreeTvScreenGemUI", [](SceneObject& root) {
        BuildCurrencyScreen<FreeTvScreenGemUI>(root, "FREE GEMS", GEM, "TxtGemAmount", false);
    }};
// The three card templates differ in the name of the amount text and the colour of the card; the
// layout and the locked state come from BuildCardScreen.
const Tessaly::Mvc::KViewTemplate FreeTvScreenCardCommonUI::TEMPLATE{
    "FreeTvScreenCardCommonUI", [](SceneObject& root) {
        BuildCardScreen<FreeTvScreenCardCommonUI>(root, "TxtCommonCardAmount",
                                                  Color::FromBytes(150, 200, 230));
    }};
const Tessaly::Mvc::KViewTemplate FreeTvScreenCardRareUI::TEMPLATE{
    "FreeTvScreenCardRareUI", [](SceneObject& root) {
        BuildCardScreen<FreeTvScreenCardRareUI>(root, "TxtRareCardAmount", Color::FromBytes(70, 160, 255));
    }};
const Tessaly::Mvc::KViewTemplate FreeTvScreenCardEpicUI::TEMPLATE{
    "FreeTvScreenCardEpicUI", [](SceneObject& root) {
        BuildCardScreen<FreeTvScreenCardEpicUI>(root, "TxtEpicCardAmount", Color::FromBytes(190, 90, 255));
    }};
// The two box templates share one layout and differ in their screen type and in the names given to
// the title and name texts.
const Tessaly::Mvc::KViewTemplate FreeTvScreenBoxRepeatableUI::TEMPLATE{
    "FreeTvScreenBoxRepeatableUI",
    [](SceneObject& root) { BuildBoxScreen<FreeTvScreenBoxRepeatableUI>(root, "TxtHeader", "TxtBoxName"); }};
const Tessaly::Mvc::KViewTemplate FreeTvScreenBoxOneTimeUI::TEMPLATE{
    "FreeTvScreenBoxOneTimeUI", [](SceneObject& root) {
        BuildBoxScreen<FreeTvScreenBoxOneTimeUI>(root, "TxtBoxNameTitle", "TxtBoxNameBar");
    }};
const Tessaly::Mvc::KViewTemplate FreeTvScreenCharacterCardPackUI::TEMPLATE{"FreeTvScreenCharacterCardPackUI",
                                                                            &BuildPackScreen};
const Tessaly::Mvc::KViewTemplate FreeTvMenuView::TEMPLATE{"FreeTvMenuView", &BuildFreeTvMenuView};

}  // namespace Tessaly::Swishvale::FreeTV
