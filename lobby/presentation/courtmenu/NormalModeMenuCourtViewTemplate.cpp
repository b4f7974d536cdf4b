#include <memory>
#include <string>

#include "lobby/presentation/courtmenu/NormalModeMenuCourtView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

// A court card of the court menu's row, 440 x 720, pivoted on its left edge so the row's snap
// lines its left side up. The pictures, title, rewards and fee sit in the greyable part; the
// lock overlay covers them and starts shown and greyed, the look a court keeps until its
// opening animation ("CourtOpeningAnimation": the lock pops and goes) has ended.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Vec2 CARD{440.0f, 720.0f};
constexpr float OPENING_LENGTH = 0.8f;
constexpr Platform::Color COIN = Platform::Color::FromBytes(250, 204, 60);
constexpr Platform::Color DISABLED = Platform::Color::FromBytes(92, 98, 118);

// A card-sized overlay of `color`, hidden unless `shown`, that takes the taps on the card.
SceneObject& Overlay(SceneObject& root, const char* name, Platform::Color color, const char* text,
                     bool shown) {
    Platform::Image* overlay = Screen::Box(root, name, {0.0f, 0.0f}, CARD, color);
    overlay->SetRaycastTarget(true);
    Screen::TextIn(overlay->Object(), "Txt", {0.0f, 0.0f}, {400.0f, 80.0f}, text, 52.0f, Palette::CREAM);
    overlay->Object().SetActive(shown);
    return overlay->Object();
}

// A button with a normal look and a disabled look over it.
UI::Controls::KButton* LookedButton(SceneObject& parent, const char* name, Vec2 position, Vec2 size,
                                    Platform::Color color, const char* label, Platform::Color labelColor) {
    UI::Controls::KButton* button = Screen::Button(parent, name, position, size, color, label, labelColor);
    SceneObject& normal = Screen::Fill(button->Object(), "Normal");
    Platform::Image* disable = Screen::Box(button->Object(), "Disable", {0.0f, 0.0f}, size, DISABLED);
    Screen::TextIn(disable->Object(), "Label", {0.0f, 0.0f}, size, label, 44.0f, Palette::MIST);
    disable->Object().SetActive(false);
    button->SetContainers(&normal, &disable->Object());
    button->SetHasDisable(true);
    return button;
}

Platform::ClipPtr OpeningClip() {
    auto clip =
        std::make_shared<Platform::AnimationClip>(NormalModeMenuCourtView::UNLOCK_ANIMATION, OPENING_LENGTH);
    clip->AddFloatCurve("LockedContainer",
                        Platform::AnimationCurve({{0.0f, 1.0f}, {0.3f, 1.15f}, {OPENING_LENGTH, 1.0f}}),
                        Platform::AnimationClip::UniformScale())
        .AddActiveKeys("LockedContainer", {{OPENING_LENGTH, false}})
        .AddEvent(0.0f, UI::Views::AnimViewController::START_EVENT)
        .AddEvent(OPENING_LENGTH, UI::Views::AnimViewController::END_EVENT);
    return clip;
}

void BuildNormalModeCourtView(SceneObject& root) {
    Platform::RectTransform& card = Platform::RectTransform::Of(root);
    card.SetSizeDelta(CARD);
    card.SetPivot({0.0f, 0.5f});
    NormalModeMenuCourtView::SceneReferences r;

    SceneObject& body = Screen::Fill(root, "LockedStateManipulationContainer");
    r.LockedStateManipulationContainer = &body;
    r.ImgBackground = Screen::Box(body, "ImgBackground", {0.0f, 0.0f}, CARD, Palette::PANEL);
    r.ImgCourtMask =
        Screen::Box(body, "ImgCourtMask", {0.0f, 170.0f}, {400.0f, 300.0f}, Palette::NIGHT_LIGHT);
    r.ImageCourtMaskNoGlow =
        Screen::Box(body, "ImageCourtMaskNoGlow", {0.0f, 170.0f}, {380.0f, 280.0f}, Palette::ORANGE_DARK);
    r.ImgCup = Screen::Box(body, "ImgCup", {0.0f, 190.0f}, {150.0f, 150.0f}, Palette::ORANGE);
    r.TxtCourtId =
        Screen::Bordered(body, "TxtCourtId", {0.0f, 300.0f}, {400.0f, 70.0f}, "Court", 56.0f, Palette::CREAM);

    SceneObject& xp = Screen::Rect(body, "GoXp", {0.0f, -10.0f}, {400.0f, 60.0f})->Object();
    Screen::TextIn(xp, "LblXpWin", {-140.0f, 0.0f}, {120.0f, 60.0f}, "WIN XP", 30.0f, Palette::HINT);
    r.TxtXpWinValue =
        Screen::TextIn(xp, "TxtXpWinValue", {-50.0f, 0.0f}, {80.0f, 60.0f}, "0", 36.0f, Palette::CREAM);
    Screen::TextIn(xp, "LblXpLose", {60.0f, 0.0f}, {120.0f, 60.0f}, "LOSE XP", 30.0f, Palette::HINT);
    r.TxtXpLoseValue =
        Screen::TextIn(xp, "TxtXpLoseValue", {160.0f, 0.0f}, {80.0f, 60.0f}, "0", 36.0f, Palette::CREAM);

    SceneObject& coins =
        Screen::Rect(body, "GoCoinRewardContainer", {0.0f, -80.0f}, {400.0f, 70.0f})->Object();
    r.GoCoinRewardContainer = &coins;
    Screen::Disc(coins, "ImgCoin", {-150.0f, 0.0f}, 24.0f, COIN);
    r.TxtCoinRewardValue = Screen::Bordered(coins, "TxtCoinRewardValue", {-70.0f, 0.0f}, {120.0f, 60.0f}, "0",
                                            44.0f, Palette::CREAM);
    Screen::TextIn(coins, "LblCrown", {60.0f, 0.0f}, {100.0f, 60.0f}, "CROWN", 28.0f, Palette::HINT);
    r.TxtCrownRewardValue = Screen::Bordered(coins, "TxtCrownRewardValue", {150.0f, 0.0f}, {80.0f, 60.0f},
                                             "0", 44.0f, Palette::CREAM);
    SceneObject& rings =
        Screen::Rect(body, "GoRingRewardContainer", {0.0f, -80.0f}, {400.0f, 70.0f})->Object();
    r.GoRingRewardContainer = &rings;
    Screen::TextIn(rings, "LblRing", {0.0f, 0.0f}, {400.0f, 60.0f}, "RING REWARD", 36.0f, Palette::HINT);
    rings.SetActive(false);

    SceneObject& fee = Screen::Rect(body, "GoEntranceCost", {0.0f, -160.0f}, {400.0f, 70.0f})->Object();
    Screen::TextIn(fee, "LblEntry", {-120.0f, 0.0f}, {140.0f, 60.0f}, "ENTRY", 32.0f, Palette::HINT);
    Screen::Disc(fee, "ImgCoin", {-20.0f, 0.0f}, 24.0f, COIN);
    r.TxtEntranceCost =
        Screen::Bordered(fee, "TxtEntranceCost", {80.0f, 0.0f}, {160.0f, 64.0f}, "0", 52.0f, Palette::CREAM);

    r.BtnPlay = LookedButton(root, "BtnPlay", {0.0f, -250.0f}, {300.0f, 100.0f}, Palette::GREEN, "PLAY",
                             Palette::CREAM);
    r.BtnWatchAd = LookedButton(root, "BtnWatchAd", {0.0f, -330.0f}, {260.0f, 50.0f}, Palette::ORANGE,
                                "WATCH AD", Palette::NIGHT);
    // The advert button comes and goes with its court: no separate shadow.
    if (SceneObject* shadow = root.FindChild("BtnWatchAdShadow")) shadow->SetActive(false);

    SceneObject& locked = Screen::Rect(root, "LockedContainer", {0.0f, 0.0f}, CARD)->Object();
    r.LockedContainer = &locked;
    Platform::Image* shade = Screen::Box(locked, "ImgLockShade", {0.0f, 0.0f}, CARD, Palette::DIM);
    shade->SetRaycastTarget(false);
    Screen::Box(locked, "ImgLock", {0.0f, 40.0f}, {120.0f, 140.0f}, Palette::MIST);
    Screen::TextIn(locked, "LblUnlock", {-40.0f, -80.0f}, {200.0f, 60.0f}, "LEVEL", 40.0f, Palette::CREAM);
    r.TxtUnlockInfo = Screen::Bordered(locked, "TxtUnlockInfo", {80.0f, -80.0f}, {100.0f, 64.0f}, "0", 52.0f,
                                       Palette::ORANGE);

    r.ComingSoonContainer = &Overlay(root, "ComingSoonContainer", Palette::DIM, "COMING SOON", false);
    r.NotEnoughCoinsContainer =
        &Overlay(root, "NotEnoughCoinsContainer", Palette::ALERT, "NOT ENOUGH COINS", false);
    r.WaitingResponseContainer =
        &Overlay(root, "WaitingResponseContainer", Palette::DIM, "PLEASE WAIT...", false);

    // The template's look is the locked one, greyed.
    NormalModeMenuCourtView::TintImages(body, NormalModeMenuCourtView::GREYED_COLOR);

    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(NormalModeMenuCourtView::IDLE_STATE,
                       std::make_shared<Platform::AnimationClip>(NormalModeMenuCourtView::IDLE_STATE, 0.0f));
    animator->AddState(NormalModeMenuCourtView::UNLOCK_ANIMATION, OpeningClip());
    auto* anim = root.AddBehaviour<UI::Views::AnimViewController>();
    anim->SetAnimator(animator);
    r.UnlockAnimator = animator;
    r.UnlockAnimController = anim;
    root.AddBehaviour<NormalModeMenuCourtView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate NormalModeMenuCourtView::TEMPLATE{"NormalModeCourtView",
                                                                    &BuildNormalModeCourtView};

}  // namespace Tessaly::Swishvale::Lobby
