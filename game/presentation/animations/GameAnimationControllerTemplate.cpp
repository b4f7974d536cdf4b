#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/presentation/animations/ExtraTimeAnimView.h"
#include "game/presentation/animations/GameAnimationController.h"
#include "game/presentation/animations/PointIndicatorAnimationController.h"
#include "game/presentation/animations/YouLoseAnimView.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/WorldText.h"
#include "ui/views/AnimViewController.h"
#include "ui/views/HandAnimationController.h"

// The match's full-screen and court animations, in the court's world space (camera
// orthographic size 5.4: x about -9.6 .. 9.6, y -5.4 .. 5.4), drawn over the court and its
// balls. Every banner is an object that plays its clip when shown and reports the clip's end.
//
//   GameAnimationController (GameAnimationController)
//     CountdownAnimation (AnimViewController)      Txt3, Txt2, Txt1, TxtGo
//     YouWinAnimation (AnimViewController)         ImgRibbon, TxtYouWin
//     YouLoseAnimation (YouLoseAnimView)           ImgRibbon, TxtYouLose, ImgBird
//     BuzzerBeaterGraffitiAnimation (AnimViewController)   ImgGraffiti, TxtGraffiti
//     ExtraTimeAnimation (ExtraTimeAnimView)       ImgExtraTime, ExtraTimeDisappearPoint
//     PointIndicator (PointIndicatorAnimationController)   AnimationContainer/TxtPointIndicator
//     HandAnimation (HandAnimationController)      HandAnimationContainer/ImgHand
namespace Tessaly::Swishvale::Game {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::AnimationPlayer;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Court = GameplayViewTemplate;
using UI::Views::AnimViewController;

// Over the court (0..5), its balls (8) and the extra-time banner in front (10).
constexpr int ORDER_BANNER_BACK = 20;
constexpr int ORDER_BANNER_TEXT = 21;
constexpr int ORDER_POINTS = 22;
constexpr int ORDER_HAND = 23;

// Clip lengths, seconds. The countdown's five seconds are the clock's; the view shows the
// numbers on its whole seconds and "GO!" as the period is about to start.
constexpr float COUNTDOWN_LENGTH = 4.0f;
constexpr float YOU_WIN_LENGTH = 2.5f;
constexpr float YOU_LOSE_LENGTH = 2.5f;
constexpr float YOU_LOSE_BIRD_BLINK_TIME = 1.0f;
constexpr float GRAFFITI_LENGTH = 1.5f;
constexpr float POINT_INDICATOR_LENGTH = 1.0f;
constexpr float HAND_LENGTH = 1.2f;

constexpr Color GOLD = Color::FromBytes(255, 208, 64);
constexpr Color CREAM = Color::FromBytes(255, 244, 224);
constexpr Color RIBBON_WIN = Color::FromBytes(36, 120, 210, 230);
constexpr Color RIBBON_LOSE = Color::FromBytes(120, 36, 48, 230);
constexpr Color GRAFFITI = Color::FromBytes(236, 64, 170);
constexpr Color EXTRA_TIME = Color::FromBytes(250, 120, 30);
constexpr Color HAND = Color::FromBytes(255, 224, 196);

// The banner art is drawn for a scale of about 100: at its settled 120 it is 6 x 1.8 units.
constexpr Vec2 EXTRA_TIME_SIZE{0.05f, 0.015f};
constexpr float EXTRA_TIME_Y = 0.5f;
// The scoreboard's clock, which the banner shrinks into.
constexpr float EXTRA_TIME_DISAPPEAR_Y = 4.6f;

// A clip that frames itself with the start and end events the animation view listens to.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->AddEvent(0.0f, AnimViewController::START_EVENT).AddEvent(length, AnimViewController::END_EVENT);
    return clip;
}

// A pop in: from nothing past full size and back, then held.
AnimationCurve PopIn(float peakTime, float settleTime) {
    return AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {peakTime, 1.2f, 0.0f, 0.0f}, {settleTime, 1.0f, 0.0f, 0.0f}});
}

// An object that plays `clip` each time it is shown; hidden until then.
template <typename TView = AnimViewController>
TView* AnimationView(SceneObject& object, std::shared_ptr<AnimationClip> clip) {
    auto* animator = object.AddBehaviour<AnimationPlayer>();
    const std::string state = clip->Name();
    animator->AddState(state, std::move(clip));
    auto* view = object.AddBehaviour<TView>();
    if constexpr (std::is_same_v<TView, AnimViewController>)
        view->SetAnimator(animator);
    else
        view->SetSceneReferences(animator);
    object.SetActive(false);
    return view;
}

AnimViewController* BuildCountdown(SceneObject& root) {
    SceneObject& object = Court::AddChild(root, "CountdownAnimation", {0.0f, 1.0f});
    auto clip = Clip("CountdownAnimation", COUNTDOWN_LENGTH);
    const char* names[] = {"Txt3", "Txt2", "Txt1", "TxtGo"};
    const char* texts[] = {"3", "2", "1", "GO!"};
    for (int i = 0; i < 4; ++i) {
        // Only the first number shows before the clip's first frame.
        Court::AddText(Court::AddChild(object, names[i]), texts[i], 2.6f, i == 3 ? GOLD : CREAM,
                       ORDER_BANNER_TEXT)
            ->Object()
            .SetActive(i == 0);
        const float shown = static_cast<float>(i);
        std::vector<Platform::ActiveKey> keys;
        if (shown > 0.0f) keys.push_back({0.0f, false});
        keys.push_back({shown, true});
        keys.push_back({shown + 1.0f, false});
        clip->AddActiveKeys(names[i], std::move(keys));
        clip->AddFloatCurve(names[i],
                            AnimationCurve({{shown, 1.6f, 0.0f, 0.0f}, {shown + 0.25f, 1.0f, 0.0f, 0.0f}}),
                            AnimationClip::UniformScale());
    }
    return AnimationView(object, clip);
}

AnimViewController* BuildYouWin(SceneObject& root) {
    SceneObject& object = Court::AddChild(root, "YouWinAnimation", {0.0f, 0.8f});
    Court::AddSprite(Court::AddChild(object, "ImgRibbon"), "Image_Game_YouWin_Ribbon", {12.0f, 2.4f},
                     RIBBON_WIN, ORDER_BANNER_BACK);
    Court::AddText(Court::AddChild(object, "TxtYouWin"), "YOU WIN!", 1.8f, GOLD, ORDER_BANNER_TEXT);
    auto clip = Clip("YouWinAnimation", YOU_WIN_LENGTH);
    clip->AddFloatCurve("", PopIn(0.25f, 0.4f), AnimationClip::UniformScale());
    return AnimationView(object, clip);
}

AnimViewController* BuildYouLose(SceneObject& root) {
    SceneObject& object = Court::AddChild(root, "YouLoseAnimation", {0.0f, 0.8f});
    Court::AddSprite(Court::AddChild(object, "ImgRibbon"), "Image_Game_YouLose_Ribbon", {12.0f, 2.4f},
                     RIBBON_LOSE, ORDER_BANNER_BACK);
    Court::AddText(Court::AddChild(object, "TxtYouLose"), "YOU LOSE", 1.8f, CREAM, ORDER_BANNER_TEXT);
    // The bird on the ribbon's end blinks a moment after the banner lands.
    SceneObject& bird = Court::AddChild(object, "ImgBird", {5.2f, 1.3f});
    Court::AddSprite(bird, "Image_Game_YouLose_Bird", {0.8f, 0.8f}, CREAM, ORDER_BANNER_TEXT,
                     Platform::SpriteShape::Circle);
    auto clip = Clip("YouLoseAnimation", YOU_LOSE_LENGTH);
    clip->AddFloatCurve("", PopIn(0.25f, 0.4f), AnimationClip::UniformScale());
    clip->AddActiveKeys(
        "ImgBird",
        {{0.0f, true}, {YOU_LOSE_BIRD_BLINK_TIME, false}, {YOU_LOSE_BIRD_BLINK_TIME + 0.15f, true}});
    clip->AddEvent(YOU_LOSE_BIRD_BLINK_TIME, YouLoseAnimView::PLAY_YOU_LOSE_SFX_EVENT);
    return AnimationView<YouLoseAnimView>(object, clip);
}

AnimViewController* BuildGraffiti(SceneObject& root) {
    SceneObject& object = Court::AddChild(root, "BuzzerBeaterGraffitiAnimation", {0.0f, 1.2f});
    object.GetTransform().SetLocalRotation(8.0f);
    Court::AddSprite(Court::AddChild(object, "ImgGraffiti"), "Image_Game_BuzzerBeater_Graffiti",
                     {10.0f, 3.0f}, GRAFFITI, ORDER_BANNER_BACK);
    Court::AddText(Court::AddChild(object, "TxtGraffiti"), "BUZZER BEATER!", 1.4f, CREAM, ORDER_BANNER_TEXT);
    auto clip = Clip("BuzzerBeaterGraffitiAnimation", GRAFFITI_LENGTH);
    clip->AddFloatCurve("", PopIn(0.15f, 0.3f), AnimationClip::UniformScale());
    return AnimationView(object, clip);
}

ExtraTimeAnimView* BuildExtraTime(SceneObject& root) {
    SceneObject& object = Court::AddChild(root, "ExtraTimeAnimation");
    SceneObject& banner = Court::AddChild(object, "ImgExtraTime", {0.0f, EXTRA_TIME_Y});
    Platform::SpriteRenderer* image = Court::AddSprite(banner, "Image_Game_ExtraTime", EXTRA_TIME_SIZE,
                                                       EXTRA_TIME, ExtraTimeAnimView::FRONT_SORTING_ORDER);
    image->SetLabel("EXTRA TIME");
    banner.SetActive(false);
    SceneObject& point = Court::AddChild(object, "ExtraTimeDisappearPoint", {0.0f, EXTRA_TIME_DISAPPEAR_Y});
    auto* view = object.AddBehaviour<ExtraTimeAnimView>();
    view->SetSceneReferences(image, &point.GetTransform());
    return view;
}

PointIndicatorAnimationController* BuildPointIndicator(SceneObject& root) {
    SceneObject& object = Court::AddChild(root, "PointIndicator", {0.0f, 1.8f});
    SceneObject& container = Court::AddChild(object, "AnimationContainer");
    Platform::WorldText* text =
        Court::AddText(Court::AddChild(container, "TxtPointIndicator"), "1 Pt", 0.9f, GOLD, ORDER_POINTS);
    // Rises and fades, then is gone until the next basket.
    auto clip = std::make_shared<AnimationClip>(PointIndicatorAnimationController::POINT_INDICATOR_ANIMATION,
                                                POINT_INDICATOR_LENGTH);
    clip->AddActiveKeys("TxtPointIndicator", {{0.0f, true}, {POINT_INDICATOR_LENGTH, false}});
    clip->AddFloatCurve("TxtPointIndicator", AnimationCurve::Linear(0.0f, 0.0f, POINT_INDICATOR_LENGTH, 0.8f),
                        AnimationClip::LocalPositionY());
    clip->AddFloatCurve(
        "TxtPointIndicator",
        AnimationCurve(
            {{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.0f, 0.0f}, {POINT_INDICATOR_LENGTH, 0.0f, 0.0f, 0.0f}}),
        [](SceneObject& target, float alpha) {
            if (auto* label = target.Get<Platform::WorldText>()) label->SetAlpha(alpha);
        });
    auto* animator = container.AddBehaviour<AnimationPlayer>();
    animator->AddState(clip->Name(), clip);
    container.SetActive(false);
    auto* controller = object.AddBehaviour<PointIndicatorAnimationController>();
    controller->SetSceneReferences(text, &container, animator);
    return controller;
}

void BuildGameAnimationController(SceneObject& root) {
    GameAnimationController::SceneReferences references;
    references.Countdown = BuildCountdown(root);
    references.YouWin = BuildYouWin(root);
    references.YouLose = BuildYouLose(root);
    references.BuzzerBeaterGraffiti = BuildGraffiti(root);
    references.ExtraTime = BuildExtraTime(root);
    references.PointIndicator = BuildPointIndicator(root);
    references.Hand = GameAnimationController::BuildHand(root);
    auto* controller = root.AddBehaviour<GameAnimationController>();
    controller->SetSceneReferences(references);
}

}  // namespace

UI::Views::HandAnimationController* GameAnimationController::BuildHand(SceneObject& root) {
    SceneObject& object = Court::AddChild(root, "HandAnimation");
    // The container stays at the centre, so mirroring it for a player on the right puts the
    // hand over the right half's balls.
    SceneObject& container = Court::AddChild(object, "HandAnimationContainer");
    SceneObject& hand = Court::AddChild(container, "ImgHand", {-5.0f, -2.4f});
    Court::AddSprite(hand, "Image_Game_Hand", {0.6f, 0.8f}, HAND, ORDER_HAND, Platform::SpriteShape::Circle);
    // The shot gesture: press, pull back and down, let go; once a second and a bit.
    auto clip = Clip("HandShotAnimation", HAND_LENGTH, true);
    clip->AddFloatCurve(
        "ImgHand",
        AnimationCurve(
            {{0.0f, -5.0f, 0.0f, 0.0f}, {0.8f, -6.2f, 0.0f, 0.0f}, {HAND_LENGTH, -5.0f, 0.0f, 0.0f}}),
        AnimationClip::LocalPositionX());
    clip->AddFloatCurve(
        "ImgHand",
        AnimationCurve(
            {{0.0f, -2.4f, 0.0f, 0.0f}, {0.8f, -3.2f, 0.0f, 0.0f}, {HAND_LENGTH, -2.4f, 0.0f, 0.0f}}),
        AnimationClip::LocalPositionY());
    auto* animator = container.AddBehaviour<AnimationPlayer>();
    animator->AddState(clip->Name(), clip);
    auto* view = container.AddBehaviour<AnimViewController>();
    view->SetAnimator(animator);
    container.SetActive(false);
    auto* controller = object.AddBehaviour<UI::Views::HandAnimationController>();
    controller->SetSceneReferences(view, &container);
    return controller;
}

const Tessaly::Mvc::KViewTemplate GameAnimationController::TEMPLATE{"GameAnimationController",
                                                                    &BuildGameAnimationController};

}  // namespace Tessaly::Swishvale::Game
