/*
 * Builds the match screen's object tree in code and hands the finished pieces to GameView.
 * BuildGameView creates each layer under the root and notes what it places in one local
 * SceneReferences. The view itself is added last, when that record is complete. TEMPLATE ties the
 * name "GameView" to this builder.
 */
#include "game/presentation/GameView.h"
#include "game/presentation/cards/GameplayCardControllerModule.h"
#include "game/presentation/hoopblock/GameHoopBlockActivationView.h"
#include "game/presentation/scoreboard/ScoreboardView.h"
#include "game/presentation/settings/GameplaySettingsMenuUI.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/popups/PopupScene.h"
#include "ui/screens/ScreenPartRegistry.h"

// The match screen's layout: in world space the scoreboard over the court and the card hand
// beside the hoops; on the screen, one canvas per layer: the buttons, meters and tiles; the
// popups over their dimming area; the loading overlay over everything; the tutorial's
// overlay. The court's play field is placed under the root by the controller.
namespace Tessaly::Swishvale::Game {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr float LOADING_FONT_SIZE = 64.0f;

// The record lives only for this call; GameView copies what it needs from it, and the scene's
// objects stay under the root.
void BuildGameView(SceneObject& root) {
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    GameView::SceneReferences r;

    r.Scoreboard = factory.PlaceView<ScoreboardView>(root);

    // This canvas comes before the hand, the hoop-block button and the settings menu because all
    // three are built with its object.
    r.ScaleCanvas = Screen::Layer(root, {.name = "GameCanvas",
                                         .sortingLayer = GameView::CANVAS_SORTING_LAYER,
                                         .sortingOrder = GameView::SCALE_CANVAS_ORDER});
    SceneObject& game = r.ScaleCanvas->Object();
    // The hand hangs on the root rather than on the canvas, which keeps it in world space; Build
    // receives the canvas object as well.
    SceneObject* hand = root.CreateChild(GameplayCardControllerModule::OBJECT_NAME);
    r.CardHand = GameplayCardControllerModule::Build(*hand, game);
    r.HoopBlockActivation = factory.PlaceView<GameHoopBlockActivationView>(game);
    r.SettingsMenu = factory.PlaceView<GameplaySettingsMenuUI>(game);

    // The match-end screen; it stays hidden until the match is over.
    Matchmaking::GameEndView* gameEnd = factory.PlaceView<Matchmaking::GameEndView>(root);
    gameEnd->Object().SetActive(false);
    r.GameEnd = &gameEnd->Object();
    // The end screen's canvas joins the general list, so showing the view gives it the main camera
    // but leaves its sorting layer and order alone. An end screen without a canvas on that object
    // adds nothing.
    if (auto* canvas = gameEnd->Object().Get<Platform::Canvas>()) r.Canvases.push_back(canvas);

    r.PopupScaleCanvas = Screen::Layer(root, {.name = "PopupCanvas",
                                              .sortingLayer = GameView::CANVAS_SORTING_LAYER,
                                              .sortingOrder = GameView::POPUP_CANVAS_ORDER});
    SceneObject& popups = r.PopupScaleCanvas->Object();
    SceneObject& area = Screen::Fill(popups, "PopupArea");
    r.PopupArea = area.AddBehaviour<Application::Managers::PopupArea>();
    // The dimming image starts inactive, so the screen opens undimmed; PopupArea receives it
    // through the setter below.
    Platform::Image* dim = Screen::Cover(area, {.name = "ImgOverlaySafeArea"});
    dim->Object().SetActive(false);
    r.PopupArea->SetImgOverlaySafeArea(dim);
    SceneObject& container = Screen::Fill(popups, "PopupContainer");
    // Places the popups declared for the Game scene in this one container, which is then the only
    // entry in the list the view gives to the popup manager.
    Tessaly::UI::PopupRegistry::Declared().PlaceAll(container, Tessaly::UI::PopupScene::Game);
    r.PopupContainers = {&container.GetTransform()};

    r.OverlayScaleCanvas = Screen::Layer(root, {.name = "OverlayCanvas",
                                                .sortingLayer = GameView::CANVAS_SORTING_LAYER,
                                                .sortingOrder = GameView::OVERLAY_CANVAS_ORDER});
    SceneObject& overlay = r.OverlayScaleCanvas->Object();
    Platform::Image* loading = Screen::Cover(overlay, {.name = "LoadingOverlay"});
    // The label is a child of the overlay image, so one SetActive on the image hides or shows
    // both.
    Screen::Label(loading->Object(),
                  {.name = "TxtLoading", .text = "LOADING...", .fontSize = LOADING_FONT_SIZE});
    // Stays off until SetLoadingOverlayState(true) is called on the view.
    loading->Object().SetActive(false);
    r.LoadingOverlay = &loading->Object();

    // The tutorial layer is created before its parts, since PlaceAll needs the canvas object as
    // well as the root. The returned parts are kept so the view can init and de-init them in the
    // same order.
    r.TutorialScaleCanvas = Screen::Layer(root, {.name = "TutorialCanvas",
                                                 .sortingLayer = GameView::TUTORIAL_SORTING_LAYER,
                                                 .sortingOrder = GameView::TUTORIAL_CANVAS_ORDER});
    // The tutorial's overlay.
    r.TutorialParts = Tessaly::UI::ScreenPartRegistry::Declared().PlaceAll(
        {root, r.TutorialScaleCanvas->Object()}, Tessaly::UI::ScreenPlace::GameTutorialLayer);

    // Must stay last: SetSceneReferences copies the record as it stands, so a field filled in
    // after this line would never reach the view.
    root.AddBehaviour<GameView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate GameView::TEMPLATE{"GameView", &BuildGameView};

}  // namespace Tessaly::Swishvale::Game
