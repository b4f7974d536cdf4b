#include <memory>

#include "freetv/presentation/FreeTvMenuView.h"
#include "freetv/presentation/FreeTvScreenCurrencyUI.h"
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
// reward screens. A currency screen is a 1400 x 170 plate: the TV sign and the currency's
// sign with the first step's amount at its left, and at its right either the green watch
// button with "FREE" and the advert sign, or the countdown to the cycle's renewal; the gold
// plate's light sweep is a pale bar that crosses it once.
namespace Tessaly::Swishvale::FreeTV {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Vec2 SCREEN_SIZE{1400.0f, 170.0f};
constexpr float SCREEN_SPACING = 24.0f;
constexpr float SWEEP_SECONDS = 0.7f;
constexpr float SWEEP_REACH = 660.0f;
constexpr Color PLATE = Color::FromBytes(38, 52, 96);
constexpr Color TV = Color::FromBytes(90, 110, 170);
constexpr Color GEM = Color::FromBytes(64, 214, 255);
constexpr Color COIN = Color::FromBytes(255, 201, 40);
constexpr Color SWEEP = Color::FromBytes(255, 255, 255, 60);

// Off at rest; the sweep shows the bar and carries it across the plate once.
Platform::AnimationPlayer* Lightsweep(SceneObject& root, const char* state) {
    using Clip = Platform::AnimationClip;
    Platform::Image* bar = Screen::Box(root, {.name = "Lightsweep",
                                              .position = {-SWEEP_REACH, 0.0f},
                                              .size = {60.0f, SCREEN_SIZE.y + 30.0f},
                                              .color = SWEEP,
                                              .rotation = 14.0f});
    bar->Object().SetActive(false);
    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(Screen::BUTTON_IDLE_STATE, std::make_shared<Clip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    auto sweep = std::make_shared<Clip>(state, SWEEP_SECONDS);
    sweep->AddActiveKeys("Lightsweep", {{0.0f, true}, {SWEEP_SECONDS, false}})
        .AddFloatCurve("Lightsweep",
                       Platform::AnimationCurve(
                           {{0.0f, -SWEEP_REACH, 0.0f, 0.0f}, {SWEEP_SECONDS, SWEEP_REACH, 0.0f, 0.0f}}),
                       Clip::LocalPositionX());
    animator->AddState(state, sweep);
    return animator;
}

template <typename TScreen>
void BuildCurrencyScreen(SceneObject& root, const char* title, Color sign, const char* amountName,
                         bool sweep) {
    Platform::RectTransform::Of(root).SetSizeDelta(SCREEN_SIZE);
    typename TScreen::SceneReferences r;
    Screen::Box(root, {.name = "ImgBackground", .size = SCREEN_SIZE, .color = PLATE});
    SceneObject& tv =
        Screen::Box(root,
                    {.name = "ImgTv", .position = {-600.0f, 0.0f}, .size = {150.0f, 115.0f}, .color = TV})
            ->Object();
    Screen::Box(tv, {.name = "ImgScreen", .size = {126.0f, 90.0f}, .color = Palette::NIGHT});
    Screen::Box(tv, {.name = "ImgSign", .size = {54.0f, 54.0f}, .color = sign, .rotation = 45.0f});
    Screen::Bordered(root, {.name = "TxtTitle",
                            .position = {-250.0f, 35.0f},
                            .size = {500.0f, 60.0f},
                            .text = title,
                            .fontSize = 48.0f,
                            .color = Palette::ORANGE,
                            .align = Platform::TextAlign::Left});
    Screen::Box(root, {.name = "ImgAmountIcon",
                       .position = {-475.0f, -35.0f},
                       .size = {42.0f, 42.0f},
                       .color = sign,
                       .rotation = 45.0f});
    r.TxtAmount = Screen::Bordered(root, {.name = amountName,
                                          .position = {-190.0f, -35.0f},
                                          .size = {500.0f, 60.0f},
                                          .fontSize = 52.0f,
                                          .align = Platform::TextAlign::Left});

    SceneObject& buttons =
        Screen::Rect(root, {.name = "ButtonContainer", .position = {460.0f, 0.0f}, .size = {380.0f, 130.0f}})
            ->Object();
    r.GoButtonContainer = &buttons;
    r.BtnWatchVideo = Screen::Button(
        buttons,
        {.name = "BtnWatchVideo", .size = {360.0f, 120.0f}, .color = Palette::GREEN, .text = "FREE"});
    SceneObject& advert =
        Screen::Box(
            r.BtnWatchVideo->Object(),
            {.name = "ImgAd", .position = {-120.0f, 0.0f}, .size = {70.0f, 50.0f}, .color = Palette::CREAM})
            ->Object();
    Screen::Box(advert,
                {.name = "ImgPlay", .size = {22.0f, 22.0f}, .color = Palette::GREEN, .rotation = 45.0f});
    SceneObject& time =
        Screen::Rect(root, {.name = "TimeContainer", .position = {460.0f, 0.0f}, .size = {380.0f, 130.0f}})
            ->Object();
    Screen::Bordered(time, {.name = "TxtRenewal",
                            .position = {0.0f, 30.0f},
                            .size = {380.0f, 50.0f},
                            .text = "MORE IN",
                            .fontSize = 36.0f,
                            .color = Palette::MIST});
    r.TxtRemainingTime = Screen::Bordered(
        time,
        {.name = "TxtRemainingTime", .position = {0.0f, -25.0f}, .size = {380.0f, 64.0f}, .fontSize = 56.0f});
    r.TxtRemainingTime->SetRichText(true);
    time.SetActive(false);
    r.GoTimeContainer = &time;
    if (sweep) r.LightsweepAnimator = Lightsweep(root, TScreen::LIGHTSWEEP_ANIMATION);
    root.AddBehaviour<TScreen>()->SetSceneReferences(r);
}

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
    Platform::RectTransform* column = Screen::Rect(
        root, {.name = "ScreenContainer", .position = {0.0f, 300.0f}, .size = {SCREEN_SIZE.x, 760.0f}});
    // The column hangs from the header: the screens fill it from its top.
    Platform::RectTransform::Of(column->Object()).SetPivot({0.5f, 1.0f});
    auto* layout = column->Object().AddBehaviour<Platform::VerticalLayoutGroup>();
    layout->SetSpacing(SCREEN_SPACING);
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::UpperCenter);
    r.ScreenContainer = &column->Object();
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    r.FreeTvScreenGoldUI = factory.PlaceView<FreeTvScreenGoldUI>(column->Object());
    if (r.FreeTvScreenGoldUI) r.FreeTvScreenGoldUI->Object().SetActive(false);
    root.AddBehaviour<FreeTvMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate FreeTvScreenGoldUI::TEMPLATE{
    "FreeTvScreenGoldUI", [](SceneObject& root) {
        BuildCurrencyScreen<FreeTvScreenGoldUI>(root, "FREE COINS", COIN, "TxtGoldAmount", true);
    }};
const Tessaly::Mvc::KViewTemplate FreeTvScreenGemUI::TEMPLATE{
    "FreeTvScreenGemUI", [](SceneObject& root) {
        BuildCurrencyScreen<FreeTvScreenGemUI>(root, "FREE GEMS", GEM, "TxtGemAmount", false);
    }};
const Tessaly::Mvc::KViewTemplate FreeTvMenuView::TEMPLATE{"FreeTvMenuView", &BuildFreeTvMenuView};

}  // namespace Tessaly::Swishvale::FreeTV
