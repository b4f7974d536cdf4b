#include "ui/mvc/MvcFactory.h"
#include "lobby/presentation/courtmenu/NormalModeMenuView.h"
#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonView.h"
#include "lobby/presentation/playarea/PlayAreaMenuView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The play area on a 1920 x 1080 canvas: the main page with the big 1v1 button in the middle,
// training under it and the two modes not offered at the sides, dimmed; the court menu fills
// the same place as the second page. Both pages start hidden until the controller shows one.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

void BuildPlayAreaMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, "Lobby", 10);
    PlayAreaMenuView::SceneReferences r;

    SceneObject& main = Screen::Fill(root, "MainContainer");
    r.MainContainer = &main;
    Screen::Bordered(main, "TxtTitle", {0.0f, 420.0f}, {1200.0f, 100.0f}, "PLAY", 90.0f, Palette::ORANGE);
    r.BtnNormalMode = Screen::Button(main, "BtnNormalMode", {0.0f, 80.0f}, {620.0f, 360.0f}, Palette::ORANGE,
                                     "1V1", Palette::NIGHT);
    r.BtnPlayoffs = Screen::Button(main, "BtnPlayoffs", {-620.0f, 80.0f}, {420.0f, 300.0f},
                                   Palette::NIGHT_LIGHT, "PLAYOFFS", Palette::HINT);
    r.BtnWithFriends = Screen::Button(main, "BtnWithFriends", {620.0f, 80.0f}, {420.0f, 300.0f},
                                      Palette::NIGHT_LIGHT, "WITH FRIENDS", Palette::HINT);
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    SceneObject& training = Screen::Rect(main, "TrainingButton", {0.0f, -260.0f}, {420.0f, 130.0f})->Object();
    r.TrainingButtonView = factory.PlaceView<PlayAreaMenuTrainingButtonView>(training);
    main.SetActive(false);

    r.NormalModeMenuView = factory.PlaceView<NormalModeMenuView>(root);
    if (r.NormalModeMenuView) r.NormalModeMenuView->Object().SetActive(false);
    root.AddBehaviour<PlayAreaMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate PlayAreaMenuView::TEMPLATE{"PlayAreaMenuView", &BuildPlayAreaMenuView};

}  // namespace Tessaly::Swishvale::Lobby
