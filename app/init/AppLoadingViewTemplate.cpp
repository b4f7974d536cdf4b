/*
 * Builds the loading screen and its splash as a tree of scene objects and hands the pieces to the
 * views that drive them. The Build functions add named parts under a root; BuildLoadingScreen
 * gathers them in a SceneReferences for a new AppLoadingView, and BuildSplash then lays the splash
 * inside that view's object. Build order matters, since parts added later are drawn over earlier
 * ones. Names matter too: a clip finds its targets by their name path below the object that
 * carries its player, so a child and its curve have to be renamed together.
 */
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
// The last byte is the alpha: 14 of 255 is about 5 percent, so the strips only tint the night
// behind them.
constexpr Color STRIP = Color::FromBytes(255, 200, 120, 14);
// An alpha of 110 of 255, about 43 percent, makes the sparks far stronger than the strips.
constexpr Color SPARK = Color::FromBytes(255, 214, 150, 110);

// The ballers land after 0.6 s; the rest of the clip holds them still.
constexpr float BALLER_LANDED = 0.6f;

// A scale that pops from 0 past 1 and settles, between `from` and `to` seconds.
Platform::AnimationCurve Pop(float from, float to) {
    // The peak of 1.12 sits 60 percent of the way in: Pop(0.1, 0.45) stays at 0 until 0.1, peaks
    // at 0.31 and rests at 1 from 0.45. The slopes are zero at every key, so the curve never
    // swings beyond the key values. With `from` at 0 the first two keys share both time and value.
    const float mid = from + (to - from) * 0.6f;
    return Platform::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                     {from, 0.0f, 0.0f, 0.0f},
                                     {mid, 1.12f, 0.0f, 0.0f},
                                     {to, 1.0f, 0.0f, 0.0f}});
}

// A drop from `height` above `y` onto it, with one small bounce, between `from` and `to`.
Platform::AnimationCurve Drop(float y, float height, float from, float to) {
    // Traced for Drop(60, 110, 0.1, 0.6), where the span is 0.5: the ball waits at 170 until 0.1,
    // first touches 60 at 0.375, bounces to 79.8 at 0.5 and rests on 60 at 0.6. `y` has to be the
    // height the object was placed at, or it settles somewhere else.
    const float span = to - from;
    return Platform::AnimationCurve({{0.0f, y + height, 0.0f, 0.0f},
                                     {from, y + height, 0.0f, 0.0f},
                                     {from + span * 0.55f, y, 0.0f, 0.0f},
                                     {from + span * 0.8f, y + height * 0.18f, 0.0f, 0.0f},
                                     {to, y, 0.0f, 0.0f}});
}

// --- the loading screen ---

void BuildCourt(SceneObject& root) {
    Screen::Cover(root, {.name = "Background", .color = Palette::NIGHT, .blocking = false});
    // Centred at -370 and 340 high, the floor reaches from -540, the bottom edge of the 1080
    // reference height, up to -200, where the middle line covers its upper edge.
    Screen::Box(root, {.name = "Floor",
                       .position = {0.0f, -370.0f},
                       .size = {1920.0f, 340.0f},
                       .color = Palette::NIGHT_LIGHT});
    Screen::Box(
        root, {.name = "MidLine", .position = {0.0f, -200.0f}, .size = {1920.0f, 6.0f}, .color = COURT_LINE});
    Screen::Disc(root,
                 {.name = "CentreCircle", .position = {0.0f, 70.0f}, .radius = 250.0f, .color = COURT_LINE});
    // A smaller disc in the background colour turns the one before it into a ring 7 units wide, so
    // it has to be added second. The larger disc ends at -180, above the middle line, so this one
    // hides nothing of the floor.
    Screen::Disc(
        root,
        {.name = "CentreCircleInner", .position = {0.0f, 70.0f}, .radius = 243.0f, .color = Palette::NIGHT});
}

SceneObject& BuildStripLights(SceneObject& root) {
    SceneObject& strips = Screen::Fill(root, "StripLightContainer");
    // The right pair mirrors the left in position and tilt, so a change to one side needs the same
    // change with opposite signs on the other. The length of 1800 keeps the slanted ends out of
    // sight: even tilted by 22 degrees and centred at 200, a strip runs past both the top and the
    // bottom of the reference screen.
    Screen::Box(strips, {.name = "StripLeft",
                         .position = {-640.0f, 200.0f},
                         .size = {240.0f, 1800.0f},
                         .color = STRIP,
                         .rotation = -22.0f});
    Screen::Box(strips, {.name = "StripLeftThin",
                         .position = {-420.0f, 200.0f},
                         .size = {70.0f, 1800.0f},
                         .color = STRIP,
                         .rotation = -22.0f});
    Screen::Box(strips, {.name = "StripRight",
                         .position = {640.0f, 200.0f},
                         .size = {240.0f, 1800.0f},
                         .color = STRIP,
                         .rotation = 22.0f});
    Screen::Box(strips, {.name = "StripRightThin",
                         .position = {420.0f, 200.0f},
                         .size = {70.0f, 1800.0f},
                         .color = STRIP,
                         .rotation = 22.0f});
    return strips;
}

SceneObject& BuildVfx(SceneObject& root) {
    SceneObject& vfx = Screen::Fill(root, "VfxContainer");
    const Vec2 sparks[] = {{-780, 380}, {-520, 460}, {-300, 330}, {310, 420},
                           {560, 350},  {800, 450},  {-860, 40},  {870, 90}};
    int index = 0;
    for (Vec2 at : sparks) {
        const std::string name = "Spark" + std::to_string(index);
        // The radius cycles through 6, 10 and 14 with the index, so Spark0, Spark3 and Spark6 are
        // the small ones.
        Screen::Disc(vfx, {.name = name,
                           .position = at,
                           .radius = 6.0f + static_cast<float>(index % 3) * 4.0f,
                           .color = SPARK});
        // Gives each spark its own name as well as its size, so it has to advance once per
        // position.
        ++index;
    }
    return vfx;
}

SceneObject& BuildSwishvaleLogo(SceneObject& root) {
    SceneObject& logo = Screen::Fill(root, "SwishvaleLogoContainer");
    Screen::Bordered(logo, {.name = "TxtLogo",
                            .position = {0.0f, 330.0f},
                            .size = {1400.0f, 190.0f},
                            .text = "<b>SWISHVALE</b>",
                            .fontSize = 170.0f,
                            .color = Palette::ORANGE});
    Screen::Box(logo, {.name = "Underline", .position = {0.0f, 225.0f}, .size = {620.0f, 10.0f}});
    return logo;
}

SceneObject& BuildCards(SceneObject& root) {
    SceneObject& cards = Screen::Fill(root, "CardsContainer");
    // What differs between the three cards; size, border and emblem are shared by the loop below.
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
        SceneObject& frame = Screen::Box(cards, {.name = card.name,
                                                 .position = card.at,
                                                 .size = {210.0f, 300.0f},
                                                 .color = Palette::CREAM,
                                                 .rotation = card.rotation})
                                 ->Object();
        // Face and emblem are children of the frame, so they take over its position and tilt. A
        // face of 186 by 276 in a frame of 210 by 300 leaves a cream border 12 units wide on every
        // side.
        Screen::Box(frame, {.name = "Face", .size = {186.0f, 276.0f}, .color = card.color});
        Screen::Disc(frame,
                     {.name = "Emblem", .position = {0.0f, 20.0f}, .radius = 44.0f, .color = Palette::CREAM});
    }
    return cards;
}

// `controller` is an output: it receives the behaviour whose AnimationFinishedEvent AppLoadingView
// listens to in Init.
SceneObject& BuildInitBallers(SceneObject& root, UI::Views::AnimViewController*& controller) {
    SceneObject& ballers = Screen::Fill(root, "InitBallersContainer");
    // They start unseen: the clip pops them in.
    Screen::Ball(ballers, {.name = "BallerLeft", .position = {-430.0f, 60.0f}, .radius = 80.0f})
        .GetTransform()
        .SetLocalScale({0.0f, 0.0f, 1.0f});
    Screen::Ball(ballers, {.name = "BallerRight", .position = {430.0f, 60.0f}, .radius = 80.0f})
        .GetTransform()
        .SetLocalScale({0.0f, 0.0f, 1.0f});

    // The player sits on the container, so the curve paths below are just the names of the two
    // balls.
    auto* animator = ballers.AddBehaviour<Platform::AnimationPlayer>();
    const float length = AppLoadingView::BALLER_CLIP_SECONDS;
    auto clip = std::make_shared<Platform::AnimationClip>(AppLoadingView::BALLER_STATE, length);
    // The left ball pops over 0 to 0.35 while falling. The right one starts 0.1 later in both
    // curves but shares the landing time of 0.6, so its fall takes 0.5 seconds instead of 0.6 and
    // both come to rest together. The 60 in each Drop repeats the height the balls were placed at
    // above.
    clip->AddFloatCurve("BallerLeft", Pop(0.0f, 0.35f), Platform::AnimationClip::UniformScale())
        .AddFloatCurve("BallerLeft", Drop(60.0f, 110.0f, 0.0f, BALLER_LANDED),
                       Platform::AnimationClip::LocalPositionY())
        .AddFloatCurve("BallerRight", Pop(0.1f, 0.45f), Platform::AnimationClip::UniformScale())
        .AddFloatCurve("BallerRight", Drop(60.0f, 110.0f, 0.1f, BALLER_LANDED),
                       Platform::AnimationClip::LocalPositionY())
        .AddEvent(0.0f, UI::Views::AnimViewController::START_EVENT)
        .AddEvent(length, UI::Views::AnimViewController::END_EVENT);
    // State and clip carry the same name, BALLER_STATE, so code that plays the clip can use the
    // constant from the view's header.
    animator->AddState(AppLoadingView::BALLER_STATE, clip);
    controller = ballers.AddBehaviour<UI::Views::AnimViewController>();
    controller->SetAnimator(animator);
    // Hidden here rather than in BuildLoadingScreen's list of hidden parts; RefreshContainers
    // shows it for the Initialization state.
    ballers.SetActive(false);
    return ballers;
}

SceneObject& BuildDownloadingBallers(SceneObject& root) {
    SceneObject& ballers = Screen::Fill(root, "DownloadingBallersContainer");
    // These balls reuse the names of the init ballers. The two pairs do not clash, because each
    // stands in its own container and the clip looks only below the other one.
    Screen::Ball(ballers, {.name = "BallerLeft", .position = {-640.0f, 20.0f}, .radius = 64.0f});
    Screen::Ball(ballers, {.name = "BallerRight", .position = {640.0f, 20.0f}, .radius = 64.0f});
    return ballers;
}

SceneObject& BuildLoadingBall(SceneObject& root) {
    SceneObject& container = Screen::Fill(root, "LoadingBallContainer");
    // Its right edge at -168 stops 8 units short of the LOADING... text box, which starts at -160,
    // so the ball spins just in front of the words. Moving one means moving the other.
    Screen::Ball(container, {.name = "Ball", .position = {-190.0f, -355.0f}, .radius = 22.0f});
    auto* animator = container.AddBehaviour<Platform::AnimationPlayer>();
    auto spin = std::make_shared<Platform::AnimationClip>("LoadingBallSpin", 1.0f, true);
    // Minus 360 degrees in one second is a whole turn, so the ball ends at the angle it started
    // from and a repeat shows no jump. The linear curve keeps the speed even across that seam.
    spin->AddFloatCurve("Ball", Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -360.0f),
                        Platform::AnimationClip::LocalRotation());
    animator->AddState("LoadingBallSpin", spin);
    return container;
}

InitializeProgressView* BuildProgressView(SceneObject& root) {
    SceneObject& object = Screen::Fill(root, "InitializeProgressView");
    InitializeProgressView::SceneReferences references;

    references.TxtLoadingInfo = Screen::Bordered(object, {.name = "TxtLoadingInfo",
                                                          .position = {0.0f, -225.0f},
                                                          .size = {500.0f, 110.0f},
                                                          .text = "0%",
                                                          .fontSize = 92.0f});

    // Added before the slider so that it lies behind it; 1136 by 52 around 1120 by 36 leaves a rim
    // of 8 units on each side.
    Screen::Box(object, {.name = "SliderFrame",
                         .position = {0.0f, -295.0f},
                         .size = {1136.0f, 52.0f},
                         .color = Palette::ORANGE_DARK});
    references.SliderLoadingBar = Screen::ProgressSlider(
        object, {.name = "SliderLoadingBar", .position = {0.0f, -295.0f}, .size = {1120.0f, 36.0f}});

    // Shares the strip below the bar with the loading label and the speed text: this box spans
    // -392 to -332 and theirs -387 to -327. Shown together, they would print over one another.
    references.TxtProgressInfo = Screen::Bordered(object, {.name = "TxtProgressInfo",
                                                           .position = {0.0f, -362.0f},
                                                           .size = {1120.0f, 60.0f},
                                                           .text = "Training the players...",
                                                           .fontSize = 42.0f,
                                                           .color = Palette::MIST});
    SceneObject& loading =
        Screen::Rect(object, {.name = "TxtLoading", .position = {-30.0f, -357.0f}, .size = {260.0f, 60.0f}})
            ->Object();
    Screen::Label(loading, {.name = "Label", .text = "LOADING...", .color = Palette::MIST});
    // The view gets the outer object, not the text on it, so the label is switched as a whole.
    references.GoTxtLoading = &loading;
    // The box runs from 160 to 560 and its text is right-aligned, so the speed ends flush with the
    // right end of the bar, and a growing number extends to the left.
    references.TxtDownloadSpeed = Screen::Bordered(object, {.name = "TxtDownloadSpeed",
                                                            .position = {360.0f, -357.0f},
                                                            .size = {400.0f, 60.0f},
                                                            .text = "0.00 mb/s",
                                                            .fontSize = 36.0f,
                                                            .color = Palette::MIST,
                                                            .align = TextAlign::Right});
    references.TxtHint = Screen::Bordered(object, {.name = "TxtHint",
                                                   .position = {0.0f, -450.0f},
                                                   .size = {1700.0f, 56.0f},
                                                   .fontSize = 34.0f,
                                                   .color = Palette::HINT});

    auto* view = object.AddBehaviour<InitializeProgressView>();
    view->SetSceneReferences(references);
    return view;
}

// The loading screen alone (the tutorial scene's copy has no splash).
AppLoadingView* BuildLoadingScreen(SceneObject& root) {
    // Comes first, so the parts that follow are built under a root that already has its canvas.
    Screen::Canvas(root, "AppFront", AppLoadingView::SORTING_ORDER);

    AppLoadingView::SceneReferences references;
    BuildCourt(root);
    references.GoStripLightContainer = &BuildStripLights(root);
    references.GoVfxContainer = &BuildVfx(root);
    references.GoSwishvaleLogoContainer = &BuildSwishvaleLogo(root);
    references.GoCardsContainer = &BuildCards(root);
    // Fills two references in one call: the container as the return value and the clip's
    // controller through the second argument.
    references.GoInitBallersContainer = &BuildInitBallers(root, references.BallerAnimViewController);
    references.GoDownloadingBallersContainer = &BuildDownloadingBallers(root);
    references.GoLoadingBallContainer = &BuildLoadingBall(root);
    // Built after the looks, so the percentage, bar and texts lie over whichever of them is
    // showing.
    references.ProgressView = BuildProgressView(root);

    // Anchors as fractions of the canvas. The offsets of 36 and -36 both point inwards from their
    // corner, so the texts keep their margin when the screen is wider than the reference.
    const Vec2 bottomLeft{0.0f, 0.0f};
    const Vec2 bottomRight{1.0f, 0.0f};
    references.TxtVersion = Screen::Bordered(root, {.name = "TxtVersion",
                                                    .position = {36.0f, 24.0f},
                                                    .size = {500.0f, 44.0f},
                                                    .text = "v.",
                                                    .fontSize = 28.0f,
                                                    .color = Palette::HINT,
                                                    .align = TextAlign::Left,
                                                    .anchor = bottomLeft});
    // This text and the version's are placeholders until AppLoadingView::Init runs, which
    // completes or hides this one.
    references.TxtPlayFabId = Screen::Bordered(root, {.name = "TxtPlayFabId",
                                                      .position = {-36.0f, 24.0f},
                                                      .size = {700.0f, 44.0f},
                                                      .text = "ID: ",
                                                      .fontSize = 28.0f,
                                                      .color = Palette::HINT,
                                                      .align = TextAlign::Right,
                                                      .anchor = bottomRight});

    // The failed-download notice: one line and a retry, above the bar.
    SceneObject& failed = Screen::Box(root, {.name = "DownloadFailed",
                                             .position = {0.0f, -110.0f},
                                             .size = {1000.0f, 120.0f},
                                             .color = Palette::ALERT})
                              ->Object();
    // Positions in the notice count from its own centre. The text ends at 230 and the button
    // starts at 265, and with the button's right end at 475 both fit inside the half width of 500.
    references.TxtDownloadFailed =
        Screen::Bordered(failed, {.name = "TxtDownloadFailed",
                                  .position = {-120.0f, 0.0f},
                                  .size = {700.0f, 80.0f},
                                  .text = "Some game packs could not be downloaded.",
                                  .fontSize = 32.0f});
    references.BtnDownloadRetry = Screen::Button(failed, {.name = "BtnRetry",
                                                          .position = {370.0f, 0.0f},
                                                          .size = {210.0f, 80.0f},
                                                          .text = "RETRY",
                                                          .textColor = Palette::NIGHT});
    references.GoDownloadFailed = &failed;

    // As placed: only the court and the strip lights show until a look is chosen.
    for (SceneObject* hidden : {references.GoVfxContainer, references.GoSwishvaleLogoContainer,
                                references.GoCardsContainer, references.GoDownloadingBallersContainer,
                                references.GoLoadingBallContainer, references.GoDownloadFailed})
        hidden->SetActive(false);

    // Added once every part exists. The raw pointers in `references` serve only this hand-over;
    // the view keeps weak ones.
    auto* view = root.AddBehaviour<AppLoadingView>();
    view->SetSceneReferences(references);
    return view;
}

// Takes the finished loading view because the splash becomes a child of its object, added last and
// so drawn over it, and because SplashView is given that view to work with.
SplashView* BuildSplash(AppLoadingView& loading) {
    SceneObject& object = Screen::Fill(loading.Object(), "SplashView");
    // The maker's card covers the screen, then goes.
    SceneObject& logo = Screen::Fill(object, "KLogo");
    Screen::Cover(logo, {.name = "Backdrop", .color = Palette::NIGHT, .blocking = false});
    SceneObject& mark =
        Screen::Box(logo, {.name = "Mark", .position = {0.0f, 60.0f}, .size = {240.0f, 240.0f}})->Object();
    Screen::Label(mark, {.name = "Letter", .text = "<b>T</b>", .fontSize = 190.0f, .color = Palette::NIGHT});
    SceneObject& name =
        Screen::Rect(logo, {.name = "Name", .position = {0.0f, -150.0f}, .size = {900.0f, 90.0f}})->Object();
    Screen::Label(name, {.name = "Label", .text = "TESSALY GAMES", .fontSize = 64.0f});

    // The player has to sit on the splash object and not on KLogo: the clip switches KLogo off at
    // its end, and a player on KLogo would be switched off with it.
    auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
    const float length = SplashView::LOGO_CLIP_SECONDS;
    auto clip = std::make_shared<Platform::AnimationClip>(SplashView::LOGO_STATE, length);
    // The mark peaks at 1.12 after 0.24 seconds and rests at 1 from 0.4. The backdrop and the name
    // have no curve and stand still until the whole card goes.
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

// A member of InitSceneViews defined here because the builders are local to this unit. It leaves
// out BuildSplash, so a screen made this way starts with no card over it.
AppLoadingView& InitSceneViews::CreateLoadingScreen(SceneObject& root) {
    return *BuildLoadingScreen(root);
}

// The inner call runs first, since the splash needs the view it returns. Nothing is built when the
// constant is initialised; the lambda does the work on the root it is given.
const Tessaly::Mvc::KViewTemplate AppLoadingView::TEMPLATE{
    "AppLoadingView", [](SceneObject& root) { BuildSplash(*BuildLoadingScreen(root)); }};

}  // namespace Tessaly::Swishvale::App
