/*
 * Builds the scene object that carries training's introduction banner and the shot hand, and
 * exposes the builder as the controller's TEMPLATE. BuildIntro makes the banner, its clip and its
 * player and returns the view; the hand comes from the match's own builder. Both pointers then
 * reach the controller together in one SceneReferences.
 */
#include <memory>

#include "game/presentation/animations/GameAnimationController.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/presentation/training/TrainingAnimationController.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

// Training's introduction and hand, in the court's world space over the court and its balls:
//
//   TrainingAnimationController (TrainingAnimationController)
//     LetsMakesSomeShotAnimation (AnimViewController)   TxtBanner
//     HandAnimation (HandAnimationController)           HandAnimationContainer/ImgHand (the match's hand)
namespace Tessaly::Swishvale::Tutorial {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::SceneObject;
using Court = Game::GameplayViewTemplate;
using Palette = UI::Controls::ScreenPalette;

constexpr float INTRO_LENGTH = 2.0f;
constexpr float BANNER_Y = 1.0f;
constexpr float BANNER_SIZE = 1.1f;
constexpr int ORDER_BANNER = 21;

UI::Views::AnimViewController* BuildIntro(SceneObject& root) {
    SceneObject& object = Court::AddChild(root, "LetsMakesSomeShotAnimation", {0.0f, BANNER_Y});
    Court::AddBorderedText(object, "TxtBanner", {}, "LET'S MAKE SOME SHOTS!", BANNER_SIZE,
                           Palette::COURT_GOLD, Palette::COURT_TEXT_BORDER, {0.05f, -0.05f}, ORDER_BANNER);
    auto clip = std::make_shared<AnimationClip>("LetsMakesSomeShotAnimation", INTRO_LENGTH);
    // The end marker sits at the clip's full length, where the scale has reached 0. Shortening the
    // clip without moving the marker would put it past the end, so both use INTRO_LENGTH.
    clip->AddEvent(0.0f, UI::Views::AnimViewController::START_EVENT)
        .AddEvent(INTRO_LENGTH, UI::Views::AnimViewController::END_EVENT);
    // The banner's scale grows from 0 to 1.15 at 0.2, settles to 1 at 0.35, holds until 2.0 - 0.2
    // = 1.8 and shrinks to 0 at 2.0. A longer INTRO_LENGTH stretches the hold alone. It has to
    // stay above 0.55, or the fourth key would no longer come after the third.
    clip->AddFloatCurve("TxtBanner",
                        AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                        {0.2f, 1.15f, 0.0f, 0.0f},
                                        {0.35f, 1.0f, 0.0f, 0.0f},
                                        {INTRO_LENGTH - 0.2f, 1.0f, 0.0f, 0.0f},
                                        {INTRO_LENGTH, 0.0f, 0.0f, 0.0f}}),
                        AnimationClip::UniformScale());
    auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(clip->Name(), clip);
    auto* view = object.AddBehaviour<UI::Views::AnimViewController>();
    view->SetAnimator(animator);
    // The introduction is left inactive so that it waits for PlayLetsMakesSomeShotsAnimation to
    // activate it.
    object.SetActive(false);
    return view;
}

void BuildTrainingAnimationController(SceneObject& root) {
    TrainingAnimationController::SceneReferences references;
    references.LetsMakesSomeShot = BuildIntro(root);
    references.Hand = Game::GameAnimationController::BuildHand(root);
    root.AddBehaviour<TrainingAnimationController>()->SetSceneReferences(references);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate TrainingAnimationController::TEMPLATE{"TrainingAnimationController",
                                                                        &BuildTrainingAnimationController};

}  // namespace Tessaly::Swishvale::Tutorial
