/*
 * Builds the scene tree of the match-end box area and hands its parts to the views that drive it.
 * The template's function sizes the root, calls BuildSlot for each slot, adds the banner and
 * attaches the area's view last. BuildSlot makes a slot's empty, locked and full states, and
 * AddLook makes the box looks inside the full one. Pointers to the parts are gathered in
 * SceneReferences structs on the way. The area view and the looks keep a copy of theirs, so a
 * struct has to be complete before it is handed over.
 */
#include <string>

#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaView.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotStateFullViews.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotStates.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The match-end box area, 900 x 240: four slots of 200 x 170 in a row along the bottom and
// the slots-full banner across the top. Each slot stacks its three states and, in the full
// state, the four looks of a box; the views show one of each.
namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using BorderedText = Components::UI::BorderedTextUIComponent;

// The row takes 3 * 220 + 200 = 860 of the area's 900 units. A fifth slot would need 1080, so
// raising the count also means changing the step, the slot size or the area.
constexpr int SLOT_COUNT = 4;
constexpr Vec2 AREA_SIZE{900.0f, 240.0f};
constexpr Vec2 SLOT_SIZE{200.0f, 170.0f};
// Smaller than the slot by (200 - 188) / 2 = 6 units at the sides and (170 - 158) / 2 = 6 above
// and below, which leaves the slot frame visible as a border.
constexpr Vec2 BUTTON_SIZE{188.0f, 158.0f};
// Centre to centre: slots 200 wide leave a gap of 20 between neighbours.
constexpr float SLOT_STEP = 220.0f;
// With a height of 170 a slot reaches from -115 to 55, inside the area's -120 to 120 and under the
// banner, whose lower edge is at 88 - 24 = 64.
constexpr float ROW_Y = -30.0f;
constexpr Color GEM = Color::FromBytes(80, 220, 255);
constexpr Color BANNER = Color::FromBytes(150, 30, 48);
constexpr Color UNLOCKED = Color::FromBytes(36, 120, 60);

// A box look: its button over the whole slot, the box's bottom and lid above it.
GameEndScreenBoxSlotStateFullView::SceneReferences BoxLook(SceneObject& look, const char* button,
                                                           Color color) {
    // Only the parts common to the looks are set here. The others stay null unless the look's
    // decorate function fills them, and the view tests its texts and pictures for null before
    // writing to them.
    GameEndScreenBoxSlotStateFullView::SceneReferences r;
    r.Button = Screen::Button(look, {.name = button, .size = BUTTON_SIZE, .color = color});
    // This colour lasts only until the look is shown with a box that has an id: SetBoxPicture then
    // replaces the sprite and the colour of both pictures.
    r.ImgBoxBottom = Screen::Box(look, {.name = "ImgBoxBottom",
                                        .position = {0.0f, 8.0f},
                                        .size = {112.0f, 52.0f},
                                        .color = Palette::ORANGE_DARK});
    // The lid's lower edge, 42 - 12 = 30, lies under the box bottom's upper edge, 8 + 26 = 34, so
    // the two overlap by 4 units and show no gap.
    r.ImgBoxTop =
        Screen::Box(look, {.name = "ImgBoxTop", .position = {0.0f, 42.0f}, .size = {122.0f, 24.0f}});
    return r;
}

// Builds one look as a child of the full state and attaches the view type TLook to it. The
// decorate function adds what is special to the look and may add to the references.
template <typename TLook>
TLook* AddLook(SceneObject& full, const char* name, const char* button, Color color,
               void (*decorate)(SceneObject&, GameEndScreenBoxSlotStateFullView::SceneReferences&)) {
    SceneObject& look = Screen::Fill(full, name);
    GameEndScreenBoxSlotStateFullView::SceneReferences r = BoxLook(look, button, color);
    // Has to run before SetSceneReferences: the view copies the struct, so a pointer stored in r
    // afterwards would never reach it.
    decorate(look, r);
    look.SetActive(false);
    auto* view = look.AddBehaviour<TLook>();
    view->SetSceneReferences(r);
    return view;
}

// The text gets no content here; the Idle view writes the unlock time into it at each show.
void DecorateIdle(SceneObject& look, GameEndScreenBoxSlotStateFullView::SceneReferences& r) {
    r.TxtDuration = Screen::Bordered(
        look,
        {.name = "TxtDuration", .position = {0.0f, -50.0f}, .size = {180.0f, 44.0f}, .fontSize = 32.0f});
}

// The time sits above the box here, at 66, because the price takes the place at -50 where the
// other looks have their caption.
void DecorateInProgress(SceneObject& look, GameEndScreenBoxSlotStateFullView::SceneReferences& r) {
    r.TxtDuration = Screen::Bordered(
        look, {.name = "TxtDuration", .position = {0.0f, 66.0f}, .size = {180.0f, 34.0f}, .fontSize = 26.0f});
    // The gem and the price are children of this container, so their positions are relative to it
    // and they move along with it.
    SceneObject& price = Screen::Box(look, {.name = "PriceContainer",
                                            .position = {0.0f, -50.0f},
                                            .size = {150.0f, 44.0f},
                                            .color = Palette::NIGHT})
                             ->Object();
    Screen::Disc(price, {.name = "ImgGem", .position = {-48.0f, 0.0f}, .radius = 16.0f, .color = GEM});
    r.TxtUnlockPrice = Screen::Bordered(price, {.name = "TxtUnlockPrice",
                                                .position = {14.0f, 0.0f},
                                                .size = {100.0f, 40.0f},
                                                .text = "0",
                                                .fontSize = 30.0f,
                                                .color = GEM});
}

// The caption is fixed and no view writes to it, so the references are left as BoxLook made them.
void DecorateLocked(SceneObject& look, GameEndScreenBoxSlotStateFullView::SceneReferences&) {
    Screen::TextIn(look, {.name = "TxtWaiting",
                          .position = {0.0f, -50.0f},
                          .size = {180.0f, 36.0f},
                          .text = "WAITING",
                          .fontSize = 26.0f,
                          .color = Palette::HINT});
}

void DecorateUnlocked(SceneObject& look, GameEndScreenBoxSlotStateFullView::SceneReferences& r) {
    Screen::Bordered(look, {.name = "TxtOpen",
                            .position = {0.0f, -50.0f},
                            .size = {180.0f, 44.0f},
                            .text = "OPEN",
                            .fontSize = 34.0f});
    // As large as the button, so it covers the whole look, caption included, while an open request
    // is running.
    SceneObject& waiting =
        Screen::Box(look, {.name = "WaitingResponse", .size = BUTTON_SIZE, .color = Palette::DIM})->Object();
    Screen::Ball(waiting, {.name = "ImgSpinner", .radius = 26.0f});
    // The Unlocked view has no flag of its own for waiting: it reads whether this object is
    // active, so the object must start inactive.
    waiting.SetActive(false);
    r.WaitingResponse = &waiting;
}

// Builds one slot with its states stacked in the same place, and returns the view that holds the
// references to them.
GameEndScreenBoxSlotView* BuildSlot(SceneObject& row, int index) {
    const std::string name = "BoxSlot_" + std::to_string(index);
    // Centres the row on 0: for four slots the middle index is 1.5, which gives x = -330, -110,
    // 110 and 330. The divisor must stay a float, since 3 / 2 in integers is 1 and would shift the
    // row to the right.
    const float x = (static_cast<float>(index) - (SLOT_COUNT - 1) / 2.0f) * SLOT_STEP;
    SceneObject& slot =
        Screen::Rect(row, {.name = name, .position = {x, ROW_Y}, .size = SLOT_SIZE})->Object();
    Screen::Box(slot, {.name = "ImgSlotFrame", .size = SLOT_SIZE, .color = Palette::NIGHT_LIGHT});
    GameEndScreenBoxSlotView::SceneReferences r;

    SceneObject& empty = Screen::Fill(slot, "EmptyState");
    UI::Controls::KButton* add = Screen::Button(empty, {.name = "BtnEmptyBoxSlot",
                                                        .size = BUTTON_SIZE,
                                                        .color = Palette::PANEL,
                                                        .textColor = Palette::HINT});
    Screen::TextIn(empty, {.name = "TxtPlus",
                           .position = {0.0f, 18.0f},
                           .size = {120.0f, 80.0f},
                           .text = "+",
                           .fontSize = 72.0f,
                           .color = Palette::HINT});
    Screen::TextIn(empty, {.name = "TxtEmpty",
                           .position = {0.0f, -50.0f},
                           .size = {180.0f, 36.0f},
                           .text = "EMPTY SLOT",
                           .fontSize = 24.0f,
                           .color = Palette::HINT});
    empty.SetActive(false);
    r.EmptyStateView = empty.AddBehaviour<GameEndScreenBoxSlotState_Empty>();
    r.EmptyStateView->SetSceneReferences(add);

    SceneObject& locked = Screen::Fill(slot, "LockedState");
    Screen::Box(
        locked,
        {.name = "ImgLockBody", .position = {0.0f, 18.0f}, .size = {56.0f, 44.0f}, .color = Palette::HINT});
    Screen::Box(locked, {.name = "ImgLockShackle",
                         .position = {0.0f, 50.0f},
                         .size = {34.0f, 24.0f},
                         .color = Palette::MIST});
    Screen::TextIn(locked, {.name = "TxtLevel",
                            .position = {0.0f, -28.0f},
                            .size = {180.0f, 30.0f},
                            .text = "LEVEL",
                            .fontSize = 24.0f,
                            .color = Palette::HINT});
    // The "0" is replaced when the locked state is shown, by the level that the box manager
    // requires for the last slot.
    BorderedText* level = Screen::Bordered(locked, {.name = "TxtRequiredLevel",
                                                    .position = {0.0f, -60.0f},
                                                    .size = {180.0f, 40.0f},
                                                    .text = "0",
                                                    .fontSize = 34.0f});
    locked.SetActive(false);
    r.LockedStateView = locked.AddBehaviour<GameEndScreenBoxSlotState_Locked>();
    r.LockedStateView->SetSceneReferences(level);

    SceneObject& full = Screen::Fill(slot, "FullState");
    // Gathers the look views for the full state, which picks one of them by the state of the box.
    GameEndScreenBoxSlotState_Full::SceneReferences looks;
    looks.IdleStateView = AddLook<GameEndScreenBoxSlotStateFull_Idle>(full, "IdleState", "BtnUnlock",
                                                                      Palette::PANEL, &DecorateIdle);
    looks.InProgressStateView = AddLook<GameEndScreenBoxSlotStateFull_InProgress>(
        full, "InProgressState", "BtnSkip", Palette::ORANGE_DARK, &DecorateInProgress);
    // This "LockedState" is a child of the full state and means a box that waits for another one.
    // The object of the same name directly under the slot means a slot without access yet, so a
    // search by name alone can find the wrong one.
    looks.LockedStateView = AddLook<GameEndScreenBoxSlotStateFull_Locked>(
        full, "LockedState", "BtnShowBoxInfoPopup", Palette::PANEL, &DecorateLocked);
    looks.UnlockedStateView = AddLook<GameEndScreenBoxSlotStateFull_Unlocked>(
        full, "UnlockedState", "BtnOpen", UNLOCKED, &DecorateUnlocked);
    full.SetActive(false);
    r.FullStateView = full.AddBehaviour<GameEndScreenBoxSlotState_Full>();
    r.FullStateView->SetSceneReferences(looks);

    slot.SetActive(false);
    auto* view = slot.AddBehaviour<GameEndScreenBoxSlotView>();
    view->SetSceneReferences(r);
    return view;
}

}  // namespace

const Tessaly::Mvc::KViewTemplate GameEndScreenBoxAreaView::TEMPLATE{
    "GameEndScreenBoxAreaView", [](SceneObject& root) {
        Platform::RectTransform::Of(root).SetSizeDelta(AREA_SIZE);
        // Inside the initialiser of a static member, names are looked up in the class, so this is
        // the area view's own SceneReferences.
        SceneReferences r;
        // Sits on the root, so its alpha covers the slots and the banner together.
        r.CanvasGroupBoxArea = root.AddBehaviour<Platform::CanvasGroup>();
        // Slots are appended from left to right, which gives the list the slot order that its
        // users count on.
        for (int i = 0; i < SLOT_COUNT; ++i) r.BoxAreaSlotViewList.push_back(BuildSlot(root, i));

        SceneObject& banner = Screen::Box(root, {.name = "GoSlotsFullContainer",
                                                 .position = {0.0f, 88.0f},
                                                 .size = {AREA_SIZE.x - 20.0f, 48.0f},
                                                 .color = BANNER})
                                  ->Object();
        // The text spans -420 to 120 and the button 210 to 430, both within the banner's -440 to
        // 440. A longer text has about 90 units to grow before it meets the button.
        Screen::Bordered(banner, {.name = "TxtSlotsFull",
                                  .position = {-150.0f, 0.0f},
                                  .size = {540.0f, 44.0f},
                                  .text = "BOX SLOTS FULL!",
                                  .fontSize = 34.0f});
        r.BtnOpenNow = Screen::Button(banner, {.name = "BtnOpenNow",
                                               .position = {320.0f, 0.0f},
                                               .size = {220.0f, 42.0f},
                                               .color = Palette::GREEN,
                                               .text = "OPEN NOW"});
        banner.SetActive(false);
        r.GoSlotsFullContainer = &banner;

        // Comes last, when r holds the canvas group, the slots, the banner and its button.
        root.AddBehaviour<GameEndScreenBoxAreaView>()->SetSceneReferences(r);
    }};

}  // namespace Tessaly::Swishvale::Matchmaking
