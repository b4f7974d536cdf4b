#include <memory>
#include <string>

#include "app/init/AppLoadingView.h"
#include "app/init/InitSceneViews.h"
#include "app/init/InitializeProgressView.h"
#include "app/init/SplashView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

// The init scene's loading screen and splash, as the editor would have placed them.
namespace Tessaly::Swishvale::App {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// The loading screen's own light: the court's lines, the strip lights and the sparks.
constexpr Color COURT_LINE = Color::FromBytes(255, 138, 31, 60);
constexpr Color STRIP = Color::FromBytes(255, 200, 120, 14);
constexpr Color SPARK = Color::FromBytes(255, 214, 150, 110);

// The ballers land after 0.6 s; the rest of the clip holds them still.
constexpr float BALLER_LANDED = 0.6f;

// A scale that pops from 0 past 1 and settles, between `from` and `to` seconds.
Platform::AnimationCurve Pop(float from, float to) {
    const float mid = from + (to - from) * 0.6f;
    return Platform::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                     {from, 0.0f, 0.0f, 0.0f},
                                     {mid, 1.12f, 0.0f, 0.0f},
                                     {to, 1.0f, 0.0f, 0.0f}});
}

// A drop from `height` above `y` onto it, with one small bounce, between `from` and `to`.
Platform::AnimationCurve Drop(float y, float height, float from, float to) {
    const float span = to - from;
    return Platform::AnimationCurve({{0.0f, y + height, 0.0f, 0.0f},
                                     {from, y + height, 0.0f, 0.0f},
                                     {from + span * 0.55f, y, 0.0f, 0.0f},
                                     {from + span * 0.8f, y + height * 0.18f, 0.0f, 0.0f},
                                     {to, y, 0.0f, 0.0f}});
}

// --- the loading screen ---

void BuildCourt(SceneObject& root) {
    Screen::Cover(root, "Background", Palette::NIGHT, false);
    Screen::Box(root, "Floor", {0.0f, -370.0f}, {1920.0f, 340.0f}, Palette::NIGHT_LIGHT);
    Screen::Box(root, "MidLine", {0.0f, -200.0f}, {1920.0f, 6.0f}, COURT_LINE);
    Screen::Disc(root, "CentreCircle", {0.0f, 70.0f}, 250.0f, COURT_LINE);
    Screen::Disc(root, "CentreCircleInner", {0.0f, 70.0f}, 243.0f, Palette::NIGHT);
}

SceneObject& BuildStripLights(SceneObject& root) {
    SceneObject& strips = Screen::Fill(root, "StripLightContainer");
    Screen::Box(strips, "StripLeft", {-640.0f, 200.0f}, {240.0f, 1800.0f}, STRIP, -22.0f);
    Screen::Box(strips, "StripLeftThin", {-420.0f, 200.0f}, {70.0f, 1800.0f}, STRIP, -22.0f);
    Screen::Box(strips, "StripRight", {640.0f, 200.0f}, {240.0f, 1800.0f}, STRIP, 22.0f);
    Screen::Box(strips, "StripRightThin", {420.0f, 200.0f}, {70.0f, 1800.0f}, STRIP, 22.0f);
    return strips;
}

SceneObject& BuildVfx(SceneObject& root) {
    SceneObject& vfx = Screen::Fill(root, "VfxContainer");
    const Vec2 sparks[] = {{-780, 380}, {-520, 460}, {-300, 330}, {310, 420},
                           {560, 350},  {800, 450},  {-860, 40},  {870, 90}};
    int index = 0;
    for (Vec2 at : sparks) {
        const std::string name = "Spark" + std::to_string(index);
        Screen::Disc(vfx, name.c_str(), at, 6.0f + static_cast<float>(index % 3) * 4.0f, SPARK);
        ++index;
    }
    return vfx;
}

SceneObject& BuildSwishvaleLogo(SceneObject& root) {
    SceneObject& logo = Screen::Fill(root, "SwishvaleLogoContainer");
    Screen::Bordered(logo, "TxtLogo", {0.0f, 330.0f}, {1400.0f, 190.0f}, "<b>SWISHVALE</b>", 170.0f,
                     Palette::ORANGE);
    Screen::Box(logo, "Underline", {0.0f, 225.0f}, {620.0f, 10.0f}, Palette::ORANGE);
    return logo;
}

SceneObject& BuildCards(SceneObject& root) {
    SceneObject& cards = Screen::Fill(root, "CardsContainer");
    struct Card {
        const char* name;
        Vec2 at;
        float rotation;
        Color color;
    };
    const Card list[] = {{"CardLeft", {-250.0f, 50.0f}, 14.0f, Color::FromBytes(58, 92, 214)},
                         {"CardRight", {250.0f, 50.0f}, -14.0f, Color::FromBytes(150, 64, 210)},
                         {"CardMiddle", {0.0f, 80.0f}, 0.0f, Color::FromBytes(236, 176, 40)}};
    for (const Card& card : list) {
        SceneObject& frame =
            Screen::Box(cards, card.name, card.at, {210.0f, 300.0f}, Palette::CREAM, card.rotation)->Object();
        Screen::Box(frame, "Face", {0.0f, 0.0f}, {186.0f, 276.0f}, card.color);
        Screen::Disc(frame, "Emblem", {0.0f, 20.0f}, 44.0f, Palette::CREAM);
    }
    return cards;
}

SceneObject& BuildInitBallers(SceneObject& root, UI::Views::AnimViewController*& controller) {
    SceneObject& ballers = Screen::Fill(root, "InitBallersContainer");
    // They start unseen: the clip pops them in.
    Screen::Ball(ballers, "BallerLeft", {-430.0f, 60.0f}, 80.0f)
        .GetTransform()
        .SetLocalScale({0.0f, 0.0f, 1.0f});
    Screen::Ball(ballers, "BallerRight", {430.0f, 60.0f}, 80.0f)
        .GetTransform()
        .SetLocalScale({0.0f, 0.0f, 1.0f});

    auto* animator = ballers.AddBehaviour<Platform::AnimationPlayer>();
    const float length = AppLoadingView::BALLER_CLIP_SECONDS;
    auto clip = std::make_shared<Platform::AnimationClip>(AppLoadingView::BALLER_STATE, length);
    clip->AddFloatCurve("BallerLeft", Pop(0.0f, 0.35f), Platform::AnimationClip::UniformScale())
        .AddFloatCurve("BallerLeft", Drop(60.0f, 110.0f, 0.0f, BALLER_LANDED),
                       Platform::AnimationClip::LocalPositionY())
        .AddFloatCurve("BallerRight", Pop(0.1f, 0.45f), Platform::AnimationClip::UniformScale())
        .AddFloatCurve("BallerRight", Drop(60.0f, 110.0f, 0.1f, BALLER_LANDED),
                       Platform::AnimationClip::LocalPositionY())
        .AddEvent(0.0f, UI::Views::AnimViewController::START_EVENT)
        .AddEvent(length, UI::Views::AnimViewController::END_EVENT);
    animator->AddState(AppLoadingView::BALLER_STATE, clip);
    controller = ballers.AddBehaviour<UI::Views::AnimViewController>();
    controller->SetAnimator(animator);
    ballers.SetActive(false);
    return ballers;
}

SceneObject& BuildDownloadingBallers(SceneObject& root) {
    SceneObject& ballers = Screen::Fill(root, "DownloadingBallersContainer");
    Screen::Ball(ballers, "BallerLeft", {-640.0f, 20.0f}, 64.0f);
    Screen::Ball(ballers, "BallerRight", {640.0f, 20.0f}, 64.0f);
    return ballers;
}

SceneObject& BuildLoadingBall(SceneObject& root) {
    SceneObject& container = Screen::Fill(root, "LoadingBallContainer");
    Screen::Ball(container, "Ball", {-190.0f, -355.0f}, 22.0f);
    auto* animator = container.AddBehaviour<Platform::AnimationPlayer>();
    auto spin = std::make_shared<Platform::AnimationClip>("LoadingBallSpin", 1.0f, true);
    spin->AddFloatCurve("Ball", Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -360.0f),
                        Platform::AnimationClip::LocalRotation());
    animator->AddState("LoadingBallSpin", spin);
    return container;
}

InitializeProgressView* BuildProgressView(SceneObject& root) {
    SceneObject& object = Screen::Fill(root, "InitializeProgressView");
    InitializeProgressView::SceneReferences references;

    references.TxtLoadingInfo = Screen::Bordered(object, "TxtLoadingInfo", {0.0f, -225.0f}, {500.0f, 110.0f},
                                                 "0%", 92.0f, Palette::CREAM);

    Screen::Box(object, "SliderFrame", {0.0f, -295.0f}, {1136.0f, 52.0f}, Palette::ORANGE_DARK);
    references.SliderLoadingBar = Screen::ProgressSlider(object, "SliderLoadingBar", {0.0f, -295.0f},
                                                         {1120.0f, 36.0f}, Palette::ORANGE);

    references.TxtProgressInfo =
        Screen::Bordered(object, "TxtProgressInfo", {0.0f, -362.0f}, {1120.0f, 60.0f},
                         "Training the players...", 42.0f, Palette::MIST);
    SceneObject& loading = Screen::Rect(object, "TxtLoading", {-30.0f, -357.0f}, {260.0f, 60.0f})->Object();
    Screen::Label(loading, "Label", "LOADING...", 40.0f, Palette::MIST, TextAlign::Center);
    references.GoTxtLoading = &loading;
    references.TxtDownloadSpeed =
        Screen::Bordered(object, "TxtDownloadSpeed", {360.0f, -357.0f}, {400.0f, 60.0f}, "0.00 mb/s", 36.0f,
                         Palette::MIST, TextAlign::Right);
    references.TxtHint =
        Screen::Bordered(object, "TxtHint", {0.0f, -450.0f}, {1700.0f, 56.0f}, "", 34.0f, Palette::HINT);

    auto* view = object.AddBehaviour<InitializeProgressView>();
    view->SetSceneReferences(references);
    return view;
}

// The loading screen alone (the tutorial scene's copy has no splash).
AppLoadingView* BuildLoadingScreen(SceneObject& root) {
    Screen::Canvas(root, "AppFront", AppLoadingView::SORTING_ORDER);

    AppLoadingView::SceneReferences references;
    BuildCourt(root);
    references.GoStripLightContainer = &BuildStripLights(root);
    references.GoVfxContainer = &BuildVfx(root);
    references.GoSwishvaleLogoContainer = &BuildSwishvaleLogo(root);
    references.GoCardsContainer = &BuildCards(root);
    references.GoInitBallersContainer = &BuildInitBallers(root, references.BallerAnimViewController);
    references.GoDownloadingBallersContainer = &BuildDownloadingBallers(root);
    references.GoLoadingBallContainer = &BuildLoadingBall(root);
    references.ProgressView = BuildProgressView(root);

    const Vec2 bottomLeft{0.0f, 0.0f};
    const Vec2 bottomRight{1.0f, 0.0f};
    references.TxtVersion = Screen::Bordered(root, "TxtVersion", {36.0f, 24.0f}, {500.0f, 44.0f}, "v.", 28.0f,
                                             Palette::HINT, TextAlign::Left, bottomLeft);
    references.TxtPlayFabId = Screen::Bordered(root, "TxtPlayFabId", {-36.0f, 24.0f}, {700.0f, 44.0f},
                                               "ID: ", 28.0f, Palette::HINT, TextAlign::Right, bottomRight);

    // The failed-download notice: one line and a retry, above the bar.
    SceneObject& failed =
        Screen::Box(root, "DownloadFailed", {0.0f, -110.0f}, {1000.0f, 120.0f}, Palette::ALERT)->Object();
    references.TxtDownloadFailed =
        Screen::Bordered(failed, "TxtDownloadFailed", {-120.0f, 0.0f}, {700.0f, 80.0f},
                         "Some game packs could not be downloaded.", 32.0f, Palette::CREAM);
    references.BtnDownloadRetry = Screen::Button(failed, "BtnRetry", {370.0f, 0.0f}, {210.0f, 80.0f},
                                                 Palette::ORANGE, "RETRY", Palette::NIGHT);
    references.GoDownloadFailed = &failed;

    // As placed: only the court and the strip lights show until a look is chosen.
    for (SceneObject* hidden : {references.GoVfxContainer, references.GoSwishvaleLogoContainer,
                                references.GoCardsContainer, references.GoDownloadingBallersContainer,
                                references.GoLoadingBallContainer, references.GoDownloadFailed})
        hidden->SetActive(false);

    auto* view = root.AddBehaviour<AppLoadingView>();
    view->SetSceneReferences(references);
    return view;
}

SplashView* BuildSplash(AppLoadingView& loading) {
    SceneObject& object = Screen::Fill(loading.Object(), "SplashView");
    // The maker's card covers the screen, then goes.
    SceneObject& logo = Screen::Fill(object, "KLogo");
    Screen::Cover(logo, "Backdrop", Palette::NIGHT, false);
    SceneObject& mark = Screen::Box(logo, "Mark", {0.0f, 60.0f}, {240.0f, 240.0f}, Palette::ORANGE)->Object();
    Screen::Label(mark, "Letter", "<b>T</b>", 190.0f, Palette::NIGHT, TextAlign::Center);
    SceneObject& name = Screen::Rect(logo, "Name", {0.0f, -150.0f}, {900.0f, 90.0f})->Object();
    Screen::Label(name, "Label", "TESSALY GAMES", 64.0f, Palette::CREAM, TextAlign::Center);

    auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
    const float length = SplashView::LOGO_CLIP_SECONDS;
    auto clip = std::make_shared<Platform::AnimationClip>(SplashView::LOGO_STATE, length);
    clip->AddFloatCurve("KLogo/Mark", Pop(0.0f, 0.4f), Platform::AnimationClip::UniformScale())
        .AddActiveKeys("KLogo", {{0.0f, true}, {length, false}})
        .AddEvent(length, SplashView::LOGO_COMPLETED_EVENT);
    animator->AddState(SplashView::LOGO_STATE, clip);

    auto* splash = object.AddBehaviour<SplashView>();
    splash->SetAppLoadingView(&loading);
    splash->SetLogoAnimator(animator);
    return splash;
}

}  // namespace

AppLoadingView& InitSceneViews::CreateLoadingScreen(SceneObject& root) {
    return *BuildLoadingScreen(root);
}

const Tessaly::Mvc::KViewTemplate AppLoadingView::TEMPLATE{
    "AppLoadingView", [](SceneObject& root) { BuildSplash(*BuildLoadingScreen(root)); }};

}  // namespace Tessaly::Swishvale::App
