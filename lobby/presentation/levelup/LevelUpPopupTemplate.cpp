/*
 * Builds the object tree of the level-up popup and gives the popup behaviour pointers to the parts
 * it fills and switches. BuildLevelUpPopup makes the frame, title and glow, then runs one builder
 * per page; each hangs a hidden page on the panel and writes its parts into one shared
 * SceneReferences, handed to the popup once it is complete. Texts that depend on the player are
 * made without content here and filled by the popup at show. The season-pass and box-slot pages
 * also get a player, a clip and a controller, and each clip ends with the event that makes the
 * popup switch that page to its open look.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lobby/presentation/levelup/LevelUpPopup.h"
#include "lobby/presentation/levelup/LevelUpPopupCardItem.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextGradient.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"
#include "ui/views/AnimViewController.h"

// The level-up popup's layout: a centred panel with the title along its top, a glow behind
// the middle, the six pages stacked in the middle (only one shows at a time) and the claim
// button along its foot. The season-pass page starts grey and locked, the box-slot page with
// the slot shut; each plays its unlock when its page shows.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Components::UI::BorderedTextUIComponent;
using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// Positions count from the parent's centre, so the panel runs from -380 to 380 in height. A page
// spans -225 to 245, which leaves 5 units under the title (its foot is at 305 - 55 = 250) and 5
// above the claim button (its top is at -290 + 60 = -230). Changing one of these sizes means
// checking both gaps.
constexpr Vec2 PANEL_SIZE{1100.0f, 760.0f};
constexpr Vec2 PAGE_POSITION{0.0f, 10.0f};
constexpr Vec2 PAGE_SIZE{1020.0f, 470.0f};
constexpr float CAPTION_Y = 190.0f;
// Must match ITEM_SIZE in LevelUpPopupCardItem.cpp, where the item sets its own size; nothing ties
// the two together.
constexpr Vec2 CARD_CELL{200.0f, 330.0f};
// Limits how many cards fit side by side: four take 4 * 200 + 3 * 30 = 890 of the page's 1020
// units, while five would take 1120 and run over its edges.
constexpr float CARD_SPACING = 30.0f;

// The fourth byte is the opacity: 90 of 255 lets about two thirds of the panel show through.
constexpr Color GLOW = Color::FromBytes(255, 214, 120, 90);
constexpr Color COURT = Color::FromBytes(196, 112, 48);
constexpr Color GEM = Color::FromBytes(64, 214, 255);
constexpr Color PACK = Color::FromBytes(120, 86, 220);
constexpr Color LOCKED_GREY = Color::FromBytes(128, 128, 136);
constexpr Color LOCKED_CAPTION_FOOT = Color::FromBytes(70, 70, 80);
constexpr Color SEASON_BANNER = Color::FromBytes(255, 201, 40);
constexpr Color SLOT_OPEN = Color::FromBytes(255, 170, 60);

// In seconds, shared by both unlock clips. In each it is the clip's length, the time of the last
// curve key and the time of the end event, so the event comes just as the motion is complete.
constexpr float UNLOCK_LENGTH = 0.8f;

// A page: an empty rect over the panel's middle with its caption; hidden until its turn.
SceneObject& Page(SceneObject& panel, const char* name, const char* caption) {
    SceneObject& page =
        Screen::Rect(panel, {.name = name, .position = PAGE_POSITION, .size = PAGE_SIZE})->Object();
    Screen::Bordered(page, {.name = "TxtCaption",
                            .position = {0.0f, CAPTION_Y},
                            .size = {PAGE_SIZE.x, 70.0f},
                            .text = caption,
                            .fontSize = 52.0f,
                            .color = Palette::MIST});
    // Switched off only after the caption is in place; the page builders go on adding children to
    // the hidden page, and the popup later turns on one container at a time.
    page.SetActive(false);
    return page;
}

// A padlock of flat shapes: the shackle over the body.
SceneObject& Padlock(SceneObject& parent, const char* name, Vec2 position) {
    // The pieces fill the rect's 150 units: the shackle reaches up to 40 + 35 = 75 and the body
    // down to -25 - 48 = -73. The rect is the one object to move, turn or scale, and the pieces
    // follow it.
    SceneObject& lock =
        Screen::Rect(parent, {.name = name, .position = position, .size = {120.0f, 150.0f}})->Object();
    Screen::Box(
        lock,
        {.name = "ImgShackle", .position = {0.0f, 40.0f}, .size = {74.0f, 70.0f}, .color = Palette::MIST});
    // Not a real opening but a smaller box in the panel's colour, painted over the shackle. It
    // leaves sides of (74 - 42) / 2 = 16 and a top bar of 75 - 55 = 20.
    Screen::Box(lock, {.name = "ImgShackleHole",
                       .position = {0.0f, 30.0f},
                       .size = {42.0f, 50.0f},
                       .color = Palette::PANEL});
    // Made last so that it covers the lower ends of the shackle and its hole, which reach down to
    // 5 while the body's top is at 23.
    Screen::Box(
        lock,
        {.name = "ImgBody", .position = {0.0f, -25.0f}, .size = {120.0f, 96.0f}, .color = Palette::MIST});
    return lock;
}

// The row stays empty here: the number of new cards is known only at show, when the popup copies
// the item template into it once per card.
void BuildCardPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    LevelUpPopupCardItem::RegisterTemplate();
    // The popup keeps the template's name, not an object, so the template has to be registered
    // under this same name before the first card is made.
    r.GoCardItem = LevelUpPopupCardItem::TEMPLATE_NAME;
    SceneObject& page = Page(panel, "CardContainer", "NEW CARDS");
    Platform::RectTransform* row = Screen::Rect(
        page,
        {.name = "CardRewardContainer", .position = {0.0f, -30.0f}, .size = {PAGE_SIZE.x, CARD_CELL.y}});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(CARD_SPACING);
    // The items bring their own size, so the layout only places them. Without stretching or
    // spreading, one card or several stay together as a group in the middle of the row.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    r.GoCardContainer = &page;
    r.GoCardRewardContainer = &row->Object();
}

// The frame is made before the picture and so lies behind it; being 20 units larger each way, it
// shows as a rim of 10 on every side.
void BuildCourtPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    SceneObject& page = Page(panel, "CourtContainer", "NEW COURT");
    Screen::Box(page, {.name = "ImgCourtFrame", .size = {660.0f, 300.0f}, .color = Palette::CREAM});
    r.ImgCourt = Screen::Box(page, {.name = "ImgCourt", .size = {640.0f, 280.0f}, .color = COURT});
    r.TxtCourt = Screen::Bordered(
        page, {.name = "TxtCourt", .position = {0.0f, -195.0f}, .size = {640.0f, 80.0f}, .fontSize = 64.0f});
    r.GoCourtContainer = &page;
}

// Four siblings share the same centre and are drawn in the order they are made: the grey backing,
// the season's details, the waiting dots and the padlock on top. They are separate objects so that
// the popup and the clip can switch each one alone.
void BuildSeasonPassPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    SceneObject& page = Page(panel, "SeasonPassContainer", "SEASON PASS");

    // Grey while locked, its caption shaded; the unlock paints every image here white (the
    // banner's art is white) and draws the caption plain.
    SceneObject& locked = Screen::Rect(page, {.name = "LockedStateManipulationContainer",
                                              .position = {0.0f, -20.0f},
                                              .size = {760.0f, 330.0f}})
                              ->Object();
    Screen::Box(locked, {.name = "ImgSeasonPassBg", .size = {760.0f, 330.0f}, .color = LOCKED_GREY});
    Screen::Box(locked, {.name = "ImgSeasonPassBanner",
                         .position = {0.0f, 120.0f},
                         .size = {760.0f, 90.0f},
                         .color = LOCKED_GREY});
    Platform::Text* caption = Screen::TextIn(locked, {.name = "TxtLockedCaption",
                                                      .position = {-270.0f, 120.0f},
                                                      .size = {200.0f, 50.0f},
                                                      .text = "PREMIUM",
                                                      .fontSize = 30.0f});
    auto* shade = caption->Object().AddBehaviour<Platform::TextGradient>();
    shade->SetColors(Color::FromBytes(220, 220, 226), LOCKED_CAPTION_FOOT);
    shade->SetGradientOn(true);

    // Kept outside the locked container, so the repainting of that container at the unlock leaves
    // the tier disc and the progress bar in their own colours.
    SceneObject& info =
        Screen::Rect(
            page, {.name = "SeasonPassInfoContainer", .position = {0.0f, -20.0f}, .size = {760.0f, 330.0f}})
            ->Object();
    r.TxtSeasonName = Screen::Bordered(info, {.name = "TxtSeasonName",
                                              .position = {0.0f, 120.0f},
                                              .size = {700.0f, 80.0f},
                                              .fontSize = 60.0f,
                                              .color = Palette::NIGHT});
    // The disc ends at -280 + 60 = -220, and the progress text and bar begin at 60 - 220 = -160,
    // so the tier never touches them.
    Platform::Image* tier = Screen::Disc(
        info, {.name = "ImgTier", .position = {-280.0f, -10.0f}, .radius = 60.0f, .color = SEASON_BANNER});
    r.TxtTier =
        Screen::Bordered(tier->Object(), {.name = "TxtTier", .size = {110.0f, 80.0f}, .fontSize = 56.0f});
    r.TxtProgress = Screen::Bordered(
        info,
        {.name = "TxtProgress", .position = {60.0f, 30.0f}, .size = {440.0f, 60.0f}, .fontSize = 44.0f});
    r.ProgressSlider = Screen::ProgressSlider(info, {.name = "ProgressSlider",
                                                     .position = {60.0f, -30.0f},
                                                     .size = {440.0f, 36.0f},
                                                     .fillColor = Palette::GREEN});
    r.TxtTimeLeft = Screen::Bordered(
        info,
        {.name = "TxtTimeLeft", .position = {0.0f, -120.0f}, .size = {700.0f, 60.0f}, .fontSize = 44.0f});

    SceneObject& waiting =
        Screen::Rect(
            page, {.name = "SeasonPassWaitingResponse", .position = {0.0f, -20.0f}, .size = {760.0f, 120.0f}})
            ->Object();
    Screen::Bordered(waiting,
                     {.name = "TxtWaiting", .size = {760.0f, 100.0f}, .text = "...", .fontSize = 80.0f});
    SceneObject& lock = Padlock(page, "SeasonPassLockContainer", {0.0f, -20.0f});

    // Locked at the start; the padlock wobbles and shrinks away, then the page opens.
    auto* animator = page.AddBehaviour<Platform::AnimationPlayer>();
    auto unlock = std::make_shared<AnimationClip>(LevelUpPopup::SEASON_PASS_UNLOCK_ANIMATION, UNLOCK_LENGTH);
    // The keys at time 0 put the locked look back whenever the clip starts from its beginning,
    // even if an earlier showing left the page open. The clip has no key that turns the details
    // on: that is done by the popup when the end event arrives. The wobble is over at 0.6, while
    // the scale peaks at 1.1 at 0.55 and then falls to 0 at 0.8. The objects are found by name
    // below the page, which works because they are its direct children.
    unlock->AddActiveKeys(lock.Name(), {{0.0f, true}})
        .AddActiveKeys(info.Name(), {{0.0f, false}})
        .AddActiveKeys(waiting.Name(), {{0.0f, false}})
        .AddFloatCurve(lock.Name(),
                       AnimationCurve::Flat(
                           {{0.0f, 0.0f}, {0.15f, -12.0f}, {0.3f, 12.0f}, {0.45f, -8.0f}, {0.6f, 0.0f}}),
                       AnimationClip::LocalRotation())
        .AddFloatCurve(lock.Name(),
                       AnimationCurve::Flat({{0.0f, 1.0f}, {0.55f, 1.1f}, {UNLOCK_LENGTH, 0.0f}}),
                       AnimationClip::UniformScale())
        .AddEvent(UNLOCK_LENGTH, Tessaly::UI::Views::AnimViewController::END_EVENT);
    animator->AddState(LevelUpPopup::SEASON_PASS_UNLOCK_ANIMATION, unlock);
    // Sits on the same object as the player. The popup is given this controller and not the
    // player, and the clip's end event is the controller's own constant, so both must change
    // together.
    auto* controller = page.AddBehaviour<Tessaly::UI::Views::AnimViewController>();
    controller->SetAnimator(animator);

    r.GoSeasonPassContainer = &page;
    r.LockedStateManipulationContainer = &locked;
    r.GoSeasonPassInfoContainer = &info;
    r.GoSeasonPassWaitingResponse = &waiting;
    r.GoSeasonPassLockContainer = &lock;
    r.UnlockAnimController = controller;
}

// The shut and the open slot are two boxes of equal size under one parent, so switching between
// them moves nothing on the page.
void BuildBoxSlotPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    SceneObject& page = Page(panel, "BoxSlotContainer", "NEW BOX SLOT");

    SceneObject& slot =
        Screen::Rect(page, {.name = "BoxSlot", .position = {0.0f, 10.0f}, .size = {300.0f, 240.0f}})
            ->Object();
    SceneObject& shut =
        Screen::Box(slot, {.name = "LockedBoxSlot", .size = {300.0f, 240.0f}, .color = Palette::NIGHT_LIGHT})
            ->Object();
    Padlock(shut, "ImgLock", {0.0f, 0.0f});
    SceneObject& open =
        Screen::Box(slot, {.name = "UnlockedBoxSlot", .size = {300.0f, 240.0f}, .color = SLOT_OPEN})
            ->Object();
    Screen::Box(open, {.name = "ImgSlotInside",
                       .position = {0.0f, -10.0f},
                       .size = {240.0f, 170.0f},
                       .color = Palette::ORANGE_DARK});
    // The open slot is made after the shut one and would cover it entirely if it were left on.
    open.SetActive(false);

    // The caption ends at -70 + 130 = 60 and the number begins at 130 - 70 = 60. With the caption
    // aligned right and the number left, they meet there, and a longer number grows to the right
    // without moving the caption.
    Screen::Bordered(page, {.name = "TxtBoxSlotUnlockLevelCaption",
                            .position = {-70.0f, -175.0f},
                            .size = {260.0f, 80.0f},
                            .text = "LEVEL",
                            .fontSize = 64.0f,
                            .align = Platform::TextAlign::Right});
    r.TxtBoxSlotUnlockLevel = Screen::Bordered(page, {.name = "TxtBoxSlotUnlockLevel",
                                                      .position = {130.0f, -175.0f},
                                                      .size = {140.0f, 80.0f},
                                                      .fontSize = 64.0f,
                                                      .color = Palette::ORANGE,
                                                      .align = Platform::TextAlign::Left});

    // Shut at the start; the slot shakes, then opens.
    auto* animator = page.AddBehaviour<Platform::AnimationPlayer>();
    auto unlock = std::make_shared<AnimationClip>(LevelUpPopup::BOX_SLOT_UNLOCK_ANIMATION, UNLOCK_LENGTH);
    // The boxes are grandchildren of the page that carries the player, so their paths need the
    // slot's name in front: "BoxSlot/LockedBoxSlot". Putting another object in between would break
    // these paths.
    const std::string shutPath = slot.Name() + "/" + shut.Name();
    const std::string openPath = slot.Name() + "/" + open.Name();
    // Only the parent slot is turned, so the box and the padlock on it shake as one. As on the
    // season-pass page, the clip ends still locked, and the popup shows the open slot on the end
    // event.
    unlock->AddActiveKeys(shutPath, {{0.0f, true}})
        .AddActiveKeys(openPath, {{0.0f, false}})
        .AddFloatCurve(slot.Name(),
                       AnimationCurve::Flat(
                           {{0.0f, 0.0f}, {0.2f, -6.0f}, {0.4f, 6.0f}, {0.6f, -3.0f}, {UNLOCK_LENGTH, 0.0f}}),
                       AnimationClip::LocalRotation())
        .AddEvent(UNLOCK_LENGTH, Tessaly::UI::Views::AnimViewController::END_EVENT);
    animator->AddState(LevelUpPopup::BOX_SLOT_UNLOCK_ANIMATION, unlock);
    auto* controller = page.AddBehaviour<Tessaly::UI::Views::AnimViewController>();
    controller->SetAnimator(animator);

    r.GoBoxSlotContainer = &page;
    r.GoLockedBoxSlot = &shut;
    r.GoUnlockedBoxSlot = &open;
    r.BoxSlotAnimController = controller;
}

// Icon and number sit under one object whose label component holds both, so the popup sets the
// amount through a single pointer. The icon ends at -140 + 60 = -80, just where the number's box
// begins at 70 - 150 = -80.
void BuildGemRewardPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    SceneObject& page = Page(panel, "GemRewardContainer", "GEM REWARD");
    Screen::Disc(page, {.name = "ImgGemGlow",
                        .position = {0.0f, -10.0f},
                        .radius = 170.0f,
                        .color = Color::FromBytes(64, 214, 255, 70)});
    SceneObject& amount =
        Screen::Rect(page,
                     {.name = "TxtGemRewardAmount", .position = {0.0f, -10.0f}, .size = {460.0f, 140.0f}})
            ->Object();
    Platform::Image* icon = Screen::Box(
        amount, {.name = "ImgIcon", .position = {-140.0f, 0.0f}, .size = {120.0f, 120.0f}, .color = GEM});
    BorderedTextUIComponent* text = Screen::Bordered(
        amount,
        {.name = "TxtValue", .position = {70.0f, 0.0f}, .size = {300.0f, 140.0f}, .fontSize = 110.0f});
    auto* label = amount.AddBehaviour<Components::UI::ScalableIconTextUIComponent>();
    label->SetParts(text, icon);
    r.GoGemRewardContainer = &page;
    r.TxtGemRewardAmount = label;
}

// The picture spans -185 to 145, which keeps it 10 units below the caption's lower edge at 190 -
// 35 = 155.
void BuildCharacterCardPackPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    SceneObject& page = Page(panel, "CharacterCardPackRewardContainer", "CHARACTER CARD PACK");
    r.ImgCharacterCardPack = Screen::Box(page, {.name = "ImgCharacterCardPack",
                                                .position = {0.0f, -20.0f},
                                                .size = {260.0f, 330.0f},
                                                .color = PACK});
    r.GoCharacterCardPackRewardContainer = &page;
}

// Runs once for each popup object built. The behaviour is added last, when all the parts it will
// point to exist.
void BuildLevelUpPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    // Pointers start as null and each builder fills in its own, so a new field stays null until
    // one of the builders sets it.
    LevelUpPopup::SceneReferences r;

    Screen::Box(
        panel,
        {.name = "ImgTopRim", .position = {0.0f, PANEL_SIZE.y / 2.0f - 6.0f}, .size = {PANEL_SIZE.x, 12.0f}});
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, PANEL_SIZE.y / 2.0f - 75.0f},
                             .size = {900.0f, 110.0f},
                             .text = "LEVEL UP!",
                             .fontSize = 96.0f,
                             .color = Palette::ORANGE});
    // Behind the pages: made before them.
    r.GoGlow = &Screen::Disc(panel, {.name = "Glow",
                                     .position = {PAGE_POSITION.x, PAGE_POSITION.y - 20.0f},
                                     .radius = 250.0f,
                                     .color = GLOW})
                    ->Object();

    // This order does not decide which page comes first for the player: the popup's step list
    // does. It matters only that the pages come after the glow, which would otherwise be drawn
    // over them.
    BuildCardPage(panel, r);
    BuildCourtPage(panel, r);
    BuildSeasonPassPage(panel, r);
    BuildBoxSlotPage(panel, r);
    BuildGemRewardPage(panel, r);
    BuildCharacterCardPackPage(panel, r);

    // One button serves all the pages, so it belongs to the panel and stays while the pages change
    // above it.
    r.BtnClaim = Screen::Button(panel, {.name = "BtnClaim",
                                        .position = {0.0f, -PANEL_SIZE.y / 2.0f + 90.0f},
                                        .size = {460.0f, 120.0f},
                                        .color = Palette::GREEN,
                                        .text = "CLAIM"});

    auto* popup = root.AddBehaviour<LevelUpPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The references are complete only at this point; a part stored in them after this call would
    // not reach the popup.
    popup->SetSceneReferences(r);
}

}  // namespace

// The name comes from the match-end view, which keeps the screen that opens the popup and the
// popup itself on one constant.
const Tessaly::Mvc::KViewTemplate LevelUpPopup::TEMPLATE{Matchmaking::GameEndView::LEVEL_UP_POPUP,
                                                         &BuildLevelUpPopup};

}  // namespace Tessaly::Swishvale::Lobby
