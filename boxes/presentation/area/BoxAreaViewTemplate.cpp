/*
 * Builds the scene objects of the box row in code and connects them to their view classes.
 * BuildBoxArea makes the slots in order; each BuildSlot creates an empty, a level-locked and a
 * full state, and the full state holds four sub-states of its own. Each builder switches its
 * object off, attaches the view class and passes in the parts that the view will need, so
 * visibility is left to the views at run time. Children added later are drawn over earlier ones,
 * and many of the shapes rely on that order.
 */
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

// Positions give an element's centre relative to its parent's, with y growing upwards, so a
// negative value lies below the middle.
constexpr float ROW_Y = -110.0f;
constexpr Vec2 SLOT_SIZE{300.0f, 300.0f};
constexpr float SLOT_SPACING = 40.0f;
constexpr Vec2 STRIP_SIZE{280.0f, 70.0f};
// A strip 70 high centred at -105 spans -140 to -70, which leaves 10 units to the tile's lower
// edge at -150. Change it together with STRIP_SIZE and SLOT_SIZE.
constexpr float STRIP_Y = -105.0f;
// The time text is 56 high, so it spans 84 to 140: above the lid, which ends at 73, and inside the
// tile's edge at 150.
constexpr float TIME_Y = 112.0f;
// The base spans -62 to 38 and the lid 27 to 73, so they overlap by 11 units and no gap shows
// between them. The base also ends 8 units above the strip.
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
    // Added before the button so that it lies beneath it. Being 8 units larger each way, it shows
    // as a border 4 units wide on every side.
    Screen::Box(parent, {.name = "ImgRim", .size = SLOT_SIZE + Vec2{8.0f, 8.0f}, .color = TILE_RIM});
    return Screen::Button(parent, {.name = name, .size = SLOT_SIZE, .color = color});
}

// The box's lid and base; the pictures are set when the state shows.
void BoxPictures(SceneObject& parent, Platform::Image*& top, Platform::Image*& bottom) {
    // The base comes first so that the lid covers the overlap. Both images are returned through
    // the reference parameters, which callers bind to the fields of their SceneReferences.
    bottom = Screen::Box(parent, {.name = "ImgBoxBottom",
                                  .position = BOX_BOTTOM_POSITION,
                                  .size = BOX_BOTTOM_SIZE,
                                  .color = Palette::ORANGE_DARK});
    top = Screen::Box(parent, {.name = "ImgBoxTop", .position = BOX_TOP_POSITION, .size = BOX_TOP_SIZE});
}

// Returns the strip's object, not its image, so callers can attach texts and icons whose positions
// count from the strip's centre.
SceneObject& Strip(SceneObject& parent, const char* name, Color color) {
    return Screen::Box(parent,
                       {.name = name, .position = {0.0f, STRIP_Y}, .size = STRIP_SIZE, .color = color})
        ->Object();
}

Components::UI::BorderedTextUIComponent* TimeText(SceneObject& parent, Color face) {
    // Created without text; the caller passes the label on as TxtDuration for the state's view to
    // fill.
    return Screen::Bordered(parent, {.name = "TxtDuration",
                                     .position = {0.0f, TIME_Y},
                                     .size = {280.0f, 56.0f},
                                     .fontSize = 42.0f,
                                     .color = face});
}

BoxAreaSlotViewState_Empty* BuildEmpty(SceneObject& slot) {
    SceneObject& state = Screen::Fill(slot, "EmptyState");
    // The tile is the button itself, and the texts below are its children, so they move and hide
    // with it.
    UI::Controls::KButton* button = Tile(state, "Btn_BoxSlot_Empty", TILE_EMPTY);
    Screen::Bordered(button->Object(), {.name = "TxtPlus",
                                        .position = {0.0f, 16.0f},
                                        .size = {200.0f, 180.0f},
                                        .text = "+",
                                        .fontSize = 150.0f,
                                        .color = Palette::HINT});
    Screen::Bordered(button->Object(), {.name = "TxtEmpty",
                                        .position = {0.0f, -100.0f},
                                        .size = {280.0f, 50.0f},
                                        .text = "EMPTY SLOT",
                                        .fontSize = 34.0f,
                                        .color = Palette::HINT});
    state.SetActive(false);
    auto* view = state.AddBehaviour<BoxAreaSlotViewState_Empty>();
    // The view receives only the button; the two texts are fixed and need no reference.
    view->SetSceneReferences(button);
    return view;
}

BoxAreaSlotViewState_Locked* BuildLocked(SceneObject& slot) {
    SceneObject& state = Screen::Fill(slot, "LockedState");
    // This state draws its own rim and a plain tile instead of calling Tile, so it has no button
    // to press.
    Screen::Box(
        state,
        {.name = "ImgRim", .size = SLOT_SIZE + Vec2{8.0f, 8.0f}, .color = Palette::MIST.WithAlpha(0.35f)});
    Screen::Box(state, {.name = "ImgTile", .size = SLOT_SIZE, .color = TILE_EMPTY});
    SceneObject& lock =
        Screen::Rect(state, {.name = "ImgPadlock", .position = {0.0f, 30.0f}, .size = {140.0f, 150.0f}})
            ->Object();
    // The shackle is a disc of radius 46 with a disc of radius 28 in the tile's colour on top,
    // which leaves a ring 18 units thick. If the tile's colour changes here, the hole's must
    // change with it.
    Screen::Disc(lock,
                 {.name = "Shackle", .position = {0.0f, 30.0f}, .radius = 46.0f, .color = Palette::MIST});
    Screen::Disc(lock,
                 {.name = "ShackleHole", .position = {0.0f, 30.0f}, .radius = 28.0f, .color = TILE_EMPTY});
    // The body spans -72.5 to 22.5 and is added after the ring, so it covers the ring's lower part
    // and leaves an arch above it.
    Screen::Box(
        lock, {.name = "Body", .position = {0.0f, -25.0f}, .size = {130.0f, 95.0f}, .color = Palette::MIST});
    // The round hole reaches down to -30 and the slot below starts at -25, so the two join into
    // one keyhole shape.
    Screen::Disc(lock,
                 {.name = "Keyhole", .position = {0.0f, -18.0f}, .radius = 12.0f, .color = Palette::NIGHT});
    Screen::Box(
        lock,
        {.name = "KeySlot", .position = {0.0f, -38.0f}, .size = {8.0f, 26.0f}, .color = Palette::NIGHT});
    SceneObject& strip = Strip(state, "ImgStrip", STRIP);
    // The word spans -137 to 13 and the number beside it 13 to 103, so the two boxes meet without
    // overlapping. Widening one means moving the other.
    Screen::Bordered(strip, {.name = "TxtLevel",
                             .position = {-62.0f, 0.0f},
                             .size = {150.0f, 60.0f},
                             .text = "LEVEL",
                             .color = Palette::MIST});
    // Has no text yet; BoxAreaSlotViewState_Locked writes the required level when it is shown.
    auto* level = Screen::Bordered(strip, {.name = "TxtRequiredLevel",
                                           .position = {58.0f, 0.0f},
                                           .size = {90.0f, 60.0f},
                                           .fontSize = 48.0f,
                                           .color = Palette::ORANGE});
    state.SetActive(false);
    auto* view = state.AddBehaviour<BoxAreaSlotViewState_Locked>();
    view->SetSceneReferences(level);
    return view;
}

BoxAreaSlotViewStateFull_Idle* BuildIdle(SceneObject& full) {
    SceneObject& state = Screen::Fill(full, "IdleState");
    BoxAreaSlotViewStateFull_Idle::SceneReferences r;
    // The name comes from the view class, so that class and this scene share a single definition
    // of it.
    r.BtnUnlock = Tile(state, BoxAreaSlotViewStateFull_Idle::BUTTON_NAME, TILE);
    // Everything that belongs to the tile's picture is attached to the button's object.
    SceneObject& face = r.BtnUnlock->Object();
    BoxPictures(face, r.ImgBoxTop, r.ImgBoxBottom);
    r.TxtDuration = TimeText(face, Palette::CREAM);
    SceneObject& strip = Strip(face, "ImgStrip", Palette::ORANGE);
    Screen::Bordered(strip, {.name = "TxtUnlock", .size = STRIP_SIZE, .text = "UNLOCK", .fontSize = 44.0f});
    // The hint: a finger pointing down at the unlock strip from the tile's corner.
    SceneObject& hand =
        Screen::Rect(state, {.name = "HandAnim", .position = {105.0f, -40.0f}, .size = {90.0f, 120.0f}})
            ->Object();
    Screen::Disc(hand, {.name = "Palm", .position = {0.0f, 18.0f}, .radius = 34.0f, .color = Palette::CREAM});
    // The finger's tip is 62 units below the hand's centre; with the hand at -40 it ends at -102,
    // close to the strip's centre at -105. Moving the strip means moving the hand too.
    Screen::Box(
        hand,
        {.name = "Finger", .position = {-10.0f, -32.0f}, .size = {22.0f, 60.0f}, .color = Palette::CREAM});
    // The hint starts hidden, and the view gets the object as GoHandAnim to control it.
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
    // The strip's colour is the quick sign of the state: green here and in the unlocked state,
    // orange when idle, dark while waiting.
    SceneObject& strip = Strip(face, "ImgStrip", Palette::GREEN);
    // A square turned by 45 degrees makes the diamond. Its diagonal is about 57 units, which still
    // fits the strip's height of 70.
    Screen::Box(strip, {.name = "ImgGem",
                        .position = {-70.0f, 0.0f},
                        .size = {40.0f, 40.0f},
                        .color = GEM,
                        .rotation = 45.0f});
    // Left without text, as the price is for the view to fill through TxtUnlockPrice.
    r.TxtUnlockPrice = Screen::Bordered(
        strip,
        {.name = "TxtUnlockPrice", .position = {30.0f, 0.0f}, .size = {170.0f, 64.0f}, .fontSize = 46.0f});
    state.SetActive(false);
    auto* view = state.AddBehaviour<BoxAreaSlotViewStateFull_InProgress>();
    view->SetSceneReferences(r);
    return view;
}

BoxAreaSlotViewStateFull_Locked* BuildWaiting(SceneObject& full) {
    // The same object name as in BuildLocked, but under FullState rather than directly under the
    // slot. This one means that another box is unlocking, the other that the player's level is too
    // low.
    SceneObject& state = Screen::Fill(full, "LockedState");
    BoxAreaSlotViewStateFull_Locked::SceneReferences r;
    // Still a button, although the box cannot be started now; it is handed over as
    // BtnShowBoxInfoPopup.
    r.BtnShowBoxInfoPopup = Tile(state, "Btn_BoxSlot_Info", TILE);
    SceneObject& face = r.BtnShowBoxInfoPopup->Object();
    BoxPictures(face, r.ImgBoxTop, r.ImgBoxBottom);
    // Another box unlocks: this one is dimmed, with a clock on its strip.
    Screen::Box(face, {.name = "ImgDim", .size = SLOT_SIZE, .color = Palette::NIGHT.WithAlpha(0.45f)});
    // Added after the dimming layer, so the strip and its clock keep their full brightness while
    // the box behind is darkened.
    SceneObject& strip = Strip(face, "ImgStrip", STRIP);
    Screen::Disc(strip, {.name = "ImgClock", .radius = 26.0f, .color = Palette::MIST});
    // Both hands begin close to the clock's centre: the long one spans -2 to 18 upwards, the short
    // one -1 to 13 to the right, and both stay within the radius of 26.
    Screen::Box(strip, {.name = "ImgClockHandLong",
                        .position = {0.0f, 8.0f},
                        .size = {5.0f, 20.0f},
                        .color = Palette::NIGHT});
    Screen::Box(strip, {.name = "ImgClockHandShort",
                        .position = {6.0f, 0.0f},
                        .size = {14.0f, 5.0f},
                        .color = Palette::NIGHT});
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
    // Added before the box pictures so that it shines from behind them. With radius 120 around y
    // 20 it spans -100 to 140 and stays inside the tile.
    Screen::Disc(face, {.name = "ImgGlow", .position = {0.0f, 20.0f}, .radius = 120.0f, .color = GLOW});
    BoxPictures(face, r.ImgBoxTop, r.ImgBoxBottom);
    SceneObject& strip = Strip(face, "ImgStrip", Palette::GREEN);
    Screen::Bordered(strip, {.name = "TxtOpen", .size = STRIP_SIZE, .text = "OPEN", .fontSize = 48.0f});
    // Over the whole tile and taking its taps, so a second press cannot open the box twice.
    Platform::Image* waiting =
        Screen::Box(state, {.name = "WaitingResponse", .size = SLOT_SIZE, .color = Palette::DIM});
    // The cover is a sibling added after the button, not its child, so a tap lands on it first and
    // does not reach the button beneath.
    waiting->SetRaycastTarget(true);
    Screen::Bordered(waiting->Object(),
                     {.name = "TxtWaiting", .size = {280.0f, 60.0f}, .text = "...", .fontSize = 60.0f});
    // Hidden at the start, or it would block the first press as well; the view gets the object as
    // WaitingResponse to switch it.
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
    // The four sub-states are children of the full state, so switching that one off hides them
    // all, whichever is active.
    r.IdleStateView = BuildIdle(state);
    r.InProgressStateView = BuildInProgress(state);
    r.LockedStateView = BuildWaiting(state);
    r.UnlockedStateView = BuildUnlocked(state);
    state.SetActive(false);
    auto* view = state.AddBehaviour<BoxAreaSlotViewState_Full>();
    // SetState and HideSubStates find the sub-views only through these references; one left null
    // would be skipped without notice.
    view->SetSceneReferences(r);
    return view;
}

BoxAreaSlotView* BuildSlot(SceneObject& row, int index) {
    // Four slots and three gaps give 4 * 300 + 3 * 40 = 1320 units.
    const float width = BoxAreaView::SLOT_COUNT * SLOT_SIZE.x + (BoxAreaView::SLOT_COUNT - 1) * SLOT_SPACING;
    // Centres the row on its parent: the first slot lies at -660 + 150 = -510 and each next one
    // 340 further, at -170, 170 and 510.
    const float x = -width / 2.0f + SLOT_SIZE.x / 2.0f + index * (SLOT_SIZE.x + SLOT_SPACING);
    const std::string name = BoxAreaView::SLOT_NAME_PREFIX + std::to_string(index);
    SceneObject& slot = Screen::Rect(row, {.name = name, .position = {x, 0.0f}, .size = SLOT_SIZE})->Object();
    // All three states fill the same slot area, so only one should be active at a time; the slot's
    // view is given all three to choose from.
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
    // Counts a gap for every slot, 4 * 340 = 1360 units, so the area reaches 20 units past the
    // outer tiles on each side.
    rect.SetSizeDelta({BoxAreaView::SLOT_COUNT * (SLOT_SIZE.x + SLOT_SPACING), SLOT_SIZE.y});
    rect.SetAnchoredPosition({0.0f, ROW_Y});
    std::vector<BoxAreaSlotView*> slots;
    // The order of creation is the slot number: BoxAreaView shows box i in view i and applies the
    // level lock to the last one.
    for (int i = 0; i < BoxAreaView::SLOT_COUNT; ++i) slots.push_back(BuildSlot(root, i));
    root.AddBehaviour<BoxAreaView>()->SetSceneReferences(slots);
}

}  // namespace

// Ties the view's name to its builder; the other functions here are local to this file and are
// reached only through this template.
const Tessaly::Mvc::KViewTemplate BoxAreaView::TEMPLATE{"BoxAreaView", &BuildBoxArea};

}  // namespace Tessaly::Swishvale::Lobby
