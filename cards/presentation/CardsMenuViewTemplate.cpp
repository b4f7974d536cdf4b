#include "cards/presentation/CardBurnMenuView.h"
#include "cards/presentation/CardsMenuView.h"
#include "cards/presentation/DezaZevorMenuView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

// The Cards tab on a 1920 x 1080 canvas: the main screen with its header and the card-burn and
// DezaZevor entry buttons side by side, and the card-burn and DezaZevor screens over the whole
// tab, hidden until shown.
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

void BuildCardsMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, "Lobby", 40);
    CardsMenuView::SceneReferences r;
    SceneObject& main = Screen::Fill(root, "MainContainer");
    r.MainContainer = &main;
    Screen::Cover(main, {.name = "Background", .color = Palette::NIGHT, .blocking = false});
    Screen::Bordered(main, {.name = "TxtHeader",
                            .position = {0.0f, 380.0f},
                            .size = {900.0f, 90.0f},
                            .text = "CARDS",
                            .fontSize = 70.0f,
                            .color = Palette::ORANGE});
    r.BtnCardBurn = Screen::Button(main, {.name = "Btn_CardsMenu_CardBurn",
                                          .position = {-250.0f, 0.0f},
                                          .size = {420.0f, 130.0f},
                                          .text = "CARD BURN",
                                          .textColor = Palette::NIGHT});
    r.BtnDezaZevor = Screen::Button(main, {.name = "Btn_CardsMenu_DezaZevor",
                                           .position = {250.0f, 0.0f},
                                           .size = {420.0f, 130.0f},
                                           .text = "DEZAZEVOR",
                                           .textColor = Palette::NIGHT});
    r.CardBurnMenuView = Mvc::MvcFactory::Instance().PlaceView<CardBurnMenuView>(root);
    if (r.CardBurnMenuView) r.CardBurnMenuView->Object().SetActive(false);
    r.DezaZevorMenuView = Mvc::MvcFactory::Instance().PlaceView<DezaZevorMenuView>(root);
    if (r.DezaZevorMenuView) r.DezaZevorMenuView->Object().SetActive(false);
    root.AddBehaviour<CardsMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CardsMenuView::TEMPLATE{"CardsMenuView", &BuildCardsMenuView};

}  // namespace Tessaly::Swishvale::Cards
