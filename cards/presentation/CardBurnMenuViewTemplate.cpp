/*
 * Builds the whole burn screen in code and wires its parts together. BuildCardBurnMenuView creates
 * the objects, collects pointers to them in a SceneReferences struct and passes it to the
 * CardBurnMenuView it adds at the very end; helpers make the burn button, the two panels and the
 * animation player. The two card containers and the gem controller get their own references on the
 * way, so they are ready when the view receives them. Positions are plain numbers, some repeated
 * in several places, so parts that belong together have to be moved together. The "0" texts stand
 * until the view's InitTexts fills them.
 */
#include <memory>
#include <string>

#include "cards/presentation/CardBurnCurrencyAnimController.h"
#include "cards/presentation/CardBurnDiscardMenuItemContainerUI.h"
#include "cards/presentation/CardBurnMenuView.h"
#include "cards/presentation/CardBurnSelectionMenuItemContainerUI.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The card-burn screen on a 1920 x 1080 canvas (origin at the centre): the header and the
// close button at the top, the card grid on the left, the pile on the right with the gem icon
// over it, and under the pile either the info panel (nothing picked) or the burn panel (the
// gems, the coin price with its coin button, the burn button). The waiting cover lies over the
// whole screen while a burn is asked for. The burn animation empties the pile at once, sends
// the gems at 0.3 s and ends at 2.4 s, when the last gem has landed.
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Repeats the root size of the CardBurnMenuItem template; the two have to change together, or
// cells overlap or drift apart.
constexpr Vec2 GRID_CELL{150.0f, 200.0f};
constexpr Vec2 GRID_SPACING{14.0f, 16.0f};
// Seven columns take 7 x 150 + 6 x 14 = 1134 of the 1150 units of CardContainer's width; an eighth
// would need 1298.
constexpr int GRID_COLUMNS = 7;
constexpr Platform::Color GEM = Platform::Color::FromBytes(64, 214, 255);
constexpr Platform::Color COIN = Platform::Color::FromBytes(255, 201, 40);
constexpr Platform::Color DISABLED = Platform::Color::FromBytes(70, 74, 86);
constexpr int GEM_IMAGE_COUNT = 5;
// In seconds, both the clip's length and the time of its last event, which unlocks the screen. A
// longer gem flight needs a longer clip to keep the unlock after the landing.
constexpr float BURN_LENGTH = 2.4f;
constexpr float GEM_EVENT_TIME = 0.3f;

// The gem is a plain square turned by 45 degrees, so a size of 34 gives a diamond about 48 units
// from corner to corner.
Platform::Image* GemIcon(SceneObject& parent, const std::string& name, Vec2 position, float size) {
    return Screen::Box(
        parent, {.name = name, .position = position, .size = {size, size}, .color = GEM, .rotation = 45.0f});
}

// The burn button: its normal look and its disabled look, each with the word and the price.
UI::Controls::KButton* BurnButton(SceneObject& panel, CardBurnMenuView::SceneReferences& r) {
    constexpr Vec2 SIZE{300.0f, 110.0f};
    UI::Controls::KButton* button =
        Screen::Button(panel, {.name = "Btn_CardBurn_Burn", .position = {0.0f, -90.0f}, .size = SIZE});
    SceneObject& normal = Screen::Fill(button->Object(), "Normal");
    // The parts share one row: the word's box spans -140 to 20, the coin 22 to 58, and the price
    // is centred at 100. The disabled look repeats these numbers so that nothing shifts when the
    // looks change.
    Screen::TextIn(normal, {.name = "LblBurn",
                            .position = {-60.0f, 0.0f},
                            .size = {160.0f, 60.0f},
                            .text = "BURN",
                            .fontSize = 44.0f,
                            .color = Palette::NIGHT});
    Screen::Disc(normal, {.name = "ImgCoin", .position = {40.0f, 0.0f}, .radius = 18.0f, .color = COIN});
    r.TxtGoldAmount = Screen::Bordered(normal, {.name = "TxtGoldAmount",
                                                .position = {100.0f, 0.0f},
                                                .size = {110.0f, 60.0f},
                                                .text = "0",
                                                .fontSize = 40.0f});
    Platform::Image* disable =
        Screen::Box(button->Object(), {.name = "Disable", .size = SIZE, .color = DISABLED});
    Screen::TextIn(disable->Object(), {.name = "LblBurn",
                                       .position = {-60.0f, 0.0f},
                                       .size = {160.0f, 60.0f},
                                       .text = "BURN",
                                       .fontSize = 44.0f,
                                       .color = Palette::MIST});
    Screen::Disc(disable->Object(),
                 {.name = "ImgCoin", .position = {40.0f, 0.0f}, .radius = 18.0f, .color = COIN});
    r.TxtDisabledGoldAmount = Screen::Bordered(disable->Object(), {.name = "TxtDisabledGoldAmount",
                                                                   .position = {100.0f, 0.0f},
                                                                   .size = {110.0f, 60.0f},
                                                                   .text = "0",
                                                                   .fontSize = 40.0f,
                                                                   .color = Palette::ALERT});
    // The button starts in its normal look, so the disabled one is switched off before both are
    // handed over. SetStateBurnCardButtons later chooses between them through SetDisable.
    disable->Object().SetActive(false);
    button->SetContainers(&normal, &disable->Object());
    button->SetHasDisable(true);
    return button;
}

// Makes the two panels that take turns under the pile. They share one place and size, so
// SetStateContainers can swap them without anything else moving.
void BuildBurnPanels(SceneObject& root, CardBurnMenuView::SceneReferences& r) {
    SceneObject& burn = Screen::Box(root, {.name = "BurnContainer",
                                           .position = {620.0f, -300.0f},
                                           .size = {480.0f, 300.0f},
                                           .color = Palette::PANEL})
                            ->Object();
    r.BurnContainer = &burn;
    // The rows lie at y 95 (reward), 30 (price) and -90 (button). The button is 110 high and so
    // ends at -145, just inside the panel's lower edge at -150.
    Screen::TextIn(burn, {.name = "LblReward",
                          .position = {-80.0f, 95.0f},
                          .size = {240.0f, 50.0f},
                          .text = "YOU GET",
                          .fontSize = 34.0f,
                          .color = Palette::HINT});
    GemIcon(burn, "ImgGem", {60.0f, 95.0f}, 34.0f);
    r.TxtGemAmount = Screen::Bordered(burn, {.name = "TxtGemAmount",
                                             .position = {140.0f, 95.0f},
                                             .size = {120.0f, 60.0f},
                                             .text = "0",
                                             .fontSize = 46.0f,
                                             .color = GEM});
    Screen::TextIn(burn, {.name = "LblPrice",
                          .position = {-80.0f, 30.0f},
                          .size = {240.0f, 50.0f},
                          .text = "COINS",
                          .fontSize = 30.0f,
                          .color = Palette::HINT});
    // The coin button beside the price opens the store on its coins.
    r.BtnGetCoins = Screen::Button(burn, {.name = "Btn_CardBurn_GetCoins",
                                          .position = {120.0f, 30.0f},
                                          .size = {150.0f, 54.0f},
                                          .color = COIN,
                                          .text = "+ COINS",
                                          .textColor = Palette::NIGHT});
    r.BtnBurn = BurnButton(burn, r);
    // With nothing picked yet the info panel is the one to see. The view's OnShow does not choose
    // a panel, so the first showing depends on this start state.
    burn.SetActive(false);

    SceneObject& info = Screen::Box(root, {.name = "InfoContainer",
                                           .position = {620.0f, -300.0f},
                                           .size = {480.0f, 300.0f},
                                           .color = Palette::PANEL})
                            ->Object();
    r.InfoContainer = &info;
    Screen::TextIn(info, {.name = "TxtInfo",
                          .position = {0.0f, 40.0f},
                          .size = {440.0f, 60.0f},
                          .text = "TAP YOUR CARDS",
                          .fontSize = 40.0f});
    Screen::TextIn(info, {.name = "TxtInfoLow",
                          .position = {0.0f, -30.0f},
                          .size = {440.0f, 50.0f},
                          .text = "AND BURN THEM FOR GEMS",
                          .fontSize = 32.0f,
                          .color = Palette::HINT});
}

// Two states: an idle one of zero length and the burn clip. The view's trigger leads from idle to
// burn, and the clip then drives the view through its events.
Platform::AnimationPlayer* BurnAnimation(SceneObject& root) {
    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    auto idle = std::make_shared<Platform::AnimationClip>(CardBurnMenuView::IDLE_STATE, 0.0f);
    auto burn = std::make_shared<Platform::AnimationClip>(CardBurnMenuView::BURN_STATE, BURN_LENGTH);
    // The curve names its target, so the pile object must keep the name PileContainer. The pile
    // swells to 1.12 at 0.15 s and is back at 1 by 0.3 s, the moment the gems leave; the last key
    // holds it there to the end.
    burn->AddFloatCurve(
            "PileContainer",
            Platform::AnimationCurve({{0.0f, 1.0f}, {0.15f, 1.12f}, {0.3f, 1.0f}, {BURN_LENGTH, 1.0f}}),
            Platform::AnimationClip::UniformScale())
        .AddEvent(0.0f, CardBurnMenuView::PLAY_EVENT)
        .AddEvent(GEM_EVENT_TIME, CardBurnMenuView::GEM_EVENT)
        .AddEvent(BURN_LENGTH, CardBurnMenuView::STOP_EVENT);
    animator->AddState(CardBurnMenuView::IDLE_STATE, idle);
    animator->AddState(CardBurnMenuView::BURN_STATE, burn);
    animator->AddParameter(CardBurnMenuView::ALLOW_CARD_BURN_ANIMATION, Platform::ParameterType::Trigger);
    animator->AddTransition({CardBurnMenuView::IDLE_STATE,
                             CardBurnMenuView::BURN_STATE,
                             {{CardBurnMenuView::ALLOW_CARD_BURN_ANIMATION, Platform::Compare::Triggered}}});
    // The way back has no condition, so it needs no trigger: after the clip has run, the player
    // returns to idle and can take the next burn.
    animator->AddTransition({CardBurnMenuView::BURN_STATE, CardBurnMenuView::IDLE_STATE, {}, true, 1.0f});
    return animator;
}

void BuildCardBurnMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, "Lobby", 40);
    CardBurnMenuView::SceneReferences r;
    Screen::Cover(root, {.name = "Background", .color = Palette::NIGHT, .blocking = false});
    Screen::Bordered(root, {.name = "TxtHeader",
                            .position = {0.0f, 440.0f},
                            .size = {900.0f, 90.0f},
                            .text = "CARD BURN",
                            .fontSize = 70.0f,
                            .color = Palette::ORANGE});
    // Top right: the coin and gem bars take the top left.
    r.BtnHide = Screen::Button(root, {.name = "Btn_CardBurn_Hide",
                                      .position = {840.0f, 430.0f},
                                      .size = {110.0f, 110.0f},
                                      .color = Palette::NIGHT_LIGHT,
                                      .text = "X"});
    // Hidden with the button while a burn runs, so it has no shadow of its own.
    if (SceneObject* shadow = root.FindChild("Btn_CardBurn_HideShadow")) shadow->SetActive(false);

    // The grid: the pool's (or the template's) cells are placed under CardContainer.
    SceneObject& grid =
        Screen::Rect(root,
                     {.name = "SelectionContainer", .position = {-300.0f, -40.0f}, .size = {1180.0f, 460.0f}})
            ->Object();
    // A sibling of CardContainer and not its child, since the layout group there would place it as
    // if it were a cell.
    Screen::Box(grid, {.name = "GridBackground", .size = {1180.0f, 460.0f}, .color = Palette::PANEL});
    // Two rows take 2 x 200 + 16 = 416 of the 432 units of height; a third would need 632.
    SceneObject& cards = Screen::Rect(grid, {.name = "CardContainer", .size = {1150.0f, 432.0f}})->Object();
    auto* layout = cards.AddBehaviour<Platform::GridLayoutGroup>();
    layout->SetCellSize(GRID_CELL);
    layout->SetSpacing(GRID_SPACING);
    layout->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, GRID_COLUMNS);
    layout->SetChildAlignment(Platform::Alignment::UpperCenter);
    r.SelectionContainer = grid.AddBehaviour<CardBurnSelectionMenuItemContainerUI>();
    r.SelectionContainer->SetSceneReferences(&cards);

    // The pile: the copies lie on each other at the centre of its card container.
    SceneObject& pile =
        Screen::Rect(root, {.name = "PileContainer", .position = {620.0f, 90.0f}, .size = {420.0f, 420.0f}})
            ->Object();
    // A child of the pile, so it swells with the burn animation: 400 units wide at rest, 448 at
    // the peak of 1.12.
    Screen::Disc(pile, {.name = "ImgPileGlow", .radius = 200.0f, .color = Palette::ORANGE_DARK});
    // As large as one cell and without a layout group, because the copies are not laid side by
    // side.
    SceneObject& copies = Screen::Rect(pile, {.name = "CardContainer", .size = {150.0f, 200.0f}})->Object();
    r.DiscardContainer = pile.AddBehaviour<CardBurnDiscardMenuItemContainerUI>();
    r.DiscardContainer->SetSceneReferences(&copies);

    BuildBurnPanels(root, r);

    // Where the gems fly to, and the gems that fly (from the pile's centre).
    CardBurnCurrencyAnimController::SceneReferences gems;
    gems.GemDisappearPoint = &GemIcon(root, "ImgGemTarget", {880.0f, 250.0f}, 56.0f)->Object();
    // Repeats the pile's position (620, 90), so the gems start from the pile only while the two
    // are moved together.
    gems.RectGemContainer =
        &Screen::Rect(root, {.name = "RectGemContainer", .position = {620.0f, 90.0f}})->Object();
    SceneObject& flight = Screen::Fill(root, "GemFlight");
    // The gems are made once with the screen and start hidden; the controller is given their scene
    // objects, not their images.
    for (int i = 0; i < GEM_IMAGE_COUNT; ++i) {
        Platform::Image* gem = GemIcon(flight, "Gem_" + std::to_string(i), {0.0f, 0.0f}, 40.0f);
        gem->Object().SetActive(false);
        gems.GemAnimatedImages.push_back(&gem->Object());
    }
    r.CurrencyAnimController = root.AddBehaviour<CardBurnCurrencyAnimController>();
    r.CurrencyAnimController->SetSceneReferences(gems);

    // Over everything while a burn is asked for and while it plays.
    Platform::Image* waiting =
        Screen::Cover(root, {.name = "WaitingResponse", .color = Platform::Color::FromBytes(0, 0, 0, 0)});
    // The cover's colour has alpha 0, so the screen stays visible through it and this text,
    // centred where the two panels are, is what tells the player that a burn is running.
    Screen::TextIn(waiting->Object(), {.name = "TxtWaiting",
                                       .position = {620.0f, -300.0f},
                                       .size = {440.0f, 60.0f},
                                       .text = "BURNING...",
                                       .fontSize = 44.0f,
                                       .color = Palette::ORANGE});
    r.WaitingResponse = &waiting->Object();
    // Off until OnBtnBurnClicked shows it; left on, it would cover the controls from the start.
    r.WaitingResponse->SetActive(false);

    // Has to be in r before the view receives it, because SetSceneReferences is where the view
    // hooks the clip's events.
    r.AnimatorCardBurn = BurnAnimation(root);
    // The view copies r, so its fields have to be filled by now; one set later would reach just
    // this local struct.
    root.AddBehaviour<CardBurnMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CardBurnMenuView::TEMPLATE{"CardBurnMenuView", &BuildCardBurnMenuView};

}  // namespace Tessaly::Swishvale::Cards
