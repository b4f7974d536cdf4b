#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "tutorial/presentation/scene/TutorialAnimationController.h"
#include "tutorial/presentation/scene/TutorialHandAnimationController.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

// The tutorial's full-screen animations and its hand, on a canvas over the tutorial screen
// (reference resolution 1920 x 1080, the origin at the centre):
//
//   TutorialAnimationController (Canvas, TutorialAnimationController)
//     LetsMakesSomeShotAnimation (AnimViewController)   TxtBanner
//     NowYourTurnAnimation (AnimViewController)         TxtBanner
//     CleanShotAnimation (AnimViewController)           TxtBanner
//     HandAnimation (TutorialHandAnimationController)   HandContainer/ImgHand (animator)
namespace Tessaly::Swishvale::Tutorial {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::AnimationPlayer;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using UI::Views::AnimViewController;

// Over the tutorial screen's bubble and bars (10) on the same layer.
constexpr int SORTING_ORDER = 20;

// The banners' middle, below the speech bubble (its lower edge is at 165), and the least
// size a long banner shrinks to across the screen.
constexpr float BANNER_Y = 0.0f;
constexpr float BANNER_MIN_FONT_SIZE = 60.0f;

// Clip lengths, seconds.
constexpr float LETS_MAKE_SOME_SHOTS_LENGTH = 2.0f;
constexpr float NOW_YOUR_TURN_LENGTH = 1.5f;
constexpr float CLEAN_SHOT_LENGTH = 1.2f;
constexpr float HAND_PRESS_LENGTH = 0.3f;
constexpr float HAND_RELEASE_LENGTH = 0.3f;
constexpr float HAND_LOOP_LENGTH = 1.6f;

// Where the hand rests, over the first spawn point's side of the court.
constexpr Vec2 HAND_REST{300.0f, -250.0f};
// The loop's pull: down and back from the rest, then let go.
constexpr Vec2 HAND_PULLED{140.0f, -420.0f};
constexpr float HAND_RADIUS = 55.0f;

// A banner that pops in, holds and shrinks away, with the start and end events the
// animation view reports.
AnimViewController* Banner(SceneObject& root, const char* name, const char* text, float length,
                           Platform::Color color) {
    SceneObject& object = Screen::Fill(root, name);
    Screen::Bordered(object, {.name = "TxtBanner",
                              .position = {0.0f, BANNER_Y},
                              .size = {1600.0f, 200.0f},
                              .text = text,
                              .fontSize = 130.0f,
                              .color = color})
        ->SetAutoSize(BANNER_MIN_FONT_SIZE);
    auto clip = std::make_shared<AnimationClip>(name, length);
    clip->AddEvent(0.0f, AnimViewController::START_EVENT).AddEvent(length, AnimViewController::END_EVENT);
    clip->AddFloatCurve("TxtBanner",
                        AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                        {0.2f, 1.15f, 0.0f, 0.0f},
                                        {0.35f, 1.0f, 0.0f, 0.0f},
                                        {length - 0.2f, 1.0f, 0.0f, 0.0f},
                                        {length, 0.0f, 0.0f, 0.0f}}),
                        AnimationClip::UniformScale());
    auto* animator = object.AddBehaviour<AnimationPlayer>();
    animator->AddState(name, clip);
    auto* view = object.AddBehaviour<AnimViewController>();
    view->SetAnimator(animator);
    object.SetActive(false);
    return view;
}

// The anchored position of the animated rect, one axis at a time.
AnimationClip::FloatWriter AnchoredX() {
    return [](SceneObject& target, float x) {
        if (auto* rect = target.Get<Platform::RectTransform>())
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    };
}
AnimationClip::FloatWriter AnchoredY() {
    return [](SceneObject& target, float y) {
        if (auto* rect = target.Get<Platform::RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    };
}

// A hand clip moving from `from` to `to`, once or looping back.
std::shared_ptr<AnimationClip> HandClip(std::string_view name, float length, Vec2 from, Vec2 to, bool loop) {
    auto clip = std::make_shared<AnimationClip>(std::string(name), length, loop);
    const float half = loop ? length * 0.6f : length;
    AnimationCurve x({{0.0f, from.x, 0.0f, 0.0f}, {half, to.x, 0.0f, 0.0f}});
    AnimationCurve y({{0.0f, from.y, 0.0f, 0.0f}, {half, to.y, 0.0f, 0.0f}});
    if (loop) {
        x = AnimationCurve(
            {{0.0f, from.x, 0.0f, 0.0f}, {half, to.x, 0.0f, 0.0f}, {length, from.x, 0.0f, 0.0f}});
        y = AnimationCurve(
            {{0.0f, from.y, 0.0f, 0.0f}, {half, to.y, 0.0f, 0.0f}, {length, from.y, 0.0f, 0.0f}});
    }
    clip->AddFloatCurve("ImgHand", std::move(x), AnchoredX());
    clip->AddFloatCurve("ImgHand", std::move(y), AnchoredY());
    return clip;
}

TutorialHandAnimationController* BuildHand(SceneObject& root) {
    SceneObject& object = Screen::Fill(root, "HandAnimation");
    Platform::RectTransform* container =
        Screen::Rect(object, {.name = "HandContainer", .size = {1920.0f, 1080.0f}});
    Screen::Disc(container->Object(), {.name = "ImgHand",
                                       .position = HAND_REST,
                                       .radius = HAND_RADIUS,
                                       .color = Platform::Color::FromBytes(255, 224, 196)});
    auto* animator = container->Object().AddBehaviour<AnimationPlayer>();
    using Hand = TutorialHandAnimationController;
    animator->AddState(std::string(Hand::PRESS_STATE),
                       HandClip(Hand::PRESS_STATE, HAND_PRESS_LENGTH, HAND_REST, HAND_REST, false));
    animator->AddState(std::string(Hand::IDLE_STATE),
                       HandClip(Hand::IDLE_STATE, HAND_PRESS_LENGTH, HAND_PULLED, HAND_PULLED, false));
    animator->AddState(std::string(Hand::RELEASE_STATE),
                       HandClip(Hand::RELEASE_STATE, HAND_RELEASE_LENGTH, HAND_PULLED, HAND_REST, false));
    animator->AddState(std::string(Hand::LOOP_STATE),
                       HandClip(Hand::LOOP_STATE, HAND_LOOP_LENGTH, HAND_REST, HAND_PULLED, true));
    animator->SetDefaultState(Hand::LOOP_STATE);
    auto* view = container->Object().AddBehaviour<AnimViewController>();
    view->SetAnimator(animator);
    container->Object().SetActive(false);
    auto* controller = object.AddBehaviour<TutorialHandAnimationController>();
    controller->SetSceneReferences(container, animator, view);
    return controller;
}

void BuildTutorialAnimationController(SceneObject& root) {
    Screen::Canvas(root, "Tutorial", SORTING_ORDER);
    TutorialAnimationController::SceneReferences references;
    references.LetsMakesSomeShot = Banner(root, "LetsMakesSomeShotAnimation", "LET'S MAKE SOME SHOTS!",
                                          LETS_MAKE_SOME_SHOTS_LENGTH, Palette::ORANGE);
    references.NowYourTurn =
        Banner(root, "NowYourTurnAnimation", "NOW YOUR TURN!", NOW_YOUR_TURN_LENGTH, Palette::CREAM);
    references.CleanShot =
        Banner(root, "CleanShotAnimation", "CLEAN SHOT!", CLEAN_SHOT_LENGTH, Palette::GREEN);
    references.Hand = BuildHand(root);
    root.AddBehaviour<TutorialAnimationController>()->SetSceneReferences(references);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate TutorialAnimationController::TEMPLATE{"TutorialAnimationController",
                                                                        &BuildTutorialAnimationController};

}  // namespace Tessaly::Swishvale::Tutorial
