/*
 * Builds the scene objects of two views in code and binds each builder to its view's template. The
 * entry builder creates the widgets under the given root, gathers pointers to the ones the view
 * works with, and hands them over when it attaches the view. The menu builder draws nothing
 * itself: it has the factory place the entry and gameplay views under its root, in that order, and
 * switches both off. Sibling order matters throughout, since later siblings are drawn over earlier
 * ones.
 */
#include <string>

#include "cards/presentation/DezaZevorEntryView.h"
#include "cards/presentation/DezaZevorGameplayView.h"
#include "cards/presentation/DezaZevorMenuView.h"
#include "cards/presentation/DezaZevorWidgets.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

// The DezaZevor screen on a 1920 x 1080 canvas: the entry screen (the header, the rules in
// three lines, three face-down cards, the gem entry button under them, the leave button at the
// top right) and the round board over it, each hidden until shown.
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
namespace Widgets = DezaZevorWidgets;

// Lays out the entry screen under `root`, which stretches over its parent. Positions are offsets
// from the centre, with y growing upwards: the header at 400 is near the top of the 1080-high
// canvas, whose upper edge is at 540.
void BuildDezaZevorEntryView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    DezaZevorEntryView::SceneReferences r;
    Screen::Cover(root, {.name = "Background", .color = Palette::NIGHT, .blocking = false});
    Screen::Bordered(root, {.name = "TxtHeader",
                            .position = {0.0f, 400.0f},
                            .size = {900.0f, 100.0f},
                            .text = "DEZAZEVOR",
                            .fontSize = 80.0f,
                            .color = Palette::ORANGE});
    const char* rules[] = {"PICK ONE OF FOUR HIDDEN CARDS EACH ROUND", "WIN THE CARD, OR MEET THE FOUL",
                           "EVERY SAFE ROUND HAS NO FOUL"};
    // The lines step down 60 units from 290: 230 for the second and 170 for the third. Each is 50
    // high, which leaves 10 between them. The object names count from 1, the array from 0.
    for (int i = 0; i < 3; ++i)
        Screen::TextIn(root, {.name = "TxtRule_" + std::to_string(i + 1),
                              .position = {0.0f, 290.0f - 60.0f * static_cast<float>(i)},
                              .size = {1200.0f, 50.0f},
                              .text = rules[i],
                              .fontSize = 36.0f,
                              .color = Palette::MIST});
    // The three cards fan out around the middle: x is -230, 0 and 230, and the rotation 8, 0 and
    // -8 degrees. At 180 wide they stand 50 apart before the tilt.
    for (int i = 0; i < 3; ++i) {
        SceneObject& card = Screen::Box(root, {.name = "ImgCard_" + std::to_string(i + 1),
                                               .position = {-230.0f + 230.0f * static_cast<float>(i), -30.0f},
                                               .size = {180.0f, 250.0f},
                                               .color = Widgets::CARD_BACK,
                                               .rotation = 8.0f - 8.0f * static_cast<float>(i)})
                                ->Object();
        // The mark is a child of its card, so its place and tilt follow the card's.
        Screen::Bordered(card, {.name = "TxtBack",
                                .size = {150.0f, 120.0f},
                                .text = "?",
                                .fontSize = 100.0f,
                                .color = Palette::ORANGE});
    }
    // With a container of its own, the gem entry can be shown or hidden as one piece, apart from
    // the advert entry.
    SceneObject& gem = Screen::Fill(root, "EntryWithGemContainer");
    const Widgets::GemButton entry =
        Widgets::GemPriceButton(gem, "Btn_DezaZevor_EntryWithGem", "PLAY", "TxtGemAmount",
                                "TxtDisableGemAmount", {0.0f, -300.0f}, {420.0f, 120.0f});
    r.EntryWithGem = &gem;
    r.BtnEntryWithGem = entry.Button;
    r.TxtGemAmount = entry.Price;
    r.TxtDisableGemAmount = entry.DisabledPrice;
    // Free entry is switched off: its container is never shown.
    SceneObject& ad = Screen::Fill(root, "EntryWithAdContainer");
    r.EntryWithAd = &ad;
    r.BtnEntryWithAd = Screen::Button(ad, {.name = "Btn_DezaZevor_EntryWithAd",
                                           .position = {0.0f, -300.0f},
                                           .size = {420.0f, 120.0f},
                                           .color = Palette::ORANGE,
                                           .text = "FREE",
                                           .textColor = Palette::NIGHT});
    r.TxtTimeLeftForFreeEntry = Screen::Bordered(ad, {.name = "TxtTimeLeftForFreeEntry",
                                                      .position = {0.0f, -400.0f},
                                                      .size = {600.0f, 56.0f},
                                                      .fontSize = 36.0f});
    ad.SetActive(false);
    r.BtnHide = Screen::Button(root, {.name = "Btn_DezaZevor_Hide",
                                      .position = {840.0f, 430.0f},
                                      .size = {110.0f, 110.0f},
                                      .color = Palette::NIGHT_LIGHT,
                                      .text = "X"});
    // Made last, so it covers the widgets above, the leave button included. Black at alpha 120 of
    // 255 dims them by a little under half.
    Platform::Image* waiting =
        Screen::Cover(root, {.name = "WaitingResponse", .color = Platform::Color::FromBytes(0, 0, 0, 120)});
    Screen::TextIn(waiting->Object(), {.name = "TxtWaiting",
                                       .position = {0.0f, -300.0f},
                                       .size = {600.0f, 60.0f},
                                       .text = "ENTERING...",
                                       .fontSize = 44.0f,
                                       .color = Palette::ORANGE});
    r.WaitingResponse = &waiting->Object();
    r.WaitingResponse->SetActive(false);
    root.AddBehaviour<DezaZevorEntryView>()->SetSceneReferences(r);
}

// PlaceView can return null, so each view is checked before it is switched off, and a null pointer
// is passed on as it is; callers of the menu view's getters have to allow for that.
void BuildDezaZevorMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    DezaZevorMenuView::SceneReferences r;
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    r.DezaZevorEntryView = factory.PlaceView<DezaZevorEntryView>(root);
    if (r.DezaZevorEntryView) r.DezaZevorEntryView->Object().SetActive(false);
    r.DezaZevorGameplayView = factory.PlaceView<DezaZevorGameplayView>(root);
    if (r.DezaZevorGameplayView) r.DezaZevorGameplayView->Object().SetActive(false);
    // SetSceneReferences copies the struct, so a pointer put into `r` after this would not reach
    // the view.
    root.AddBehaviour<DezaZevorMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate DezaZevorEntryView::TEMPLATE{"DezaZevorEntryView",
                                                               &BuildDezaZevorEntryView};
const Tessaly::Mvc::KViewTemplate DezaZevorMenuView::TEMPLATE{"DezaZevorMenuView", &BuildDezaZevorMenuView};

}  // namespace Tessaly::Swishvale::Cards
