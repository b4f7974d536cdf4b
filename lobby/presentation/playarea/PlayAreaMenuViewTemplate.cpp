#include "events/presentation/blacktop/BlacktopMenuView.h"
#include "lobby/presentation/courtmenu/NormalModeMenuView.h"
#include "lobby/presentation/playarea/PlayAreaMenuBlacktopButtonView.h"
#include "lobby/presentation/playarea/PlayAreaMenuCasinoRoyaleButtonView.h"
#include "lobby/presentation/playarea/PlayAreaMenuEventButtonView.h"
#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonView.h"
#include "lobby/presentation/playarea/PlayAreaMenuView.h"
#include "lobby/presentation/playarea/PlayAreaMenuWorldTourButtonView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

// The play area on a 1920 x 1080 canvas: the main page with the big 1v1 button in the middle,
// training under it, the two modes not offered at the sides, dimmed, and the two daily-pass
// buttons (World Tour left, Casino Royale right) hidden beside training until a pass runs, the
// Blacktop button at the upper right; the court menu and the Blacktop menu fill the same place
// as the other pages. Both pages start hidden until the controller shows one.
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
    // Under the top bars: the events' and Blacktop's buttons in a row, the three modes, then
    // the daily passes and training.
    r.BtnNormalMode = Screen::Button(main, {.name = "BtnNormalMode",
                                            .position = {0.0f, 40.0f},
                                            .size = {620.0f, 320.0f},
                                            .text = "1V1",
                                            .textColor = Palette::NIGHT});
    const auto modeNotOffered = [&main](const char* name, float x, const char* caption) {
        UI::Controls::KButton* button = Screen::Button(
            main,
            {.name = name, .position = {x, 40.0f}, .size = {420.0f, 280.0f}, .color = Palette::NIGHT_LIGHT});
        Screen::Label(button->Object(),
                      {.name = "Caption", .text = caption, .fontSize = 52.0f, .color = Palette::HINT});
        return button;
    };
    r.BtnPlayoffs = modeNotOffered("BtnPlayoffs", -620.0f, "PLAYOFFS");
    r.BtnWithFriends = modeNotOffered("BtnWithFriends", 620.0f, "WITH FRIENDS");
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    SceneObject& training =
        Screen::Rect(main, {.name = "TrainingButton", .position = {0.0f, -260.0f}, .size = {420.0f, 130.0f}})
            ->Object();
    r.TrainingButtonView = factory.PlaceView<PlayAreaMenuTrainingButtonView>(training);
    SceneObject& worldTour =
        Screen::Rect(main,
                     {.name = "WorldTourButton", .position = {-580.0f, -260.0f}, .size = {440.0f, 190.0f}})
            ->Object();
    r.WorldTourButtonView = factory.PlaceView<PlayAreaMenuWorldTourButtonView>(worldTour);
    if (r.WorldTourButtonView) r.WorldTourButtonView->Object().SetActive(false);
    SceneObject& casinoRoyale =
        Screen::Rect(main,
                     {.name = "CasinoRoyaleButton", .position = {580.0f, -260.0f}, .size = {440.0f, 190.0f}})
            ->Object();
    r.CasinoRoyaleButtonView = factory.PlaceView<PlayAreaMenuCasinoRoyaleButtonView>(casinoRoyale);
    if (r.CasinoRoyaleButtonView) r.CasinoRoyaleButtonView->Object().SetActive(false);
    // The running events' buttons over the two modes not offered, hidden until an event runs;
    // the Blacktop button between them places itself.
    SceneObject& kingsCup =
        Screen::Rect(main,
                     {.name = "KingsCupButton", .position = {-620.0f, 290.0f}, .size = {440.0f, 150.0f}})
            ->Object();
    r.KingsCupButtonView = factory.PlaceView<PlayAreaMenuKingsCupButtonView>(kingsCup);
    if (r.KingsCupButtonView) r.KingsCupButtonView->Object().SetActive(false);
    SceneObject& goat =
        Screen::Rect(main, {.name = "GOATButton", .position = {620.0f, 290.0f}, .size = {440.0f, 150.0f}})
            ->Object();
    r.GOATButtonView = factory.PlaceView<PlayAreaMenuGOATButtonView>(goat);
    if (r.GOATButtonView) r.GOATButtonView->Object().SetActive(false);
    r.BlacktopButtonView = factory.PlaceView<PlayAreaMenuBlacktopButtonView>(main);
    main.SetActive(false);

    r.BlacktopMenuView = factory.PlaceView<Events::BlacktopMenuView>(root);
    if (r.BlacktopMenuView) r.BlacktopMenuView->Object().SetActive(false);
    r.NormalModeMenuView = factory.PlaceView<NormalModeMenuView>(root);
    if (r.NormalModeMenuView) r.NormalModeMenuView->Object().SetActive(false);
    root.AddBehaviour<PlayAreaMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate PlayAreaMenuView::TEMPLATE{"PlayAreaMenuView", &BuildPlayAreaMenuView};

}  // namespace Tessaly::Swishvale::Lobby
