#include <string>
#include <vector>

#include "boxes/presentation/area/BoxAreaSlotView.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Idle.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_InProgress.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Locked.h"
#include "boxes/presentation/area/BoxAreaSlotViewStateFull_Unlocked.h"
#include "boxes/presentation/area/BoxAreaSlotViewState_Empty.h"
#include "boxes/presentation/area/BoxAreaSlotViewState_Full.h"
#include "boxes/presentation/area/BoxAreaSlotViewState_Locked.h"
#include "boxes/presentation/area/BoxAreaView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The lobby box area: a row of four square slots across the middle of the home screen, under
// the title and above the menu bar. Every slot is a dark tile; a full slot shows the box in two
// halves (lid and base) with its state's strip along the tile's foot: the unlock time over
// "UNLOCK", the countdown over the gem price, a clock while it waits, or a green "OPEN". An
// empty slot shows a "+", the level-locked slot a padlock over its level.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr float ROW_Y = -110.0f;
constexpr Vec2 SLOT_SIZE{300.0f, 300.0f};
constexpr float SLOT_SPACING = 40.0f;
constexpr Vec2 STRIP_SIZE{280.0f, 70.0f};
constexpr float STRIP_Y = -105.0f;
constexpr float TIME_Y = 112.0f;
constexpr Vec2 BOX_BOTTOM_POSITION{0.0f, -12.0f};
constexpr Vec2 BOX_BOTTOM_SIZE{190.0f, 100.0f};
constexpr Vec2 BOX_TOP_POSITION{0.0f, 50.0f};
constexpr Vec2 BOX_TOP_SIZE{210.0f, 46.0f};

constexpr Color TILE = Color::FromBytes(30, 42, 76);
constexpr Color TILE_EMPTY = Color::FromBytes(20, 28, 52, 200);
constexpr Color TILE_RIM = Color::FromBytes(255, 138, 31, 120);
constexpr Color STRIP = Color::FromBytes(0, 0, 0, 140);
constexpr Color GEM = Color::FromBytes(90, 220, 255);
constexpr Color GLOW = Color::FromBytes(255, 214, 120, 90);

// The slot's tile: a button filling the slot with a thin orange rim drawn under it.
UI::Controls::KButton* Tile(SceneObject& parent, const char* name, Color color) {
    Screen::Box(parent, "ImgRim", {0.0f, 0.0f}, SLOT_SIZE + Vec2{8.0f, 8.0f}, TILE_RIM);
    return Screen::Button(parent, name, {0.0f, 0.0f}, SLOT_SIZE, color, "", Palette::CREAM);
}

// The box's lid and base; the pictures are set when the state shows.
void BoxPictures(SceneObject& parent, Platform::Image*& top, Platform::Image*& bottom) {
    bottom = Screen::Box(parent, "ImgBoxBottom", BOX_BOTTOM_POSITION, BOX_BOTTOM_SIZE, Palette::ORANGE_DARK);
    top = Screen::Box(parent, "ImgBoxTop", BOX_TOP_POSITION, BOX_TOP_SIZE, Palette::ORANGE);
}

SceneObject& Strip(SceneObject& parent, const char* name, Color color) {
    return Screen::Box(parent, name, {0.0f, STRIP_Y}, STRIP_SIZE, color)->Object();
}

Components::UI::BorderedTextUIComponent* TimeText(SceneObject& parent, Color face) {
    return Screen::Bordered(parent, "TxtDuration", {0.0f, TIME_Y}, {280.0f, 56.0f}, "", 42.0f, face);
}

BoxAreaSlotViewState_Empty* BuildEmpty(SceneObject& slot) {
    SceneObject& state = Screen::Fill(slot, "EmptyState");
    UI::Controls::KButton* button = Tile(state, "Btn_BoxSlot_Empty", TILE_EMPTY);
    Screen::Bordered(button->Object(), "TxtPlus", {0.0f, 16.0f}, {200.0f, 180.0f}, "+", 150.0f,
                     Palette::HINT);
    Screen::Bordered(button->Object(), "TxtEmpty", {0.0f, -100.0f}, {280.0f, 50.0f}, "EMPTY SLOT", 34.0f,
                     Palette::HINT);
    state.SetActive(false);
    auto* view = state.AddBehaviour<BoxAreaSlotViewState_Empty>();
    view->SetSceneReferences(button);
    return view;
}

BoxAreaSlotViewState_Locked* BuildLocked(SceneObject& slot) {
    SceneObject& state = Screen::Fill(slot, "LockedState");
    Screen::Box(state, "ImgRim", {0.0f, 0.0f}, SLOT_SIZE + Vec2{8.0f, 8.0f}, Palette::MIST.WithAlpha(0.35f));
    Screen::Box(state, "ImgTile", {0.0f, 0.0f}, SLOT_SIZE, TILE_EMPTY);
    SceneObject& lock = Screen::Rect(state, "ImgPadlock", {0.0f, 30.0f}, {140.0f, 150.0f})->Object();
    Screen::Disc(lock, "Shackle", {0.0f, 30.0f}, 46.0f, Palette::MIST);
    Screen::Disc(lock, "ShackleHole", {0.0f, 30.0f}, 28.0f, TILE_EMPTY);
    Screen::Box(lock, "Body", {0.0f, -25.0f}, {130.0f, 95.0f}, Palette::MIST);
    Screen::Disc(lock, "Keyhole", {0.0f, -18.0f}, 12.0f, Palette::NIGHT);
    Screen::Box(lock, "KeySlot", {0.0f, -38.0f}, {8.0f, 26.0f}, Palette::NIGHT);
    SceneObject& strip = Strip(state, "ImgStrip", STRIP);
    Screen::Bordered(strip, "TxtLevel", {-62.0f, 0.0f}, {150.0f, 60.0f}, "LEVEL", 40.0f, Palette::MIST);
    auto* level = Screen::Bordered(strip, "TxtRequiredLevel", {58.0f, 0.0f}, {90.0f, 60.0f}, "", 48.0f,
                                   Palette::ORANGE);
    state.SetActive(false);
    auto* view = state.AddBehaviour<BoxAreaSlotViewState_Locked>();
    view->SetSceneReferences(level);
    return view;
}

BoxAreaSlotViewStateFull_Idle* BuildIdle(SceneObject& full) {
    SceneObject& state = Screen::Fill(full, "IdleState");
    BoxAreaSlotViewStateFull_Idle::SceneReferences r;
    r.BtnUnlock = Tile(state, BoxAreaSlotViewStateFull_Idle::BUTTON_NAME, TILE);
    SceneObject& face = r.BtnUnlock->Object();
    BoxPictures(face, r.ImgBoxTop, r.ImgBoxBottom);
    r.TxtDuration = TimeText(face, Palette::CREAM);
    SceneObject& strip = Strip(face, "ImgStrip", Palette::ORANGE);
    Screen::Bordered(strip, "TxtUnlock", {0.0f, 0.0f}, STRIP_SIZE, "UNLOCK", 44.0f, Palette::CREAM);
    // The hint: a finger pointing down at the unlock strip from the tile's corner.
    SceneObject& hand = Screen::Rect(state, "HandAnim", {105.0f, -40.0f}, {90.0f, 120.0f})->Object();
    Screen::Disc(hand, "Palm", {0.0f, 18.0f}, 34.0f, Palette::CREAM);
    Screen::Box(hand, "Finger", {-10.0f, -32.0f}, {22.0f, 60.0f}, Palette::CREAM);
    hand.SetActive(false);
    r.GoHandAnim = &hand;
    state.SetActive(false);
    auto* view = state.AddBehaviour<BoxAreaSlotViewStateFull_Idle>();
    view->SetSceneReferences(r);
    return view;
}

BoxAreaSlotViewStateFull_InProgress* BuildInProgress(SceneObject& full) {
    SceneObject& state = Screen::Fill(full, "InProgressState");
    BoxAreaSlotViewStateFull_InProgress::SceneReferences r;
    r.BtnSkip = Tile(state, BoxAreaSlotViewStateFull_InProgress::BUTTON_NAME, TILE);
    SceneObject& face = r.BtnSkip->Object();
    BoxPictures(face, r.ImgBoxTop, r.ImgBoxBottom);
    r.TxtDuration = TimeText(face, Palette::ORANGE);
    SceneObject& strip = Strip(face, "ImgStrip", Palette::GREEN);
    Screen::Box(strip, "ImgGem", {-70.0f, 0.0f}, {40.0f, 40.0f}, GEM, 45.0f);
    r.TxtUnlockPrice =
        Screen::Bordered(strip, "TxtUnlockPrice", {30.0f, 0.0f}, {170.0f, 64.0f}, "", 46.0f, Palette::CREAM);
    state.SetActive(false);
    auto* view = state.AddBehaviour<BoxAreaSlotViewStateFull_InProgress>();
    view->SetSceneReferences(r);
    return view;
}

BoxAreaSlotViewStateFull_Locked* BuildWaiting(SceneObject& full) {
    SceneObject& state = Screen::Fill(full, "LockedState");
    BoxAreaSlotViewStateFull_Locked::SceneReferences r;
    r.BtnShowBoxInfoPopup = Tile(state, "Btn_BoxSlot_Info", TILE);
    SceneObject& face = r.BtnShowBoxInfoPopup->Object();
    BoxPictures(face, r.ImgBoxTop, r.ImgBoxBottom);
    // Another box unlocks: this one is dimmed, with a clock on its strip.
    Screen::Box(face, "ImgDim", {0.0f, 0.0f}, SLOT_SIZE, Palette::NIGHT.WithAlpha(0.45f));
    SceneObject& strip = Strip(face, "ImgStrip", STRIP);
    Screen::Disc(strip, "ImgClock", {0.0f, 0.0f}, 26.0f, Palette::MIST);
    Screen::Box(strip, "ImgClockHandLong", {0.0f, 8.0f}, {5.0f, 20.0f}, Palette::NIGHT);
    Screen::Box(strip, "ImgClockHandShort", {6.0f, 0.0f}, {14.0f, 5.0f}, Palette::NIGHT);
    state.SetActive(false);
    auto* view = state.AddBehaviour<BoxAreaSlotViewStateFull_Locked>();
    view->SetSceneReferences(r);
    return view;
}

BoxAreaSlotViewStateFull_Unlocked* BuildUnlocked(SceneObject& full) {
    SceneObject& state = Screen::Fill(full, "UnlockedState");
    BoxAreaSlotViewStateFull_Unlocked::SceneReferences r;
    r.BtnOpen = Tile(state, BoxAreaSlotViewStateFull_Unlocked::BUTTON_NAME, TILE);
    SceneObject& face = r.BtnOpen->Object();
    Screen::Disc(face, "ImgGlow", {0.0f, 20.0f}, 120.0f, GLOW);
    BoxPictures(face, r.ImgBoxTop, r.ImgBoxBottom);
    SceneObject& strip = Strip(face, "ImgStrip", Palette::GREEN);
    Screen::Bordered(strip, "TxtOpen", {0.0f, 0.0f}, STRIP_SIZE, "OPEN", 48.0f, Palette::CREAM);
    // Over the whole tile and taking its taps, so a second press cannot open the box twice.
    Platform::Image* waiting = Screen::Box(state, "WaitingResponse", {0.0f, 0.0f}, SLOT_SIZE, Palette::DIM);
    waiting->SetRaycastTarget(true);
    Screen::Bordered(waiting->Object(), "TxtWaiting", {0.0f, 0.0f}, {280.0f, 60.0f}, "...", 60.0f,
                     Palette::CREAM);
    waiting->Object().SetActive(false);
    r.WaitingResponse = &waiting->Object();
    state.SetActive(false);
    auto* view = state.AddBehaviour<BoxAreaSlotViewStateFull_Unlocked>();
    view->SetSceneReferences(r);
    return view;
}

BoxAreaSlotViewState_Full* BuildFull(SceneObject& slot) {
    SceneObject& state = Screen::Fill(slot, "FullState");
    BoxAreaSlotViewState_Full::SceneReferences r;
    r.IdleStateView = BuildIdle(state);
    r.InProgressStateView = BuildInProgress(state);
    r.LockedStateView = BuildWaiting(state);
    r.UnlockedStateView = BuildUnlocked(state);
    state.SetActive(false);
    auto* view = state.AddBehaviour<BoxAreaSlotViewState_Full>();
    view->SetSceneReferences(r);
    return view;
}

BoxAreaSlotView* BuildSlot(SceneObject& row, int index) {
    const float width = BoxAreaView::SLOT_COUNT * SLOT_SIZE.x + (BoxAreaView::SLOT_COUNT - 1) * SLOT_SPACING;
    const float x = -width / 2.0f + SLOT_SIZE.x / 2.0f + index * (SLOT_SIZE.x + SLOT_SPACING);
    const std::string name = BoxAreaView::SLOT_NAME_PREFIX + std::to_string(index);
    SceneObject& slot = Screen::Rect(row, name.c_str(), {x, 0.0f}, SLOT_SIZE)->Object();
    BoxAreaSlotViewState_Empty* empty = BuildEmpty(slot);
    BoxAreaSlotViewState_Locked* locked = BuildLocked(slot);
    BoxAreaSlotViewState_Full* full = BuildFull(slot);
    slot.SetActive(false);
    auto* view = slot.AddBehaviour<BoxAreaSlotView>();
    view->SetSceneReferences(empty, locked, full);
    return view;
}

void BuildBoxArea(SceneObject& root) {
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    rect.SetSizeDelta({BoxAreaView::SLOT_COUNT * (SLOT_SIZE.x + SLOT_SPACING), SLOT_SIZE.y});
    rect.SetAnchoredPosition({0.0f, ROW_Y});
    std::vector<BoxAreaSlotView*> slots;
    for (int i = 0; i < BoxAreaView::SLOT_COUNT; ++i) slots.push_back(BuildSlot(root, i));
    root.AddBehaviour<BoxAreaView>()->SetSceneReferences(slots);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate BoxAreaView::TEMPLATE{"BoxAreaView", &BuildBoxArea};

}  // namespace Tessaly::Swishvale::Lobby
