/*
 * Turns score changes into the floating point label: a change that belongs to the player activates
 * the container, writes the text and restarts the clip. Nothing arrives until AddEvents has found
 * the score module and subscribed. The scene references are weak and checked one by one, so a lost
 * one skips its own step and leaves the others working.
 */
#include "game/presentation/animations/PointIndicatorAnimationController.h"

#include <fmt/format.h>

#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/WorldText.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "PointIndicatorAnimationController";

}  // namespace

void PointIndicatorAnimationController::SetSceneReferences(
    Platform::WorldText* txtPointIndicator, Platform::SceneObject* animationContainer,
    Platform::AnimationPlayer* pointIndicatorAnimController) {
    _txtPointIndicator = txtPointIndicator;
    _animationContainer = animationContainer;
    _pointIndicatorAnimController = pointIndicatorAnimController;
}

void PointIndicatorAnimationController::AddEvents() {
    // Clearing first keeps a repeated call from subscribing the handler twice.
    RemoveEvents();
    GameScoreModule* score = App::Need<GameModuleSlot::Score>(OWNER, "AddEvents");
    if (score == nullptr) return;
    _subscriptions.Add(score->OnScoreChangedEvent, this, &PointIndicatorAnimationController::OnScoreChanged);
}

void PointIndicatorAnimationController::RemoveEvents() {
    _subscriptions.Clear();
}

void PointIndicatorAnimationController::OnScoreChanged(Core::KEventSender, const ScoreChangedEventArgs& e) {
    AnimationTextSetter(e.Point, e.UserType);
}

std::string PointIndicatorAnimationController::PointText(int points) {
    // Everything below 2 takes the singular, zero and negative values included: 0 gives "0 Pt", 1
    // gives "1 Pt", 2 gives "2 Pts".
    return fmt::format("{0} {1}", points, points < 2 ? "Pt" : "Pts");
}

void PointIndicatorAnimationController::AnimationTextSetter(int points, Common::UserType user) {
    if (user != Common::UserType::Player) return;
    if (Platform::SceneObject* container = _animationContainer.Get()) container->SetActive(true);
    if (Platform::WorldText* text = _txtPointIndicator.Get()) text->SetText(PointText(points));
    Play();
}

void PointIndicatorAnimationController::Play() {
    // A basket while the last indicator still floats starts it over.
    if (Platform::AnimationPlayer* animator = _pointIndicatorAnimController.Get()) animator->Rebind();
}

void PointIndicatorAnimationController::OnDestroy() {
    // Covers destruction without an earlier DeInit, so no subscription is left pointing at this
    // object.
    RemoveEvents();
}

}  // namespace Tessaly::Swishvale::Game
