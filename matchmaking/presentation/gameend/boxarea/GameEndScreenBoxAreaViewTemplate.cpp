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

constexpr int SLOT_COUNT = 4;
constexpr Vec2 AREA_SIZE{900.0f, 240.0f};
constexpr Vec2 SLOT_SIZE{200.0f, 170.0f};
constexpr Vec2 BUTTON_SIZE{188.0f, 158.0f};
constexpr float SLOT_STEP = 220.0f;
constexpr float ROW_Y = -30.0f;
constexpr Color GEM = Color::FromBytes(80, 220, 255);
constexpr Color BANNER = Color::FromBytes(150, 30, 48);
constexpr Color UNLOCKED = Color::FromBytes(36, 120, 60);

Platform::Text* Caption(SceneObject& parent, const char* name, Vec2 position, Vec2 size,
                        const std::string& text, float fontSize, Color color) {
    return Screen::Label(Screen::Rect(parent, name, position, size)->Object(), "Text", text, fontSize, color,
                         TextAlign::Center);
}

// A box look: its button over the whole slot, the box's bottom and lid above it.
GameEndScreenBoxSlotStateFullView::SceneReferences BoxLook(SceneObject& look, const char* button,
                                                           Color color) {
    GameEndScreenBoxSlotStateFullView::SceneReferences r;
    r.Button = Screen::Button(look, button, {0.0f, 0.0f}, BUTTON_SIZE, color, "", Palette::CREAM);
    r.ImgBoxBottom = Screen::Box(look, "ImgBoxBottom", {0.0f, 8.0f}, {112.0f, 52.0f}, Palette::ORANGE_DARK);
    r.ImgBoxTop = Screen::Box(look, "ImgBoxTop", {0.0f, 42.0f}, {122.0f, 24.0f}, Palette::ORANGE);
    return r;
}

template <typename TLook>
TLook* AddLook(SceneObject& full, const char* name, const char* button, Color color,
               void (*decorate)(SceneObject&, GameEndScreenBoxSlotStateFullView::SceneReferences&)) {
    SceneObject& look = Screen::Fill(full, name);
    GameEndScreenBoxSlotStateFullView::SceneReferences r = BoxLook(look, button, color);
    decorate(look, r);
    look.SetActive(false);
    auto* view = look.AddBehaviour<TLook>();
    view->SetSceneReferences(r);
    return view;
}

void DecorateIdle(SceneObject& look, GameEndScreenBoxSlotStateFullView::SceneReferences& r) {
    r.TxtDuration =
        Screen::Bordered(look, "TxtDuration", {0.0f, -50.0f}, {180.0f, 44.0f}, "", 32.0f, Palette::CREAM);
}

void DecorateInProgress(SceneObject& look, GameEndScreenBoxSlotStateFullView::SceneReferences& r) {
    r.TxtDuration =
        Screen::Bordered(look, "TxtDuration", {0.0f, 66.0f}, {180.0f, 34.0f}, "", 26.0f, Palette::CREAM);
    SceneObject& price =
        Screen::Box(look, "PriceContainer", {0.0f, -50.0f}, {150.0f, 44.0f}, Palette::NIGHT)->Object();
    Screen::Disc(price, "ImgGem", {-48.0f, 0.0f}, 16.0f, GEM);
    r.TxtUnlockPrice =
        Screen::Bordered(price, "TxtUnlockPrice", {14.0f, 0.0f}, {100.0f, 40.0f}, "0", 30.0f, GEM);
}

void DecorateLocked(SceneObject& look, GameEndScreenBoxSlotStateFullView::SceneReferences&) {
    Caption(look, "TxtWaiting", {0.0f, -50.0f}, {180.0f, 36.0f}, "WAITING", 26.0f, Palette::HINT);
}

void DecorateUnlocked(SceneObject& look, GameEndScreenBoxSlotStateFullView::SceneReferences& r) {
    Screen::Bordered(look, "TxtOpen", {0.0f, -50.0f}, {180.0f, 44.0f}, "OPEN", 34.0f, Palette::CREAM);
    SceneObject& waiting =
        Screen::Box(look, "WaitingResponse", {0.0f, 0.0f}, BUTTON_SIZE, Palette::DIM)->Object();
    Screen::Ball(waiting, "ImgSpinner", {0.0f, 0.0f}, 26.0f);
    waiting.SetActive(false);
    r.WaitingResponse = &waiting;
}

GameEndScreenBoxSlotView* BuildSlot(SceneObject& row, int index) {
    const std::string name = "BoxSlot_" + std::to_string(index);
    const float x = (static_cast<float>(index) - (SLOT_COUNT - 1) / 2.0f) * SLOT_STEP;
    SceneObject& slot = Screen::Rect(row, name.c_str(), {x, ROW_Y}, SLOT_SIZE)->Object();
    Screen::Box(slot, "ImgSlotFrame", {0.0f, 0.0f}, SLOT_SIZE, Palette::NIGHT_LIGHT);
    GameEndScreenBoxSlotView::SceneReferences r;

    SceneObject& empty = Screen::Fill(slot, "EmptyState");
    UI::Controls::KButton* add = Screen::Button(empty, "BtnEmptyBoxSlot", {0.0f, 0.0f}, BUTTON_SIZE,
                                                Palette::PANEL, "", Palette::HINT);
    Caption(empty, "TxtPlus", {0.0f, 18.0f}, {120.0f, 80.0f}, "+", 72.0f, Palette::HINT);
    Caption(empty, "TxtEmpty", {0.0f, -50.0f}, {180.0f, 36.0f}, "EMPTY SLOT", 24.0f, Palette::HINT);
    empty.SetActive(false);
    r.EmptyStateView = empty.AddBehaviour<GameEndScreenBoxSlotState_Empty>();
    r.EmptyStateView->SetSceneReferences(add);

    SceneObject& locked = Screen::Fill(slot, "LockedState");
    Screen::Box(locked, "ImgLockBody", {0.0f, 18.0f}, {56.0f, 44.0f}, Palette::HINT);
    Screen::Box(locked, "ImgLockShackle", {0.0f, 50.0f}, {34.0f, 24.0f}, Palette::MIST);
    Caption(locked, "TxtLevel", {0.0f, -28.0f}, {180.0f, 30.0f}, "LEVEL", 24.0f, Palette::HINT);
    BorderedText* level = Screen::Bordered(locked, "TxtRequiredLevel", {0.0f, -60.0f}, {180.0f, 40.0f}, "0",
                                           34.0f, Palette::CREAM);
    locked.SetActive(false);
    r.LockedStateView = locked.AddBehaviour<GameEndScreenBoxSlotState_Locked>();
    r.LockedStateView->SetSceneReferences(level);

    SceneObject& full = Screen::Fill(slot, "FullState");
    GameEndScreenBoxSlotState_Full::SceneReferences looks;
    looks.IdleStateView = AddLook<GameEndScreenBoxSlotStateFull_Idle>(full, "IdleState", "BtnUnlock",
                                                                      Palette::PANEL, &DecorateIdle);
    looks.InProgressStateView = AddLook<GameEndScreenBoxSlotStateFull_InProgress>(
        full, "InProgressState", "BtnSkip", Palette::ORANGE_DARK, &DecorateInProgress);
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
        SceneReferences r;
        r.CanvasGroupBoxArea = root.AddBehaviour<Platform::CanvasGroup>();
        for (int i = 0; i < SLOT_COUNT; ++i) r.BoxAreaSlotViewList.push_back(BuildSlot(root, i));

        SceneObject& banner =
            Screen::Box(root, "GoSlotsFullContainer", {0.0f, 88.0f}, {AREA_SIZE.x - 20.0f, 48.0f}, BANNER)
                ->Object();
        Screen::Bordered(banner, "TxtSlotsFull", {-150.0f, 0.0f}, {540.0f, 44.0f}, "BOX SLOTS FULL!", 34.0f,
                         Palette::CREAM);
        r.BtnOpenNow = Screen::Button(banner, "BtnOpenNow", {320.0f, 0.0f}, {220.0f, 42.0f}, Palette::GREEN,
                                      "OPEN NOW", Palette::CREAM);
        banner.SetActive(false);
        r.GoSlotsFullContainer = &banner;

        root.AddBehaviour<GameEndScreenBoxAreaView>()->SetSceneReferences(r);
    }};

}  // namespace Tessaly::Swishvale::Matchmaking
