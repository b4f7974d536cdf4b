#pragma once

#include <map>
#include <vector>

#include "common/BallPoint.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayModel.h"

namespace Tessaly::Swishvale::Game {
class GameplayTrajectoryView;
}

namespace Tessaly::Swishvale::Tutorial {

class TrainingBallController;
class TrainingBallControllerModule;
class TrainingBallSpawnAreaController;
class TrainingGameplayHoopControllerModule;
class TrainingGroundController;
class TrainingHoopController;
class TrainingShootAreaController;
struct TrainingBallDestroyedEventArgs;
struct TrainingBallSpawnRequestedEventArgs;

// Training's play field: ground, zone lines, spawn areas, the ball holder, the hoops and the
// two lines. It places each new ball, keeps the balls in flight and, once per physics step
// before the world steps, tests each against the player's ring on the positions the previous
// step left. A basket is feedback only: a sound, the clean-shot effect, the fade-out.
class TrainingGameplayView : public Tessaly::Mvc::KView<TrainingGameplayModel> {
public:
    static constexpr const char* CLEAN_SHOT_CLIP = "GameCleanShot_SfxAudioData";
    static constexpr const char* NORMAL_SHOT_CLIP = "GameNormalShot_SfxAudioData";

    // A ball left the list of balls in flight.
    Core::KEventHandler<> OnSnapRefreshRequestedEvent;

    struct SceneReferences {
        TrainingGroundController* GroundController = nullptr;
        TrainingShootAreaController* ShootAreaController = nullptr;
        TrainingBallSpawnAreaController* BallSpawnAreaController = nullptr;
        TrainingBallControllerModule* BallControllerModule = nullptr;
        TrainingGameplayHoopControllerModule* GameplayHoopControllerModule = nullptr;
        Game::GameplayTrajectoryView* TrajectoryView = nullptr;
        Game::GameplayTrajectoryView* SnapView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    TrainingGroundController* GroundController() const { return _groundController.Get(); }
    TrainingShootAreaController* ShootAreaController() const { return _shootAreaController.Get(); }
    TrainingBallSpawnAreaController* BallSpawnAreaController() const {
        return _ballSpawnAreaController.Get();
    }
    TrainingBallControllerModule* BallControllerModule() const { return _ballControllerModule.Get(); }
    TrainingGameplayHoopControllerModule* GameplayHoopControllerModule() const {
        return _gameplayHoopControllerModule.Get();
    }
    Game::GameplayTrajectoryView* TrajectoryView() const { return _trajectoryView.Get(); }
    Game::GameplayTrajectoryView* SnapView() const { return _snapView.Get(); }

    // The balls in flight that still exist, in the order they were shot.
    std::vector<TrainingBallController*> ActiveBallList() const;

    void InitActiveBallList();
    void InitContainers();
    void DeInitContainers();
    void ShowShootLine(Common::BallPoint ballPoint);
    void HideShootLine();
    void AddToUsersActiveBallList(TrainingBallController* ball);
    void RemoveFromUsersActiveBallList(TrainingBallController* ball);

    // --- the basket check ---
    void CheckActiveBallsPositionForScore();
    void CheckBallPositionForScore(TrainingBallController& ball, TrainingHoopController& hoop);
    static bool DidBallWentUnderHoop(const TrainingHoopController& hoop, const TrainingBallController& ball);
    static bool DidBallWentAboveHoop(const TrainingHoopController& hoop, const TrainingBallController& ball);
    static bool DidBallPassThroughHoop(const TrainingHoopController& hoop,
                                       const TrainingBallController& ball);
    static bool AllowIncreaseScore(const TrainingBallController& ball);
    static bool IsCleanShot(const TrainingBallController& ball);
    static bool AllowKeepTheBall(const TrainingBallController& ball);
    void IncreaseScore(TrainingBallController& ball);
    static void UpdateBallLastPosition(TrainingBallController& ball);

    void OnBallDestroyed(Core::KEventSender sender, const TrainingBallDestroyedEventArgs& e);
    void OnBallSpawnRequested(Core::KEventSender sender, const TrainingBallSpawnRequestedEventArgs& e);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { DeInitContainers(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }
    void OnFixedUpdate() override { CheckActiveBallsPositionForScore(); }

private:
    bool IsListed(const TrainingBallController* ball) const;
    // Drops the entry of `ball` (compared only), unsubscribing when it still lives, and asks
    // for the snap line to be reconsidered.
    void Unlist(const TrainingBallController* ball);

    Platform::Weak<TrainingGroundController> _groundController;
    Platform::Weak<TrainingShootAreaController> _shootAreaController;
    Platform::Weak<TrainingBallSpawnAreaController> _ballSpawnAreaController;
    Platform::Weak<TrainingBallControllerModule> _ballControllerModule;
    Platform::Weak<TrainingGameplayHoopControllerModule> _gameplayHoopControllerModule;
    Platform::Weak<Game::GameplayTrajectoryView> _trajectoryView;
    Platform::Weak<Game::GameplayTrajectoryView> _snapView;
    struct Entry {
        const TrainingBallController* ball = nullptr;
        Platform::Weak<TrainingBallController> life;
    };
    std::vector<Entry> _activeBallList;
    Platform::Subscriptions _subscriptions;
    std::map<const TrainingBallController*, Platform::Subscriptions> _ballSubscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
