/*
 * Builds the card selection's scene objects in code and hands them to CardSelectionMenuView.
 * TEMPLATE pairs the view's name with BuildCardSelectionMenuView, which gathers pointers in one
 * SceneReferences struct as it goes: BuildOpponentPanel writes the opponent's fields through a
 * reference, while the slots from BuildDeckSlot go to the deck container. The view behaviour is
 * added last, once the struct is complete. Creation order matters, because later siblings lie over
 * earlier ones: the background comes first and the click blocker last.
 */
#include <string>
#include <vector>

#include "app/Config.h"
#include "cards/presentation/CardSelectionMenuDeckItemSlot.h"
#include "cards/presentation/CardSelectionMenuDeckItemSlotContainerUI.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlot.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlotContainerUI.h"
#include "cards/presentation/CardSelectionMenuView.h"
#include "characters/presentation/CharacterAvatar.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

// The card selection on a 1920 x 1080 canvas (origin at the centre): the countdown at the top,
// the opponent's panel on the left, the deck row and the grid in the middle, Auto and Done on
// the right (the waiting button over Done). The click blocker and the waiting button start
// hidden; the highlight overlay starts fully opaque and hidden.
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Vec2 DECK_SLOT{150.0f, 200.0f};
// Distance between slot centres, not the gap: with slots 150 wide, 180 leaves 30 between
// neighbours.
constexpr float DECK_SPACING = 180.0f;
// Seven cells of 150 and six gaps of 16 take 1146 of CardContainer's 1150 width; two rows take 2 x
// 200 + 16 = 416 of its 420 height. A change to cell, gap or column count has to be checked
// against that size.
constexpr Vec2 GRID_CELL{150.0f, 200.0f};
constexpr Vec2 GRID_SPACING{16.0f, 16.0f};
constexpr int GRID_COLUMNS = 7;

// Builds one place of the deck row from back to front; the boxes are siblings under root, so the
// order of these calls decides what covers what. index counts from 0 but the name from 1, so index
// 0 becomes DeckItemSlot_1. x is the slot's centre relative to the row's.
CardSelectionMenuDeckItemSlot* BuildDeckSlot(SceneObject& row, int index, float x) {
    SceneObject& root = Screen::Rect(row, {.name = "DeckItemSlot_" + std::to_string(index + 1),
                                           .position = {x, 0.0f},
                                           .size = DECK_SLOT})
                            ->Object();
    CardSelectionMenuDeckItemSlot::SceneReferences r;
    Platform::Image* empty =
        Screen::Box(root, {.name = "EmptySlot", .size = DECK_SLOT, .color = Palette::NIGHT_LIGHT});
    r.EmptySlot = &empty->Object();
    Screen::Label(*r.EmptySlot, {.name = "Plus", .text = "+", .fontSize = 80.0f, .color = Palette::HINT});
    r.ImgShadow = Screen::Box(
        root, {.name = "ImgShadow", .position = {6.0f, -8.0f}, .size = DECK_SLOT, .color = Palette::SHADOW});
    r.ImgWhiteFrame =
        Screen::Box(root, {.name = "ImgWhiteFrame", .size = DECK_SLOT, .color = Palette::CREAM});
    // The insets are totals, so 12 and 26 mean 6 and 13 a side: 150 x 200 white, 138 x 188 rarity,
    // 124 x 174 card. That leaves a white edge 6 wide and a rarity edge 7 wide.
    r.ImgRarityFrame = Screen::Box(root, {.name = "ImgRarityFrame", .size = DECK_SLOT - Vec2{12.0f, 12.0f}});
    r.ImgCard = Screen::Box(
        root, {.name = "ImgCard", .size = DECK_SLOT - Vec2{26.0f, 26.0f}, .color = Palette::MIST});
    // The whole place is the unselect button; it sits over the card and draws nothing.
    r.BtnUnselect = Screen::Button(
        root, {.name = "BtnUnselect", .size = DECK_SLOT, .color = Platform::Color::FromBytes(0, 0, 0, 0)});
    // The button's shadow is a separate object beside it, named after the button plus "Shadow",
    // and would still show under a button that draws nothing. Renaming the button means changing
    // this string too, since a failed lookup is passed over silently.
    if (SceneObject* shadow = root.FindChild("BtnUnselectShadow")) shadow->SetActive(false);
    auto* slot = root.AddBehaviour<CardSelectionMenuDeckItemSlot>();
    slot->SetSceneReferences(r);
    return slot;
}

// Adds the opponent's column and stores its texts and avatar container in r, leaving the other
// fields alone. Positions inside are relative to the panel's centre. Its right edge is at -700 +
// 210 = -490, which keeps it 50 clear of the grid background starting at 150 - 590 = -440.
void BuildOpponentPanel(SceneObject& root, CardSelectionMenuView::SceneReferences& r) {
    SceneObject& panel = Screen::Box(root, {.name = "OpponentContainer",
                                            .position = {-700.0f, -20.0f},
                                            .size = {420.0f, 760.0f},
                                            .color = Palette::PANEL})
                             ->Object();
    r.TxtOpponentName = Screen::Bordered(
        panel,
        {.name = "TxtOpponentName", .position = {0.0f, 330.0f}, .size = {400.0f, 70.0f}, .fontSize = 48.0f});
    SceneObject& avatar = Screen::Box(panel, {.name = "AvatarContainer",
                                              .position = {0.0f, 130.0f},
                                              .size = {260.0f, 300.0f},
                                              .color = Palette::NIGHT_LIGHT})
                              ->Object();
    r.AvatarContainer = &avatar;
    // If no view is placed, the box simply stays empty. Otherwise anchors at the container's
    // corners with a zero size delta make the avatar fill the 260 x 300 box, whatever size the
    // view was built with.
    if (auto* avatarView = Mvc::MvcFactory::Instance().PlaceView<Characters::CharacterAvatarView>(avatar)) {
        Platform::RectTransform& rect = Platform::RectTransform::Of(avatarView->Object());
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
    }
    SceneObject& level =
        Screen::Rect(panel, {.name = "Level", .position = {0.0f, -60.0f}, .size = {360.0f, 64.0f}})->Object();
    Screen::TextIn(level, {.name = "LblLevel",
                           .position = {-80.0f, 0.0f},
                           .size = {180.0f, 56.0f},
                           .text = "LEVEL",
                           .fontSize = 34.0f,
                           .color = Palette::HINT});
    r.TxtOpponentLevel = Screen::Bordered(level, {.name = "TxtOpponentLevel",
                                                  .position = {100.0f, 0.0f},
                                                  .size = {140.0f, 60.0f},
                                                  .text = "0",
                                                  .fontSize = 46.0f});
    SceneObject& streak = Screen::Box(panel, {.name = "WinStreak",
                                              .position = {0.0f, -135.0f},
                                              .size = {360.0f, 64.0f},
                                              .color = Palette::ORANGE_DARK})
                              ->Object();
    Screen::TextIn(streak, {.name = "LblWinStreak",
                            .position = {-80.0f, 0.0f},
                            .size = {180.0f, 56.0f},
                            .text = "STREAK",
                            .fontSize = 34.0f});
    r.TxtOpponentWinStreak = Screen::Bordered(streak, {.name = "TxtOpponentWinStreak",
                                                       .position = {100.0f, 0.0f},
                                                       .size = {140.0f, 60.0f},
                                                       .text = "0",
                                                       .fontSize = 44.0f});
    // captions and points run in parallel, so the loop's bound of 3 has to match both. points
    // holds the addresses of r's own fields, so writing through it fills the caller's struct.
    const char* captions[] = {"1 PT", "2 PTS", "3 PTS"};
    Platform::Text** points[] = {&r.TxtPoints1, &r.TxtPoints2, &r.TxtPoints3};
    for (int i = 0; i < 3; ++i) {
        // Continues the 75 pitch of Level (-60) and WinStreak (-135): i = 0 gives -210, i = 1
        // gives -285. Boxes 64 high leave 11 between them.
        SceneObject& stat = Screen::Box(panel, {.name = "Stat" + std::to_string(i + 1),
                                                .position = {0.0f, -210.0f - 75.0f * static_cast<float>(i)},
                                                .size = {360.0f, 64.0f},
                                                .color = Palette::NIGHT_LIGHT})
                                ->Object();
        Screen::TextIn(stat, {.name = "LblPoints",
                              .position = {-80.0f, 0.0f},
                              .size = {180.0f, 56.0f},
                              .text = captions[i],
                              .fontSize = 32.0f,
                              .color = Palette::HINT});
        *points[i] = Screen::TextIn(
            stat, {.name = "TxtPoints", .position = {100.0f, 0.0f}, .size = {140.0f, 56.0f}, .text = "0%"});
    }
}

void BuildCardSelectionMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, "Lobby", 40);
    CardSelectionMenuView::SceneReferences r;
    Screen::Cover(root, {.name = "Background", .color = Palette::NIGHT, .blocking = false});

    r.TxtTimer = Screen::Bordered(root, {.name = "TxtTimer",
                                         .position = {0.0f, 470.0f},
                                         .size = {300.0f, 110.0f},
                                         .fontSize = 96.0f,
                                         .color = Palette::ORANGE});
    Screen::Bordered(root, {.name = "TxtHeader",
                            .position = {150.0f, 380.0f},
                            .size = {900.0f, 70.0f},
                            .text = "CHOOSE YOUR CARDS",
                            .fontSize = 52.0f});

    BuildOpponentPanel(root, r);

    // The deck row: one place per card a full deck holds.
    SceneObject& row =
        Screen::Rect(root, {.name = "DeckContainer", .position = {150.0f, 220.0f}, .size = {600.0f, 220.0f}})
            ->Object();
    std::vector<CardSelectionMenuDeckItemSlot*> deckSlots;
    const int places = App::Config::NORMAL_MODE_MAX_DECK_COUNT;
    // Centres the places on the row's middle: three give x = -180, 0, 180 and four give -270, -90,
    // 90, 270. The 2.0f matters, because integer division would turn the 1.5 for four places into
    // 1 and push them all 90 to the right.
    for (int i = 0; i < places; ++i)
        deckSlots.push_back(
            BuildDeckSlot(row, i, (static_cast<float>(i) - (places - 1) / 2.0f) * DECK_SPACING));
    r.DeckContainer = row.AddBehaviour<CardSelectionMenuDeckItemSlotContainerUI>();
    // The slots are handed over in left-to-right order. The vector is moved from, so deckSlots
    // must not be read after this.
    r.DeckContainer->SetSceneReferences(std::move(deckSlots));

    SceneObject& hint =
        Screen::Rect(root, {.name = "CardSelectInfo", .position = {150.0f, 80.0f}, .size = {900.0f, 60.0f}})
            ->Object();
    r.CardSelectInfo = &hint;
    Screen::Label(hint, {.name = "Text",
                         .text = "TAP A CARD TO TAKE IT INTO THE MATCH",
                         .fontSize = 36.0f,
                         .color = Palette::HINT});

    // The inventory grid: the pool's (or the template's) slots are placed under CardContainer.
    SceneObject& inventory =
        Screen::Rect(root,
                     {.name = "InventoryContainer", .position = {150.0f, -230.0f}, .size = {1180.0f, 440.0f}})
            ->Object();
    // A sibling of CardContainer, not a child: the layout group there arranges its children and
    // would give the background a cell of its own.
    Screen::Box(inventory, {.name = "GridBackground", .size = {1180.0f, 440.0f}, .color = Palette::PANEL});
    SceneObject& cards =
        Screen::Rect(inventory, {.name = "CardContainer", .size = {1150.0f, 420.0f}})->Object();
    auto* grid = cards.AddBehaviour<Platform::GridLayoutGroup>();
    grid->SetCellSize(GRID_CELL);
    grid->SetSpacing(GRID_SPACING);
    grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, GRID_COLUMNS);
    grid->SetChildAlignment(Platform::Alignment::UpperCenter);
    r.InventoryContainer = inventory.AddBehaviour<CardSelectionMenuInventoryItemSlotContainerUI>();
    r.InventoryContainer->SetSceneReferences(&cards);

    r.BtnAuto = Screen::Button(root, {.name = "BtnAuto",
                                      .position = {820.0f, -60.0f},
                                      .size = {220.0f, 110.0f},
                                      .color = Palette::MIST,
                                      .text = "AUTO",
                                      .textColor = Palette::NIGHT});
    r.BtnDone = Screen::Button(root, {.name = "BtnDone",
                                      .position = {820.0f, -220.0f},
                                      .size = {220.0f, 110.0f},
                                      .text = "DONE",
                                      .textColor = Palette::NIGHT});
    // Same place and size as BtnDone and created after it, so when shown it covers Done
    // completely. Move or resize the two together.
    r.BtnWaitingForOpponent = Screen::Button(root, {.name = "BtnWaitingForOpponent",
                                                    .position = {820.0f, -220.0f},
                                                    .size = {220.0f, 110.0f},
                                                    .color = Palette::NIGHT_LIGHT,
                                                    .text = "WAITING..."});
    r.BtnWaitingForOpponent->Object().SetActive(false);
    // The shadow is a child of root, not of the button, so hiding the button does not hide it.
    // Nothing in this builder turns it on again.
    if (SceneObject* shadow = root.FindChild("BtnWaitingForOpponentShadow")) shadow->SetActive(false);

    // Over everything but the blocker: dims the screen around the grid after the first match.
    SceneObject& overlay = Screen::Fill(root, "HighlightOverlay");
    // One CanvasGroup on the overlay's root lets a single alpha fade the dimming and the text
    // together.
    r.HighlightOverlay = overlay.AddBehaviour<Platform::CanvasGroup>();
    // Centre 290 and height 500 cover y from 40 to 540, the canvas's upper edge. The inventory's
    // top is at -230 + 220 = -10, so the cards stay bright. TxtHighlight takes the same position
    // as CardSelectInfo, which works because that hint is not shown during the highlight.
    Screen::Box(
        overlay,
        {.name = "ImgTop", .position = {0.0f, 290.0f}, .size = {1920.0f, 500.0f}, .color = Palette::DIM});
    Screen::Bordered(overlay, {.name = "TxtHighlight",
                               .position = {150.0f, 80.0f},
                               .size = {1100.0f, 70.0f},
                               .text = "PICK YOUR POWER-UP CARDS",
                               .fontSize = 52.0f,
                               .color = Palette::ORANGE});
    overlay.SetActive(false);

    // Draws nothing and is there only to catch taps, so unlike Background it does not turn
    // blocking off. It has to stay the last object made, or whatever follows would lie over it.
    r.ClickBlocker =
        &Screen::Cover(root, {.name = "ClickBlocker", .color = Platform::Color::FromBytes(0, 0, 0, 0)})
             ->Object();
    r.ClickBlocker->SetActive(false);

    // SetSceneReferences copies the struct, so the local r may go out of scope. A new part must be
    // stored in r before this line; a later write would not reach the view.
    root.AddBehaviour<CardSelectionMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CardSelectionMenuView::TEMPLATE{"CardSelectionMenuView",
                                                                  &BuildCardSelectionMenuView};

}  // namespace Tessaly::Swishvale::Cards
