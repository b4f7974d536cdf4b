/*
 * Assembles the tab's object tree from one builder function, which the view's template names. The
 * builder makes the main screen and its grid, has the factory place the nested views, and collects
 * a pointer to each part the view needs. The view's behaviour is added last and receives those
 * pointers. No slots are made here: the grid stays empty until the view fills it through the slot
 * template registered along the way.
 */
#include "cards/presentation/CardBurnMenuView.h"
#include "cards/presentation/CardFeatureButtonView.h"
#include "cards/presentation/CardsMenuItemSlot.h"
#include "cards/presentation/CardsMenuView.h"
#include "cards/presentation/DezaZevorMenuView.h"
#include "cards/presentation/config/CardConfigMenuView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

// The Cards tab on a 1920 x 1080 canvas: the main screen with the collection's grid of six
// columns at the left and the card-burn and DezaZevor entry buttons at the right, and the
// card-burn, DezaZevor and card tuning screens over the whole tab, hidden until shown; the
// config button under the entry buttons only in a developer build.
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// The same size as the slot built in CardsMenuItemSlot.cpp; change the two together, or the slots'
// contents no longer match their cells.
constexpr Platform::Vec2 CELL{190.0f, 300.0f};
constexpr Platform::Vec2 SPACING{24.0f, 24.0f};
// Six columns take 6 x 190 + 5 x 24 = 1260 of the container's 1300 units. The view's twelve cards
// make two rows, 2 x 300 + 24 = 624 of 650; a third row would need 948 and run out of the
// container.
constexpr int COLUMNS = 6;

void BuildCardsMenuView(SceneObject& root) {
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, "Lobby", 40);
    CardsMenuView::SceneReferences r;
    SceneObject& main = Screen::Fill(root, "MainContainer");
    r.MainContainer = &main;
    Screen::Cover(main, {.name = "Background", .color = Palette::NIGHT, .blocking = false});
    // Shares its centre with the slot container and is slightly larger, leaving a margin of 10
    // units at the sides and 15 above and below.
    Screen::Box(main, {.name = "GridBackground",
                       .position = {-190.0f, 20.0f},
                       .size = {1320.0f, 680.0f},
                       .color = Palette::PANEL});
    SceneObject& slots =
        Screen::Rect(main,
                     {.name = "CardSlotContainer", .position = {-190.0f, 20.0f}, .size = {1300.0f, 650.0f}})
            ->Object();
    auto* layout = slots.AddBehaviour<Platform::GridLayoutGroup>();
    layout->SetCellSize(CELL);
    layout->SetSpacing(SPACING);
    layout->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, COLUMNS);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    r.CardSlotContainer = &slots;
    // The registration has to come before the view's first InitCardSlots, which instantiates slots
    // by the name stored in SlotTemplate.
    CardsMenuItemSlot::RegisterTemplate();
    r.SlotTemplate = CardsMenuItemSlot::TEMPLATE_NAME;
    r.CardBurnButtonView = factory.PlaceView<CardsMenuCardBurnButtonView>(main);
    // The factory's result is checked before use, and a null stays in the references; the view
    // checks this button again before subscribing to it.
    if (r.CardBurnButtonView) r.CardBurnButtonView->Object().SetActive(false);
    r.DezaZevorButtonView = factory.PlaceView<CardsMenuDezaZevorButtonView>(main);
    if (r.DezaZevorButtonView) r.DezaZevorButtonView->Object().SetActive(false);
    // The button with its shadow, shown and hidden as one.
    SceneObject& config =
        Screen::Rect(
            main, {.name = "ConfigButtonContainer", .position = {720.0f, -230.0f}, .size = {280.0f, 100.0f}})
            ->Object();
    r.ConfigButtonContainer = &config;
    r.BtnConfig = Screen::Button(config, {.name = "Btn_CardsMenu_Config",
                                          .size = {280.0f, 100.0f},
                                          .color = Palette::MIST,
                                          .text = "CONFIG",
                                          .textColor = Palette::NIGHT});
    config.SetActive(false);

    // These screens are children of the root and not of the main container, so switching the main
    // container off does not take them with it.
    r.CardBurnMenuView = factory.PlaceView<CardBurnMenuView>(root);
    if (r.CardBurnMenuView) r.CardBurnMenuView->Object().SetActive(false);
    r.DezaZevorMenuView = factory.PlaceView<DezaZevorMenuView>(root);
    if (r.DezaZevorMenuView) r.DezaZevorMenuView->Object().SetActive(false);
    r.CardConfigMenuView = factory.PlaceView<CardConfigMenuView>(root);
    if (r.CardConfigMenuView) r.CardConfigMenuView->Object().SetActive(false);
    // The view gets a copy of r, so a reference assigned after this line would never reach it.
    root.AddBehaviour<CardsMenuView>()->SetSceneReferences(r);
}

}  // namespace

// Ties the template's name to the builder; the tree itself is made when a view is created from the
// template.
const Tessaly::Mvc::KViewTemplate CardsMenuView::TEMPLATE{"CardsMenuView", &BuildCardsMenuView};

}  // namespace Tessaly::Swishvale::Cards
