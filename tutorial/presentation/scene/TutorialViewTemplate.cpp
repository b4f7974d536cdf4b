#include <memory>
#include <string>

#include "app/init/AppLoadingView.h"
#include "app/init/InitSceneViews.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Typewriter.h"
#include "tutorial/presentation/scene/TutorialCurrencyBarUI.h"
#include "tutorial/presentation/scene/TutorialDimmingView.h"
#include "tutorial/presentation/scene/TutorialSceneInfoView.h"
#include "tutorial/presentation/scene/TutorialView.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayLayout.h"
#include "tutorial/presentation/scene/profile/TutorialProfileView.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

// The tutorial scene's screen: the play field in the world, and over it one canvas at the
// reference resolution 1920 x 1080 (origin at the centre), with the download screen on its
// own canvas in front of everything.
//
//   TutorialView (TutorialView)
//     TutorialGameplayView, TutorialBallSpawnFieldsContainer   the play field
//     TutorialCanvas (Canvas)
//       TutorialDimmingView (TutorialDimmingView)      ImgDimming
//       TutorialSceneInfoView (TutorialSceneInfoView)  Content/BubbleContainer/TxtInfo, Content/TapToContinue
//       CoinBar (TutorialCoinBarUI)                    ImgCoin, TxtSoftCurrency
//       GemBar (TutorialGemBarUI)                      ImgGem, TxtGem
//       BtnSkip, BtnTapToContinue (KButton)
//       GoOverlay
//     AppLoadingView (Canvas, CanvasGroup, AppLoadingView)
//     TutorialProfileView (Canvas, TutorialProfileView)  the profile step, hidden
namespace Tessaly::Swishvale::Tutorial {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Under the animations and the hand (20) on the same layer.
constexpr int SORTING_ORDER = 10;

constexpr Color BUBBLE = Color::FromBytes(255, 250, 240, 240);
constexpr Color GOLD = Color::FromBytes(255, 208, 64);
constexpr Color GEM = Color::FromBytes(80, 200, 120);
constexpr Color BAR = Color::FromBytes(11, 17, 34, 200);

// Seconds the bar's icon takes to flip when a flying coin or gem lands.
constexpr float FLIP_LENGTH = 0.25f;
// Letters per second of the bubble's text.
constexpr float TYPING_SPEED = 45.0f;

TutorialDimmingView* BuildDimming(SceneObject& canvas) {
    SceneObject& object = Screen::Fill(canvas, "TutorialDimmingView");
    Platform::Image* image = Screen::Cover(
        object, {.name = "ImgDimming", .color = Color(0.0f, 0.0f, 0.0f, 0.0f), .blocking = false});
    auto* view = object.AddBehaviour<TutorialDimmingView>();
    view->SetSceneReferences(image);
    return view;
}

TutorialSceneInfoView* BuildBubble(SceneObject& canvas) {
    SceneObject& object = Screen::Fill(canvas, "TutorialSceneInfoView");
    SceneObject& content = Screen::Fill(object, "Content");
    SceneObject& bubble =
        Screen::Rect(content,
                     {.name = "BubbleContainer", .position = {-180.0f, 270.0f}, .size = {1040.0f, 210.0f}})
            ->Object();
    Screen::Box(bubble, {.name = "ImgBubble", .size = {1040.0f, 210.0f}, .color = BUBBLE});
    SceneObject& textRect = Screen::Rect(bubble, {.name = "TxtInfoRect", .size = {980.0f, 180.0f}})->Object();
    Platform::Text* text =
        Screen::Label(textRect, {.name = "TxtInfo", .fontSize = 52.0f, .color = Palette::NIGHT});
    text->SetWordWrap(true);
    auto* typewriter = text->Object().AddBehaviour<Platform::Typewriter>();
    typewriter->SetLettersPerSecond(TYPING_SPEED);
    SceneObject& hint =
        Screen::Rect(content,
                     {.name = "TapToContinue", .position = {-180.0f, 125.0f}, .size = {600.0f, 60.0f}})
            ->Object();
    Screen::Label(hint, {.name = "TxtTapToContinue", .text = "Tap to continue", .fontSize = 36.0f});
    hint.SetActive(false);
    auto* view = object.AddBehaviour<TutorialSceneInfoView>();
    view->SetSceneReferences({&content, &bubble, &hint, typewriter});
    return view;
}

// A bar: dark backing, the icon the flights end at, the amount, and the icon's flip.
template <typename TBar>
TBar* BuildBar(SceneObject& canvas, const char* name, Vec2 position, const char* icon, const char* text,
               Color color, std::string_view flipState) {
    SceneObject& object =
        Screen::Rect(canvas,
                     {.name = name, .position = position, .size = {300.0f, 90.0f}, .anchor = {0.0f, 1.0f}})
            ->Object();
    Screen::Box(object, {.name = "ImgBar", .size = {300.0f, 90.0f}, .color = BAR});
    SceneObject& image =
        Screen::Disc(object, {.name = icon, .position = {-105.0f, 0.0f}, .radius = 36.0f, .color = color})
            ->Object();
    auto* amount = Screen::Bordered(
        object,
        {.name = text, .position = {40.0f, 0.0f}, .size = {200.0f, 80.0f}, .text = "0", .fontSize = 52.0f});
    auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(Screen::BUTTON_IDLE_STATE,
                       std::make_shared<AnimationClip>(Screen::BUTTON_IDLE_STATE, 1.0f));
    auto flip = std::make_shared<AnimationClip>(std::string(flipState), FLIP_LENGTH);
    flip->AddFloatCurve(icon,
                        AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f},
                                        {FLIP_LENGTH * 0.5f, 1.3f, 0.0f, 0.0f},
                                        {FLIP_LENGTH, 1.0f, 0.0f, 0.0f}}),
                        AnimationClip::UniformScale());
    animator->AddState(std::string(flipState), flip);
    auto* bar = object.AddBehaviour<TBar>();
    bar->SetSceneReferences(amount, &image, animator);
    object.SetActive(false);
    return bar;
}

// A button the steps show and hide, hidden as placed. The builder's drop shadow is a sibling
// that would stay on screen when the button goes, so this one has none.
UI::Controls::KButton* BuildStepButton(SceneObject& canvas, const char* name, Vec2 position, Vec2 size,
                                       const char* label) {
    UI::Controls::KButton* button = Screen::Button(
        canvas,
        {.name = name, .position = position, .size = size, .text = label, .textColor = Palette::NIGHT});
    if (SceneObject* shadow = canvas.FindChild(std::string(name) + "Shadow")) shadow->SetActive(false);
    button->Object().SetActive(false);
    return button;
}

void BuildTutorialView(SceneObject& root) {
    TutorialView::SceneReferences r;
    r.GameplayView = &TutorialGameplayLayout::BuildGameplayView(root);
    r.BallSpawnFieldsContainer = &TutorialGameplayLayout::BuildBallSpawnFields(root);

    SceneObject& canvasObject = *root.CreateChild("TutorialCanvas");
    r.Canvases.push_back(Screen::Canvas(canvasObject, "Tutorial", SORTING_ORDER));
    r.DimmingView = BuildDimming(canvasObject);
    r.SceneInfoView = BuildBubble(canvasObject);
    r.CoinBar =
        BuildBar<TutorialCoinBarUI>(canvasObject, "CoinBar", {40.0f, -40.0f}, "ImgCoin", "TxtSoftCurrency",
                                    GOLD, TutorialCoinBarUI::COIN_BAR_FLIP_ANIMATION);
    r.GemBar = BuildBar<TutorialGemBarUI>(canvasObject, "GemBar", {370.0f, -40.0f}, "ImgGem", "TxtGem", GEM,
                                          TutorialGemBarUI::GEM_BAR_FLIP_ANIMATION);
    r.BtnSkip = BuildStepButton(canvasObject, "BtnSkip", {-790.0f, -440.0f}, {260.0f, 100.0f}, "SKIP");
    r.BtnTapToContinue = BuildStepButton(canvasObject, "BtnTapToContinue", {0.0f, -420.0f}, {620.0f, 110.0f},
                                         "TAP TO CONTINUE");
    // Takes every touch once the tutorial is over, so nothing is pressed on the way out.
    SceneObject& overlay =
        Screen::Cover(canvasObject, {.name = "GoOverlay", .color = Color(0.0f, 0.0f, 0.0f, 0.25f)})->Object();
    overlay.SetActive(false);
    r.GoOverlay = &overlay;

    SceneObject& download = *root.CreateChild("AppLoadingView");
    App::AppLoadingView& screen = App::InitSceneViews::CreateLoadingScreen(download);
    auto* group = download.AddBehaviour<Platform::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    r.AppLoadingView = &screen;

    r.ProfileView = Mvc::MvcFactory::Instance().PlaceView<TutorialProfileView>(root);

    root.AddBehaviour<TutorialView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate TutorialView::TEMPLATE{"TutorialView", &BuildTutorialView};

}  // namespace Tessaly::Swishvale::Tutorial
