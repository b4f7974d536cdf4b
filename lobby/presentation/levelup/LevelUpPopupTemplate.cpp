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

constexpr Vec2 PANEL_SIZE{1100.0f, 760.0f};
constexpr Vec2 PAGE_POSITION{0.0f, 10.0f};
constexpr Vec2 PAGE_SIZE{1020.0f, 470.0f};
constexpr float CAPTION_Y = 190.0f;
constexpr Vec2 CARD_CELL{200.0f, 330.0f};
constexpr float CARD_SPACING = 30.0f;

constexpr Color GLOW = Color::FromBytes(255, 214, 120, 90);
constexpr Color COURT = Color::FromBytes(196, 112, 48);
constexpr Color GEM = Color::FromBytes(64, 214, 255);
constexpr Color PACK = Color::FromBytes(120, 86, 220);
constexpr Color LOCKED_GREY = Color::FromBytes(128, 128, 136);
constexpr Color SEASON_BANNER = Color::FromBytes(255, 201, 40);
constexpr Color SLOT_OPEN = Color::FromBytes(255, 170, 60);

constexpr float UNLOCK_LENGTH = 0.8f;

AnimationCurve Keys(std::vector<std::pair<float, float>> keys) {
    std::vector<Platform::Keyframe> frames;
    for (const auto& [time, value] : keys) frames.push_back({time, value, 0.0f, 0.0f});
    return AnimationCurve(std::move(frames));
}

// A page: an empty rect over the panel's middle with its caption; hidden until its turn.
SceneObject& Page(SceneObject& panel, const char* name, const char* caption) {
    SceneObject& page = Screen::Rect(panel, name, PAGE_POSITION, PAGE_SIZE)->Object();
    Screen::Bordered(page, "TxtCaption", {0.0f, CAPTION_Y}, {PAGE_SIZE.x, 70.0f}, caption, 52.0f,
                     Palette::MIST);
    page.SetActive(false);
    return page;
}

// A padlock of flat shapes: the shackle over the body.
SceneObject& Padlock(SceneObject& parent, const char* name, Vec2 position) {
    SceneObject& lock = Screen::Rect(parent, name, position, {120.0f, 150.0f})->Object();
    Screen::Box(lock, "ImgShackle", {0.0f, 40.0f}, {74.0f, 70.0f}, Palette::MIST);
    Screen::Box(lock, "ImgShackleHole", {0.0f, 30.0f}, {42.0f, 50.0f}, Palette::PANEL);
    Screen::Box(lock, "ImgBody", {0.0f, -25.0f}, {120.0f, 96.0f}, Palette::MIST);
    return lock;
}

void BuildCardPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    LevelUpPopupCardItem::RegisterTemplate();
    r.GoCardItem = LevelUpPopupCardItem::TEMPLATE_NAME;
    SceneObject& page = Page(panel, "CardContainer", "NEW CARDS");
    Platform::RectTransform* row =
        Screen::Rect(page, "CardRewardContainer", {0.0f, -30.0f}, {PAGE_SIZE.x, CARD_CELL.y});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(CARD_SPACING);
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    r.GoCardContainer = &page;
    r.GoCardRewardContainer = &row->Object();
}

void BuildCourtPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    SceneObject& page = Page(panel, "CourtContainer", "NEW COURT");
    Screen::Box(page, "ImgCourtFrame", {0.0f, 0.0f}, {660.0f, 300.0f}, Palette::CREAM);
    r.ImgCourt = Screen::Box(page, "ImgCourt", {0.0f, 0.0f}, {640.0f, 280.0f}, COURT);
    r.TxtCourt =
        Screen::Bordered(page, "TxtCourt", {0.0f, -195.0f}, {640.0f, 80.0f}, "", 64.0f, Palette::CREAM);
    r.GoCourtContainer = &page;
}

void BuildSeasonPassPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    SceneObject& page = Page(panel, "SeasonPassContainer", "SEASON PASS");

    // Grey while locked; the unlock paints every image here white (the banner's art is white).
    SceneObject& locked =
        Screen::Rect(page, "LockedStateManipulationContainer", {0.0f, -20.0f}, {760.0f, 330.0f})->Object();
    Screen::Box(locked, "ImgSeasonPassBg", {0.0f, 0.0f}, {760.0f, 330.0f}, LOCKED_GREY);
    Screen::Box(locked, "ImgSeasonPassBanner", {0.0f, 120.0f}, {760.0f, 90.0f}, LOCKED_GREY);

    SceneObject& info =
        Screen::Rect(page, "SeasonPassInfoContainer", {0.0f, -20.0f}, {760.0f, 330.0f})->Object();
    r.TxtSeasonName =
        Screen::Bordered(info, "TxtSeasonName", {0.0f, 120.0f}, {700.0f, 80.0f}, "", 60.0f, Palette::NIGHT);
    Platform::Image* tier = Screen::Disc(info, "ImgTier", {-280.0f, -10.0f}, 60.0f, SEASON_BANNER);
    r.TxtTier =
        Screen::Bordered(tier->Object(), "TxtTier", {0.0f, 0.0f}, {110.0f, 80.0f}, "", 56.0f, Palette::CREAM);
    r.TxtProgress =
        Screen::Bordered(info, "TxtProgress", {60.0f, 30.0f}, {440.0f, 60.0f}, "", 44.0f, Palette::CREAM);
    r.ProgressSlider =
        Screen::ProgressSlider(info, "ProgressSlider", {60.0f, -30.0f}, {440.0f, 36.0f}, Palette::GREEN);
    r.TxtTimeLeft =
        Screen::Bordered(info, "TxtTimeLeft", {0.0f, -120.0f}, {700.0f, 60.0f}, "", 44.0f, Palette::CREAM);

    SceneObject& waiting =
        Screen::Rect(page, "SeasonPassWaitingResponse", {0.0f, -20.0f}, {760.0f, 120.0f})->Object();
    Screen::Bordered(waiting, "TxtWaiting", {0.0f, 0.0f}, {760.0f, 100.0f}, "...", 80.0f, Palette::CREAM);
    SceneObject& lock = Padlock(page, "SeasonPassLockContainer", {0.0f, -20.0f});

    // Locked at the start; the padlock wobbles and shrinks away, then the page opens.
    auto* animator = page.AddBehaviour<Platform::AnimationPlayer>();
    auto unlock = std::make_shared<AnimationClip>(LevelUpPopup::SEASON_PASS_UNLOCK_ANIMATION, UNLOCK_LENGTH);
    unlock->AddActiveKeys(lock.Name(), {{0.0f, true}})
        .AddActiveKeys(info.Name(), {{0.0f, false}})
        .AddActiveKeys(waiting.Name(), {{0.0f, false}})
        .AddFloatCurve(lock.Name(),
                       Keys({{0.0f, 0.0f}, {0.15f, -12.0f}, {0.3f, 12.0f}, {0.45f, -8.0f}, {0.6f, 0.0f}}),
                       AnimationClip::LocalRotation())
        .AddFloatCurve(lock.Name(), Keys({{0.0f, 1.0f}, {0.55f, 1.1f}, {UNLOCK_LENGTH, 0.0f}}),
                       AnimationClip::UniformScale())
        .AddEvent(UNLOCK_LENGTH, Tessaly::UI::Views::AnimViewController::END_EVENT);
    animator->AddState(LevelUpPopup::SEASON_PASS_UNLOCK_ANIMATION, unlock);
    auto* controller = page.AddBehaviour<Tessaly::UI::Views::AnimViewController>();
    controller->SetAnimator(animator);

    r.GoSeasonPassContainer = &page;
    r.LockedStateManipulationContainer = &locked;
    r.GoSeasonPassInfoContainer = &info;
    r.GoSeasonPassWaitingResponse = &waiting;
    r.GoSeasonPassLockContainer = &lock;
    r.UnlockAnimController = controller;
}

void BuildBoxSlotPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    SceneObject& page = Page(panel, "BoxSlotContainer", "NEW BOX SLOT");

    SceneObject& slot = Screen::Rect(page, "BoxSlot", {0.0f, 10.0f}, {300.0f, 240.0f})->Object();
    SceneObject& shut =
        Screen::Box(slot, "LockedBoxSlot", {0.0f, 0.0f}, {300.0f, 240.0f}, Palette::NIGHT_LIGHT)->Object();
    Padlock(shut, "ImgLock", {0.0f, 0.0f});
    SceneObject& open =
        Screen::Box(slot, "UnlockedBoxSlot", {0.0f, 0.0f}, {300.0f, 240.0f}, SLOT_OPEN)->Object();
    Screen::Box(open, "ImgSlotInside", {0.0f, -10.0f}, {240.0f, 170.0f}, Palette::ORANGE_DARK);
    open.SetActive(false);

    Screen::Bordered(page, "TxtBoxSlotUnlockLevelCaption", {-70.0f, -175.0f}, {260.0f, 80.0f}, "LEVEL", 64.0f,
                     Palette::CREAM, Platform::TextAlign::Right);
    r.TxtBoxSlotUnlockLevel =
        Screen::Bordered(page, "TxtBoxSlotUnlockLevel", {130.0f, -175.0f}, {140.0f, 80.0f}, "", 64.0f,
                         Palette::ORANGE, Platform::TextAlign::Left);

    // Shut at the start; the slot shakes, then opens.
    auto* animator = page.AddBehaviour<Platform::AnimationPlayer>();
    auto unlock = std::make_shared<AnimationClip>(LevelUpPopup::BOX_SLOT_UNLOCK_ANIMATION, UNLOCK_LENGTH);
    const std::string shutPath = slot.Name() + "/" + shut.Name();
    const std::string openPath = slot.Name() + "/" + open.Name();
    unlock->AddActiveKeys(shutPath, {{0.0f, true}})
        .AddActiveKeys(openPath, {{0.0f, false}})
        .AddFloatCurve(
            slot.Name(),
            Keys({{0.0f, 0.0f}, {0.2f, -6.0f}, {0.4f, 6.0f}, {0.6f, -3.0f}, {UNLOCK_LENGTH, 0.0f}}),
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

void BuildGemRewardPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    SceneObject& page = Page(panel, "GemRewardContainer", "GEM REWARD");
    Screen::Disc(page, "ImgGemGlow", {0.0f, -10.0f}, 170.0f, Color::FromBytes(64, 214, 255, 70));
    SceneObject& amount =
        Screen::Rect(page, "TxtGemRewardAmount", {0.0f, -10.0f}, {460.0f, 140.0f})->Object();
    Platform::Image* icon = Screen::Box(amount, "ImgIcon", {-140.0f, 0.0f}, {120.0f, 120.0f}, GEM);
    BorderedTextUIComponent* text =
        Screen::Bordered(amount, "TxtValue", {70.0f, 0.0f}, {300.0f, 140.0f}, "", 110.0f, Palette::CREAM);
    auto* label = amount.AddBehaviour<Components::UI::ScalableIconTextUIComponent>();
    label->SetParts(text, icon);
    r.GoGemRewardContainer = &page;
    r.TxtGemRewardAmount = label;
}

void BuildCharacterCardPackPage(SceneObject& panel, LevelUpPopup::SceneReferences& r) {
    SceneObject& page = Page(panel, "CharacterCardPackRewardContainer", "CHARACTER CARD PACK");
    r.ImgCharacterCardPack =
        Screen::Box(page, "ImgCharacterCardPack", {0.0f, -20.0f}, {260.0f, 330.0f}, PACK);
    r.GoCharacterCardPackRewardContainer = &page;
}

void BuildLevelUpPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    LevelUpPopup::SceneReferences r;

    Screen::Box(panel, "ImgTopRim", {0.0f, PANEL_SIZE.y / 2.0f - 6.0f}, {PANEL_SIZE.x, 12.0f},
                Palette::ORANGE);
    Screen::Bordered(panel, "TxtTitle", {0.0f, PANEL_SIZE.y / 2.0f - 75.0f}, {900.0f, 110.0f}, "LEVEL UP!",
                     96.0f, Palette::ORANGE);
    // Behind the pages: made before them.
    r.GoGlow =
        &Screen::Disc(panel, "Glow", {PAGE_POSITION.x, PAGE_POSITION.y - 20.0f}, 250.0f, GLOW)->Object();

    BuildCardPage(panel, r);
    BuildCourtPage(panel, r);
    BuildSeasonPassPage(panel, r);
    BuildBoxSlotPage(panel, r);
    BuildGemRewardPage(panel, r);
    BuildCharacterCardPackPage(panel, r);

    r.BtnClaim = Screen::Button(panel, "BtnClaim", {0.0f, -PANEL_SIZE.y / 2.0f + 90.0f}, {460.0f, 120.0f},
                                Palette::GREEN, "CLAIM", Palette::CREAM);

    auto* popup = root.AddBehaviour<LevelUpPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate LevelUpPopup::TEMPLATE{Matchmaking::GameEndView::LEVEL_UP_POPUP,
                                                         &BuildLevelUpPopup};

}  // namespace Tessaly::Swishvale::Lobby
