/*
 * Builds the object tree of one court card in code and wires it to its view. Each widget's pointer
 * is stored in a SceneReferences as it is made, and the finished set is handed to the view at the
 * very end. The tree has two layers: a body whose pictures can be greyed together, and, directly
 * on the root, the buttons and overlays that keep their colours. Object names matter as well as
 * pointers, because the opening clip finds the lock by name. Texts and colours here are starting
 * values, many of them replaced when the view is shown.
 */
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

// Shared by the root, the background, the lock shade and the overlays, so they keep covering the
// whole card if it is resized. Positions inside are separate numbers and don't follow.
constexpr Vec2 CARD{440.0f, 720.0f};
// Used for the clip's length, its last scale key, the moment the lock goes and the end event, so
// all four move together. It must stay above 0.3, the time of the middle scale key.
constexpr float OPENING_LENGTH = 0.8f;
constexpr Platform::Color COIN = Platform::Color::FromBytes(250, 204, 60);
constexpr Platform::Color DISABLED = Platform::Color::FromBytes(92, 98, 118);

// A card-sized overlay of `color`, hidden unless `shown`, that takes the taps on the card.
SceneObject& Overlay(SceneObject& root, const char* name, Platform::Color color, const char* text,
                     bool shown) {
    Platform::Image* overlay = Screen::Box(root, {.name = name, .size = CARD, .color = color});
    // What makes an overlay block the card: while it is shown, taps land on it and not on Play or
    // the advert button beneath.
    overlay->SetRaycastTarget(true);
    Screen::TextIn(overlay->Object(),
                   {.name = "Txt", .size = {400.0f, 80.0f}, .text = text, .fontSize = 52.0f});
    overlay->Object().SetActive(shown);
    return overlay->Object();
}

// A button with a normal look and a disabled look over it.
UI::Controls::KButton* LookedButton(SceneObject& parent, const char* name, Vec2 position, Vec2 size,
                                    Platform::Color color, const char* label, Platform::Color labelColor) {
    UI::Controls::KButton* button = Screen::Button(parent, {.name = name,
                                                            .position = position,
                                                            .size = size,
                                                            .color = color,
                                                            .text = label,
                                                            .textColor = labelColor});
    // An empty holder for the normal face; the colour and label of that face belong to the button
    // itself.
    SceneObject& normal = Screen::Fill(button->Object(), "Normal");
    Platform::Image* disable =
        Screen::Box(button->Object(), {.name = "Disable", .size = size, .color = DISABLED});
    // The disabled face covers the button with its own box, so the label has to be repeated on it,
    // in a duller colour.
    Screen::TextIn(disable->Object(),
                   {.name = "Label", .size = size, .text = label, .fontSize = 44.0f, .color = Palette::MIST});
    // Starts in the normal look; the view's InitButtons picks the real one on show.
    disable->Object().SetActive(false);
    // Hands both faces to the button, which the view then switches through SetDisable without
    // knowing how they are built.
    button->SetContainers(&normal, &disable->Object());
    button->SetHasDisable(true);
    return button;
}

Platform::ClipPtr OpeningClip() {
    // The clip carries the same name as the state it is added under, the one ScrollSnapCompleted
    // plays.
    auto clip =
        std::make_shared<Platform::AnimationClip>(NormalModeMenuCourtView::UNLOCK_ANIMATION, OPENING_LENGTH);
    // The lock grows from 1.0 to 1.15 at 0.3, shrinks back to 1.0 at 0.8 and is switched off
    // there. Ending at 1.0 leaves it at normal size should it be shown again. The end event falls
    // at the same 0.8 and leads to OnAnimationFinished, which hides the lock as well, so it
    // doesn't matter which of the two comes first.
    clip->AddFloatCurve("LockedContainer",
                        Platform::AnimationCurve({{0.0f, 1.0f}, {0.3f, 1.15f}, {OPENING_LENGTH, 1.0f}}),
                        Platform::AnimationClip::UniformScale())
        .AddActiveKeys("LockedContainer", {{OPENING_LENGTH, false}})
        .AddEvent(0.0f, UI::Views::AnimViewController::START_EVENT)
        .AddEvent(OPENING_LENGTH, UI::Views::AnimViewController::END_EVENT);
    return clip;
}

// Called through TEMPLATE with the root object of a new card. The references gathered here are
// plain pointers into that tree and own nothing, so they are good only as long as the card's
// objects live.
void BuildNormalModeCourtView(SceneObject& root) {
    Platform::RectTransform& card = Platform::RectTransform::Of(root);
    card.SetSizeDelta(CARD);
    card.SetPivot({0.0f, 0.5f});
    NormalModeMenuCourtView::SceneReferences r;

    // Whatever should turn grey on a locked or coming-soon card has to go under this object. The
    // first tint is applied near the end of the build, after the last picture is in, because
    // tinting reaches only images that already exist.
    SceneObject& body = Screen::Fill(root, "LockedStateManipulationContainer");
    r.LockedStateManipulationContainer = &body;
    r.ImgBackground = Screen::Box(body, {.name = "ImgBackground", .size = CARD, .color = Palette::PANEL});
    r.ImgCourtMask = Screen::Box(body, {.name = "ImgCourtMask",
                                        .position = {0.0f, 170.0f},
                                        .size = {400.0f, 300.0f},
                                        .color = Palette::NIGHT_LIGHT});
    // Centred on the same point as ImgCourtMask and 20 units smaller both ways, so it lies 10
    // units inside it on every side.
    r.ImageCourtMaskNoGlow = Screen::Box(body, {.name = "ImageCourtMaskNoGlow",
                                                .position = {0.0f, 170.0f},
                                                .size = {380.0f, 280.0f},
                                                .color = Palette::ORANGE_DARK});
    // Has no colour of its own here; the picture comes from InitImages.
    r.ImgCup = Screen::Box(body, {.name = "ImgCup", .position = {0.0f, 190.0f}, .size = {150.0f, 150.0f}});
    r.TxtCourtId = Screen::Bordered(body, {.name = "TxtCourtId",
                                           .position = {0.0f, 300.0f},
                                           .size = {400.0f, 70.0f},
                                           .text = "Court",
                                           .fontSize = 56.0f});

    // The row runs from -200 to 200. Its first label starts at -140 - 60 = -200 and its last value
    // ends at 160 + 40 = 200, so a wider text needs the others moved.
    SceneObject& xp =
        Screen::Rect(body, {.name = "GoXp", .position = {0.0f, -10.0f}, .size = {400.0f, 60.0f}})->Object();
    Screen::TextIn(xp, {.name = "LblXpWin",
                        .position = {-140.0f, 0.0f},
                        .size = {120.0f, 60.0f},
                        .text = "WIN XP",
                        .fontSize = 30.0f,
                        .color = Palette::HINT});
    r.TxtXpWinValue = Screen::TextIn(xp, {.name = "TxtXpWinValue",
                                          .position = {-50.0f, 0.0f},
                                          .size = {80.0f, 60.0f},
                                          .text = "0",
                                          .fontSize = 36.0f});
    Screen::TextIn(xp, {.name = "LblXpLose",
                        .position = {60.0f, 0.0f},
                        .size = {120.0f, 60.0f},
                        .text = "LOSE XP",
                        .fontSize = 30.0f,
                        .color = Palette::HINT});
    r.TxtXpLoseValue = Screen::TextIn(xp, {.name = "TxtXpLoseValue",
                                           .position = {160.0f, 0.0f},
                                           .size = {80.0f, 60.0f},
                                           .text = "0",
                                           .fontSize = 36.0f});

    // Holds the crown reward as well as the coins, and is the row InitContainers shows for a crown
    // leaderboard court.
    SceneObject& coins =
        Screen::Rect(body,
                     {.name = "GoCoinRewardContainer", .position = {0.0f, -80.0f}, .size = {400.0f, 70.0f}})
            ->Object();
    r.GoCoinRewardContainer = &coins;
    Screen::Disc(coins, {.name = "ImgCoin", .position = {-150.0f, 0.0f}, .radius = 24.0f, .color = COIN});
    r.TxtCoinRewardValue = Screen::Bordered(coins, {.name = "TxtCoinRewardValue",
                                                    .position = {-70.0f, 0.0f},
                                                    .size = {120.0f, 60.0f},
                                                    .text = "0",
                                                    .fontSize = 44.0f});
    Screen::TextIn(coins, {.name = "LblCrown",
                           .position = {60.0f, 0.0f},
                           .size = {100.0f, 60.0f},
                           .text = "CROWN",
                           .fontSize = 28.0f,
                           .color = Palette::HINT});
    r.TxtCrownRewardValue = Screen::Bordered(coins, {.name = "TxtCrownRewardValue",
                                                     .position = {150.0f, 0.0f},
                                                     .size = {80.0f, 60.0f},
                                                     .text = "0",
                                                     .fontSize = 44.0f});
    // Same position and size as the coin row, so showing both would print one over the other.
    SceneObject& rings =
        Screen::Rect(body,
                     {.name = "GoRingRewardContainer", .position = {0.0f, -80.0f}, .size = {400.0f, 70.0f}})
            ->Object();
    r.GoRingRewardContainer = &rings;
    Screen::TextIn(rings, {.name = "LblRing",
                           .size = {400.0f, 60.0f},
                           .text = "RING REWARD",
                           .fontSize = 36.0f,
                           .color = Palette::HINT});
    // Hidden from the start, which leaves the coin row as the default for a court whose
    // leaderboard is neither crown nor ring.
    rings.SetActive(false);

    // Kept apart from the reward rows, so the fee stays visible whichever of them is shown.
    SceneObject& fee =
        Screen::Rect(body, {.name = "GoEntranceCost", .position = {0.0f, -160.0f}, .size = {400.0f, 70.0f}})
            ->Object();
    Screen::TextIn(fee, {.name = "LblEntry",
                         .position = {-120.0f, 0.0f},
                         .size = {140.0f, 60.0f},
                         .text = "ENTRY",
                         .fontSize = 32.0f,
                         .color = Palette::HINT});
    Screen::Disc(fee, {.name = "ImgCoin", .position = {-20.0f, 0.0f}, .radius = 24.0f, .color = COIN});
    // InitButtons recolours this text according to whether the fee can be paid, so a colour set
    // here wouldn't last.
    r.TxtEntranceCost = Screen::Bordered(fee, {.name = "TxtEntranceCost",
                                               .position = {80.0f, 0.0f},
                                               .size = {160.0f, 64.0f},
                                               .text = "0",
                                               .fontSize = 52.0f});

    // On the root, not in the body, so Play keeps its colours on a greyed card.
    r.BtnPlay = LookedButton(root, "BtnPlay", {0.0f, -250.0f}, {300.0f, 100.0f}, Palette::GREEN, "PLAY",
                             Palette::CREAM);
    // Fits tightly under Play: Play ends at -250 - 50 = -300, this button runs from -305 to -355,
    // and the card's edge is at -360. A taller button would overlap one or leave the other.
    r.BtnWatchAd = LookedButton(root, "BtnWatchAd", {0.0f, -330.0f}, {260.0f, 50.0f}, Palette::ORANGE,
                                "WATCH AD", Palette::NIGHT);
    // The advert button comes and goes with its court: no separate shadow.
    if (SceneObject* shadow = root.FindChild("BtnWatchAdShadow")) shadow->SetActive(false);

    // The name must match the one in OpeningClip, or the animation finds no lock to move. It is
    // left active, so a new card starts out locked.
    SceneObject& locked = Screen::Rect(root, {.name = "LockedContainer", .size = CARD})->Object();
    r.LockedContainer = &locked;
    Platform::Image* shade =
        Screen::Box(locked, {.name = "ImgLockShade", .size = CARD, .color = Palette::DIM});
    // The shade covers the whole card, Play included. Letting taps through is what allows a press
    // on a locked court to reach OnBtnPlayClicked.
    shade->SetRaycastTarget(false);
    Screen::Box(
        locked,
        {.name = "ImgLock", .position = {0.0f, 40.0f}, .size = {120.0f, 140.0f}, .color = Palette::MIST});
    Screen::TextIn(
        locked,
        {.name = "LblUnlock", .position = {-40.0f, -80.0f}, .size = {200.0f, 60.0f}, .text = "LEVEL"});
    // Stands beside the "LEVEL" label and receives the required level, so a level 5 court reads
    // "LEVEL 5".
    r.TxtUnlockInfo = Screen::Bordered(locked, {.name = "TxtUnlockInfo",
                                                .position = {80.0f, -80.0f},
                                                .size = {100.0f, 64.0f},
                                                .text = "0",
                                                .fontSize = 52.0f,
                                                .color = Palette::ORANGE});

    // Unlike the lock shade, this overlay takes taps, so a coming-soon court can't be played by
    // pressing through it.
    r.ComingSoonContainer = &Overlay(root, "ComingSoonContainer", Palette::DIM, "COMING SOON", false);
    r.NotEnoughCoinsContainer =
        &Overlay(root, "NotEnoughCoinsContainer", Palette::ALERT, "NOT ENOUGH COINS", false);
    // While it is up it also keeps Play and the advert button from being pressed a second time.
    r.WaitingResponseContainer =
        &Overlay(root, "WaitingResponseContainer", Palette::DIM, "PLEASE WAIT...", false);

    // The template's look is the locked one, greyed.
    NormalModeMenuCourtView::TintImages(body, NormalModeMenuCourtView::GREYED_COLOR);

    // Sits on the root because the clip names "LockedContainer", a direct child of it.
    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    // A clip of zero length with no curves: a resting state that leaves the lock as the build or
    // the view set it.
    animator->AddState(NormalModeMenuCourtView::IDLE_STATE,
                       std::make_shared<Platform::AnimationClip>(NormalModeMenuCourtView::IDLE_STATE, 0.0f));
    animator->AddState(NormalModeMenuCourtView::UNLOCK_ANIMATION, OpeningClip());
    auto* anim = root.AddBehaviour<UI::Views::AnimViewController>();
    // Ties the controller to this player, so that the clip's start and end events can become the
    // AnimationFinishedEvent the view listens to.
    anim->SetAnimator(animator);
    r.UnlockAnimator = animator;
    r.UnlockAnimController = anim;
    // Comes last because the view copies the references: a pointer filled in after this line would
    // never reach it.
    root.AddBehaviour<NormalModeMenuCourtView>()->SetSceneReferences(r);
}

}  // namespace

// Defined here and not beside the view's methods because the builder is local to this file; this
// constant is how other code gets to it.
const Tessaly::Mvc::KViewTemplate NormalModeMenuCourtView::TEMPLATE{"NormalModeCourtView",
                                                                    &BuildNormalModeCourtView};

}  // namespace Tessaly::Swishvale::Lobby
