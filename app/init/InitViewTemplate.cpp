/*
 * Builds the init scene's object tree: a root with two hidden screens as children, each with its
 * own canvas, a cover, a panel, texts and one button. The function in TEMPLATE runs the two
 * builders, and each returns its view and hands its canvas out through the reference parameter.
 * InitView is added to the root last, because it needs both views and both canvases as its
 * references.
 */
#include "app/init/ForceUpdateView.h"
#include "app/init/InitView.h"
#include "app/init/NoServerConnectionView.h"
#include "platform/core/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The init scene's two stopping screens, as the editor would have placed them.
namespace Tessaly::Swishvale::App {
namespace {

using Platform::Color;
using Platform::SceneObject;
using UI::Controls::KButton;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Returns the view and writes the screen's canvas to `canvas`, which the caller needs for
// InitView's list.
NoServerConnectionView* BuildNoServerView(SceneObject& parent, Platform::Canvas*& canvas) {
    SceneObject* object = parent.CreateChild("NoServerConnectionView");
    // The layer and the sorting order are fixed here, unlike the force-update screen, whose canvas
    // is placed when it is shown.
    canvas = Screen::Canvas(*object, "AppFront", NoServerConnectionView::SORTING_ORDER);
    Screen::Cover(*object, {.name = "Dim"});
    SceneObject& panel = Screen::Box(*object, {.name = "Panel", .size = {980.0f, 520.0f}})->Object();
    // Inner is 16 units smaller than Panel both ways (980 to 964, 520 to 504), so with both
    // centred a rim of 8 units of the panel stays visible as a frame.
    Screen::Box(panel, {.name = "Inner", .size = {964.0f, 504.0f}, .color = Palette::PANEL});
    Screen::Bordered(panel, {.name = "TxtHeader",
                             .position = {0.0f, 170.0f},
                             .size = {900.0f, 90.0f},
                             .text = "NO CONNECTION",
                             .fontSize = 70.0f,
                             .color = Palette::ORANGE});
    Screen::Bordered(panel, {.name = "TxtBody",
                             .position = {0.0f, 60.0f},
                             .size = {900.0f, 56.0f},
                             .text = "We could not reach the game server.",
                             .fontSize = 38.0f});
    // The message is split into two texts, so that the second sentence can have its own colour. It
    // sits 55 units below the first (60 to 5), about one text height of 56.
    Screen::Bordered(panel, {.name = "TxtBody2",
                             .position = {0.0f, 5.0f},
                             .size = {900.0f, 56.0f},
                             .text = "Check your connection and try again.",
                             .fontSize = 38.0f,
                             .color = Palette::MIST});
    KButton* retry = Screen::Button(panel, {.name = "BtnRetry",
                                            .position = {0.0f, -145.0f},
                                            .size = {340.0f, 110.0f},
                                            .text = "RETRY",
                                            .textColor = Palette::NIGHT});
    auto* view = object->AddBehaviour<NoServerConnectionView>();
    // The view gets the button by pointer and not by a search for its name, so the button must be
    // built before this call.
    view->SetRetryButton(retry);
    // The screen starts hidden and stays so until it is activated; InitView asks for that through
    // the view's Show.
    object->SetActive(false);
    return view;
}

// Works like BuildNoServerView, but the canvas goes to two places: to the caller for the camera
// binding and to the view itself, which orders it when shown.
ForceUpdateView* BuildForceUpdateView(SceneObject& parent, Platform::Canvas*& canvas) {
    SceneObject* object = parent.CreateChild("ForceUpdateView");
    // Show puts the canvas on top of the front layer.
    canvas = object->AddBehaviour<Platform::Canvas>();
    Screen::Cover(*object, {.name = "Dim", .color = Color::FromBytes(5, 8, 18, 235)});
    SceneObject& panel =
        Screen::Box(*object, {.name = "Panel", .size = {1180.0f, 600.0f}, .color = Palette::GREEN})->Object();
    Screen::Box(panel, {.name = "Inner", .size = {1164.0f, 584.0f}, .color = Palette::PANEL});
    // Counted from the panel's centre, 300 is half of its height of 600, so the ball sits across
    // the top edge. It is created after Inner.
    Screen::Ball(panel, {.name = "Ball", .position = {0.0f, 300.0f}, .radius = 70.0f});
    // Neither header is given a text here; both are handed to the view below, along with the
    // button.
    ForceUpdateView::BorderedText* first = Screen::Bordered(panel, {.name = "TxtFirstHeader",
                                                                    .position = {0.0f, 150.0f},
                                                                    .size = {1100.0f, 90.0f},
                                                                    .fontSize = 72.0f,
                                                                    .color = Palette::ORANGE});
    ForceUpdateView::BorderedText* second = Screen::Bordered(
        panel,
        {.name = "TxtSecondHeader", .position = {0.0f, 40.0f}, .size = {1100.0f, 60.0f}, .fontSize = 42.0f});
    KButton* update = Screen::Button(panel, {.name = "BtnUpdate",
                                             .position = {0.0f, -150.0f},
                                             .size = {400.0f, 120.0f},
                                             .color = Palette::GREEN,
                                             .text = "UPDATE"});
    auto* view = object->AddBehaviour<ForceUpdateView>();
    // The canvas passed here is the same object that the caller receives, so the order set by the
    // view and the camera set by InitView apply to one canvas.
    view->SetSceneReferences(update, first, second, canvas);
    object->SetActive(false);
    return view;
}

}  // namespace

const Tessaly::Mvc::KViewTemplate InitView::TEMPLATE{
    "InitView", [](SceneObject& root) {
        Platform::Canvas* noServerCanvas = nullptr;
        Platform::Canvas* forceUpdateCanvas = nullptr;
        NoServerConnectionView* noServer = BuildNoServerView(root, noServerCanvas);
        ForceUpdateView* forceUpdate = BuildForceUpdateView(root, forceUpdateCanvas);
        // The braces list only the canvases of these two screens. InitView adds the loading
        // screen's canvas itself in OnStart, since that screen is not built under this root.
        root.AddBehaviour<InitView>()->SetSceneReferences(noServer, forceUpdate,
                                                          {noServerCanvas, forceUpdateCanvas});
    }};

}  // namespace Tessaly::Swishvale::App
