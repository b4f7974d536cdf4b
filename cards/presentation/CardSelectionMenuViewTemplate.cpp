#include <string>
#include <vector>

#include "app/Config.h"
#include "cards/presentation/CardSelectionMenuDeckItemSlot.h"
#include "cards/presentation/CardSelectionMenuDeckItemSlotContainerUI.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlot.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlotContainerUI.h"
#include "cards/presentation/CardSelectionMenuView.h"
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
constexpr float DECK_SPACING = 180.0f;
constexpr Vec2 GRID_CELL{150.0f, 200.0f};
constexpr Vec2 GRID_SPACING{16.0f, 16.0f};
constexpr int GRID_COLUMNS = 7;

CardSelectionMenuDeckItemSlot* BuildDeckSlot(SceneObject& row, int index, float x) {
    SceneObject& root =
        Screen::Rect(row, ("DeckItemSlot_" + std::to_string(index + 1)).c_str(), {x, 0.0f}, DECK_SLOT)
            ->Object();
    CardSelectionMenuDeckItemSlot::SceneReferences r;
    Platform::Image* empty = Screen::Box(root, "EmptySlot", {0.0f, 0.0f}, DECK_SLOT, Palette::NIGHT_LIGHT);
    r.EmptySlot = &empty->Object();
    Screen::Label(*r.EmptySlot, "Plus", "+", 80.0f, Palette::HINT, TextAlign::Center);
    r.ImgShadow = Screen::Box(root, "ImgShadow", {6.0f, -8.0f}, DECK_SLOT, Palette::SHADOW);
    r.ImgWhiteFrame = Screen::Box(root, "ImgWhiteFrame", {0.0f, 0.0f}, DECK_SLOT, Palette::CREAM);
    r.ImgRarityFrame =
        Screen::Box(root, "ImgRarityFrame", {0.0f, 0.0f}, DECK_SLOT - Vec2{12.0f, 12.0f}, Palette::ORANGE);
    r.ImgCard = Screen::Box(root, "ImgCard", {0.0f, 0.0f}, DECK_SLOT - Vec2{26.0f, 26.0f}, Palette::MIST);
    // The whole place is the unselect button; it sits over the card and draws nothing.
    r.BtnUnselect = Screen::Button(root, "BtnUnselect", {0.0f, 0.0f}, DECK_SLOT,
                                   Platform::Color::FromBytes(0, 0, 0, 0), "", Palette::CREAM);
    if (SceneObject* shadow = root.FindChild("BtnUnselectShadow")) shadow->SetActive(false);
    auto* slot = root.AddBehaviour<CardSelectionMenuDeckItemSlot>();
    slot->SetSceneReferences(r);
    return slot;
}

void BuildOpponentPanel(SceneObject& root, CardSelectionMenuView::SceneReferences& r) {
    SceneObject& panel =
        Screen::Box(root, "OpponentContainer", {-700.0f, -20.0f}, {420.0f, 760.0f}, Palette::PANEL)->Object();
    r.TxtOpponentName = Screen::Bordered(panel, "TxtOpponentName", {0.0f, 330.0f}, {400.0f, 70.0f}, "", 48.0f,
                                         Palette::CREAM);
    SceneObject& avatar =
        Screen::Box(panel, "AvatarContainer", {0.0f, 130.0f}, {260.0f, 300.0f}, Palette::NIGHT_LIGHT)
            ->Object();
    r.AvatarContainer = &avatar;
    SceneObject& level = Screen::Rect(panel, "Level", {0.0f, -60.0f}, {360.0f, 64.0f})->Object();
    Screen::TextIn(level, "LblLevel", {-80.0f, 0.0f}, {180.0f, 56.0f}, "LEVEL", 34.0f, Palette::HINT);
    r.TxtOpponentLevel = Screen::Bordered(level, "TxtOpponentLevel", {100.0f, 0.0f}, {140.0f, 60.0f}, "0",
                                          46.0f, Palette::CREAM);
    SceneObject& streak =
        Screen::Box(panel, "WinStreak", {0.0f, -135.0f}, {360.0f, 64.0f}, Palette::ORANGE_DARK)->Object();
    Screen::TextIn(streak, "LblWinStreak", {-80.0f, 0.0f}, {180.0f, 56.0f}, "STREAK", 34.0f, Palette::CREAM);
    r.TxtOpponentWinStreak = Screen::Bordered(streak, "TxtOpponentWinStreak", {100.0f, 0.0f}, {140.0f, 60.0f},
                                              "0", 44.0f, Palette::CREAM);
    const char* captions[] = {"1 PT", "2 PTS", "3 PTS"};
    Platform::Text** points[] = {&r.TxtPoints1, &r.TxtPoints2, &r.TxtPoints3};
    for (int i = 0; i < 3; ++i) {
        SceneObject& stat = Screen::Box(panel, ("Stat" + std::to_string(i + 1)).c_str(),
                                        {0.0f, -210.0f - 75.0f * static_cast<float>(i)}, {360.0f, 64.0f},
                                        Palette::NIGHT_LIGHT)
                                ->Object();
        Screen::TextIn(stat, "LblPoints", {-80.0f, 0.0f}, {180.0f, 56.0f}, captions[i], 32.0f, Palette::HINT);
        *points[i] =
            Screen::TextIn(stat, "TxtPoints", {100.0f, 0.0f}, {140.0f, 56.0f}, "0%", 40.0f, Palette::CREAM);
    }
}

void BuildCardSelectionMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, "Lobby", 40);
    CardSelectionMenuView::SceneReferences r;
    Screen::Cover(root, "Background", Palette::NIGHT, false);

    r.TxtTimer =
        Screen::Bordered(root, "TxtTimer", {0.0f, 470.0f}, {300.0f, 110.0f}, "", 96.0f, Palette::ORANGE);
    Screen::Bordered(root, "TxtHeader", {150.0f, 380.0f}, {900.0f, 70.0f}, "CHOOSE YOUR CARDS", 52.0f,
                     Palette::CREAM);

    BuildOpponentPanel(root, r);

    // The deck row: one place per card a full deck holds.
    SceneObject& row = Screen::Rect(root, "DeckContainer", {150.0f, 220.0f}, {600.0f, 220.0f})->Object();
    std::vector<CardSelectionMenuDeckItemSlot*> deckSlots;
    const int places = App::Config::NORMAL_MODE_MAX_DECK_COUNT;
    for (int i = 0; i < places; ++i)
        deckSlots.push_back(
            BuildDeckSlot(row, i, (static_cast<float>(i) - (places - 1) / 2.0f) * DECK_SPACING));
    r.DeckContainer = row.AddBehaviour<CardSelectionMenuDeckItemSlotContainerUI>();
    r.DeckContainer->SetSceneReferences(std::move(deckSlots));

    SceneObject& hint = Screen::Rect(root, "CardSelectInfo", {150.0f, 80.0f}, {900.0f, 60.0f})->Object();
    r.CardSelectInfo = &hint;
    Screen::Label(hint, "Text", "TAP A CARD TO TAKE IT INTO THE MATCH", 36.0f, Palette::HINT,
                  TextAlign::Center);

    // The inventory grid: the pool's (or the template's) slots are placed under CardContainer.
    SceneObject& inventory =
        Screen::Rect(root, "InventoryContainer", {150.0f, -230.0f}, {1180.0f, 440.0f})->Object();
    Screen::Box(inventory, "GridBackground", {0.0f, 0.0f}, {1180.0f, 440.0f}, Palette::PANEL);
    SceneObject& cards = Screen::Rect(inventory, "CardContainer", {0.0f, 0.0f}, {1150.0f, 420.0f})->Object();
    auto* grid = cards.AddBehaviour<Platform::GridLayoutGroup>();
    grid->SetCellSize(GRID_CELL);
    grid->SetSpacing(GRID_SPACING);
    grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, GRID_COLUMNS);
    grid->SetChildAlignment(Platform::Alignment::UpperCenter);
    r.InventoryContainer = inventory.AddBehaviour<CardSelectionMenuInventoryItemSlotContainerUI>();
    r.InventoryContainer->SetSceneReferences(&cards);

    r.BtnAuto = Screen::Button(root, "BtnAuto", {820.0f, -60.0f}, {220.0f, 110.0f}, Palette::MIST, "AUTO",
                               Palette::NIGHT);
    r.BtnDone = Screen::Button(root, "BtnDone", {820.0f, -220.0f}, {220.0f, 110.0f}, Palette::ORANGE, "DONE",
                               Palette::NIGHT);
    r.BtnWaitingForOpponent =
        Screen::Button(root, "BtnWaitingForOpponent", {820.0f, -220.0f}, {220.0f, 110.0f},
                       Palette::NIGHT_LIGHT, "WAITING...", Palette::CREAM);
    r.BtnWaitingForOpponent->Object().SetActive(false);
    if (SceneObject* shadow = root.FindChild("BtnWaitingForOpponentShadow")) shadow->SetActive(false);

    // Over everything but the blocker: dims the screen around the grid after the first match.
    SceneObject& overlay = Screen::Fill(root, "HighlightOverlay");
    r.HighlightOverlay = overlay.AddBehaviour<Platform::CanvasGroup>();
    Screen::Box(overlay, "ImgTop", {0.0f, 290.0f}, {1920.0f, 500.0f}, Palette::DIM);
    Screen::Bordered(overlay, "TxtHighlight", {150.0f, 80.0f}, {1100.0f, 70.0f}, "PICK YOUR POWER-UP CARDS",
                     52.0f, Palette::ORANGE);
    overlay.SetActive(false);

    r.ClickBlocker =
        &Screen::Cover(root, "ClickBlocker", Platform::Color::FromBytes(0, 0, 0, 0), true)->Object();
    r.ClickBlocker->SetActive(false);

    root.AddBehaviour<CardSelectionMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CardSelectionMenuView::TEMPLATE{"CardSelectionMenuView",
                                                                  &BuildCardSelectionMenuView};

}  // namespace Tessaly::Swishvale::Cards
