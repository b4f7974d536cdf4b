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

NoServerConnectionView* BuildNoServerView(SceneObject& parent, Platform::Canvas*& canvas) {
    SceneObject* object = parent.CreateChild("NoServerConnectionView");
    canvas = Screen::Canvas(*object, "AppFront", NoServerConnectionView::SORTING_ORDER);
    Screen::Cover(*object, "Dim", Palette::DIM, true);
    SceneObject& panel =
        Screen::Box(*object, "Panel", {0.0f, 0.0f}, {980.0f, 520.0f}, Palette::ORANGE)->Object();
    Screen::Box(panel, "Inner", {0.0f, 0.0f}, {964.0f, 504.0f}, Palette::PANEL);
    Screen::Bordered(panel, "TxtHeader", {0.0f, 170.0f}, {900.0f, 90.0f}, "NO CONNECTION", 70.0f,
                     Palette::ORANGE);
    Screen::Bordered(panel, "TxtBody", {0.0f, 60.0f}, {900.0f, 56.0f}, "We could not reach the game server.",
                     38.0f, Palette::CREAM);
    Screen::Bordered(panel, "TxtBody2", {0.0f, 5.0f}, {900.0f, 56.0f}, "Check your connection and try again.",
                     38.0f, Palette::MIST);
    KButton* retry = Screen::Button(panel, "BtnRetry", {0.0f, -145.0f}, {340.0f, 110.0f}, Palette::ORANGE,
                                    "RETRY", Palette::NIGHT);
    auto* view = object->AddBehaviour<NoServerConnectionView>();
    view->SetRetryButton(retry);
    object->SetActive(false);
    return view;
}

ForceUpdateView* BuildForceUpdateView(SceneObject& parent, Platform::Canvas*& canvas) {
    SceneObject* object = parent.CreateChild("ForceUpdateView");
    // Show puts the canvas on top of the front layer.
    canvas = object->AddBehaviour<Platform::Canvas>();
    Screen::Cover(*object, "Dim", Color::FromBytes(5, 8, 18, 235), true);
    SceneObject& panel =
        Screen::Box(*object, "Panel", {0.0f, 0.0f}, {1180.0f, 600.0f}, Palette::GREEN)->Object();
    Screen::Box(panel, "Inner", {0.0f, 0.0f}, {1164.0f, 584.0f}, Palette::PANEL);
    Screen::Ball(panel, "Ball", {0.0f, 300.0f}, 70.0f);
    ForceUpdateView::BorderedText* first = Screen::Bordered(panel, "TxtFirstHeader", {0.0f, 150.0f},
                                                            {1100.0f, 90.0f}, "", 72.0f, Palette::ORANGE);
    ForceUpdateView::BorderedText* second = Screen::Bordered(panel, "TxtSecondHeader", {0.0f, 40.0f},
                                                             {1100.0f, 60.0f}, "", 42.0f, Palette::CREAM);
    KButton* update = Screen::Button(panel, "BtnUpdate", {0.0f, -150.0f}, {400.0f, 120.0f}, Palette::GREEN,
                                     "UPDATE", Palette::CREAM);
    auto* view = object->AddBehaviour<ForceUpdateView>();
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
        root.AddBehaviour<InitView>()->SetSceneReferences(noServer, forceUpdate,
                                                          {noServerCanvas, forceUpdateCanvas});
    }};

}  // namespace Tessaly::Swishvale::App
