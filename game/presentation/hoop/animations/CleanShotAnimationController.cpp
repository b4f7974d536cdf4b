/*
 * Runs the bonus effect from two events of its view. OnPlay subscribes to both, fills the labels,
 * resets the circle and shows the view; the first event then sends the circle to the scoreboard,
 * and the second unsubscribes and hides the view. Stopping early does the same cleanup, and
 * destruction only drops the subscriptions.
 */
#include "game/presentation/hoop/animations/CleanShotAnimationController.h"

#include <fmt/format.h>

#include <utility>

#include "app/Config.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/presentation/GameController.h"
#include "game/presentation/hoop/animations/CleanShotAnimView.h"
#include "game/presentation/scoreboard/ScoreboardController.h"
#include "game/presentation/scoreboard/ScoreboardView.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/WorldText.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "CleanShotAnimationController";

}  // namespace

void CleanShotAnimationController::SetSceneReferences(std::vector<Platform::WorldText*> txtExtraScore,
                                                      Platform::Transform* transformAmountContainerCircle,
                                                      CleanShotAnimView* cleanShotAnimController) {
    _txtExtraScore.assign(txtExtraScore.begin(), txtExtraScore.end());
    _transformAmountContainerCircle = transformAmountContainerCircle;
    _cleanShotAnimController = cleanShotAnimController;
}

std::string CleanShotAnimationController::ExtraScoreText() {
    // The bonus the next clean basket of the player earns (a CleanShot card raises it).
    const int bonus =
        GameConfig::ValueOf(GameConfig::EXTRA_SCORE_INCREASE_FOR_USERS_CLEAN_SHOT_DICTIONARY,
                            Common::UserType::Player, App::Config::EXTRA_SCORE_INCREASE_FOR_CLEAN_SHOT);
    // A bonus of 2 gives "+2". The value is looked up on every call, so each play shows the bonus
    // in force at that moment.
    return fmt::format(EXTRA_SCORE_FORMAT, bonus);
}

void CleanShotAnimationController::OnPlay() {
    if (CleanShotAnimView* view = _cleanShotAnimController.Get()) {
        // Without this a replay would subscribe a second time, and each handler would run twice
        // for one clip event.
        RemoveEvents();  // a clean basket while the last one still shows
        _subscriptions.Add(view->OnAmountContainerActivatedEvent, this,
                           &CleanShotAnimationController::OnAmountContainerActivated);
        _subscriptions.Add(view->AnimationFinishedEvent, this,
                           &CleanShotAnimationController::OnAnimationFinished);
    }
    const std::string text = ExtraScoreText();
    for (const auto& label : _txtExtraScore)
        if (Platform::WorldText* t = label.Get()) t->SetText(text);
    if (Platform::Transform* circle = _transformAmountContainerCircle) {
        // A flight still running would keep moving and shrinking the circle after the reset, so it
        // is killed first. A finished flight leaves the circle at the scoreboard with scale 0, so
        // without the reset the next play would not show it.
        Platform::Tweens::Kill(&circle->Owner());
        circle->SetLocalPosition({});
        circle->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // The clip starts when the view is shown; one still showing starts over.
    SetViewActive(false);
    SetViewActive(true);
}

void CleanShotAnimationController::OnAmountContainerActivated(Core::KEventSender, const Core::KEventArgs&) {
    Platform::Transform* circle = _transformAmountContainerCircle;
    if (circle == nullptr) return;
    GameController* game = GameController::Instance();
    ScoreboardController* scoreboard = game != nullptr ? game->Scoreboard() : nullptr;
    ScoreboardView* view = scoreboard != nullptr ? scoreboard->View() : nullptr;
    if (view == nullptr) {
        // Nowhere to fly to: the circle stays with the clip.
        Core::Missing(OWNER, "OnAmountContainerActivated", "ScoreboardView");
        return;
    }
    Platform::SceneObject* object = &circle->Owner();
    // Both tweens share one duration and ease, so the circle reaches zero size just as it arrives.
    // InQuart follows the fourth power of time: halfway, at 0.1 s, only 1/16 of the path is
    // covered and the scale is still about 0.94.
    Platform::Tweens::Move(object, view->GetPlayerCleanShotAmountTarget(), CIRCLE_FLIGHT_DURATION)
        ->SetEase(Platform::Ease::InQuart);
    Platform::Tweens::Scale(object, 0.0f, CIRCLE_FLIGHT_DURATION)->SetEase(Platform::Ease::InQuart);
}

void CleanShotAnimationController::OnAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    RemoveEvents();
    SetViewActive(false);
    // The clip ended by itself and not through Stop(), so the playing flag has to be cleared here.
    SetIsPlaying(false);
}

void CleanShotAnimationController::OnStop() {
    RemoveEvents();
    SetViewActive(false);
}

void CleanShotAnimationController::OnDestroy() {
    RemoveEvents();
}

void CleanShotAnimationController::RemoveEvents() {
    _subscriptions.Clear();
}

void CleanShotAnimationController::SetViewActive(bool active) {
    if (CleanShotAnimView* view = _cleanShotAnimController.Get()) view->Object().SetActive(active);
}

}  // namespace Tessaly::Swishvale::Game
