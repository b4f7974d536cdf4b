#pragma once

#include <map>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/application/data/TutorialData.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayModel.h"

namespace Tessaly::Swishvale::Game {
class GameplayTrajectoryView;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialBall;
class TutorialBallContainer;
class TutorialGroundContainer;
class TutorialHoop;
class TutorialShootLineContainer;
class TutorialTrajectoryView;
struct TutorialBallDestroyedEventArgs;
struct TutorialGameBallSpawnRequestedEventArgs;

// The tutorial's play field: ground, shoot lines, ball container, hoop and the two lines. It
// keeps the balls in flight and, once per physics step before the world steps, tests each
// against the ring on the positions the previous step left: a basket, or a ball that came
// up through the ring and can no longer score, is reported to the ball module.
class TutorialGameplayView : public Tessaly::Mvc::KView<TutorialGameplayModel> {
public:
    static constexpr const char* CLEAN_SHOT_CLIP = "GameCleanShot_SfxAudioData";
    static constexpr const char* NORMAL_SHOT_CLIP = "GameNormalShot_SfxAudioData";

    struct SceneReferences {
        TutorialGroundContainer* GroundContainer = nullptr;
        TutorialShootLineContainer* ShootLineContainer = nullptr;
        TutorialBallContainer* BallContainer = nullptr;
        TutorialHoop* Hoop = nullptr;
        TutorialTrajectoryView* TrajectoryView = nullptr;
        Game::GameplayTrajectoryView* SnapView = nullptr;
    };

    // --- set by the play field's layout ---
    void SetSceneReferences(const SceneReferences& references);

    TutorialHoop* Hoop() const { return _tutorialHoop.Get(); }
    TutorialGroundContainer* GroundContainer() const { return _tutorialGroundContainer.Get(); }
    TutorialShootLineContainer* ShootLineContainer() const { return _tutorialShootLineContainer.Get(); }
    TutorialBallContainer* BallContainer() const { return _ballContainer.Get(); }
    TutorialTrajectoryView* TrajectoryView() const { return _trajectoryView.Get(); }
    Game::GameplayTrajectoryView* SnapView() const { return _snapView.Get(); }

    // The balls in flight that still exist, in the order they were shot.
    std::vector<TutorialBall*> ActiveBallList() const;

    void Init() { OnShow(); }
    void InitActiveBallList();
    // Hides every shoot line, then lights the one of `ballPoint`.
    void ShowShootLine(Data::TutorialBallPoint ballPoint);
    void HideShootLine();
    void BallShot(TutorialBall* ball);

    // --- the basket check ---
    void CheckActiveBallsPositionForScore();
    void CheckBallPositionForScore(TutorialBall& ball, TutorialHoop& hoop);
    static bool DidBallWentUnderHoop(const TutorialHoop& hoop, const TutorialBall& ball);
    static bool DidBallWentAboveHoop(const TutorialHoop& hoop, const TutorialBall& ball);
    static bool DidBallPassThroughHoop(const TutorialHoop& hoop, const TutorialBall& ball);
    static bool DidBallScored(const TutorialBall& ball);
    static bool DidBallMissed(const TutorialBall& ball);
    static bool IsCleanShot(const TutorialBall& ball);
    static void UpdateBallLastPosition(TutorialBall& ball);
    void AddToUsersActiveBallList(TutorialBall* ball);
    void RemoveFromUsersActiveBallList(TutorialBall* ball);

    void OnBallDestroyed(Core::KEventSender sender, const TutorialBallDestroyedEventArgs& e);
    void OnBallSpawnRequested(Core::KEventSender sender, const TutorialGameBallSpawnRequestedEventArgs& e);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnFixedUpdate() override;

private:
    bool IsListed(const TutorialBall* ball) const;
    // Drops the entry of `ball` (compared only), unsubscribing when it still lives.
    void Unlist(const TutorialBall* ball);
    static void ReportMissed(const char* step);

    Platform::Weak<TutorialGroundContainer> _tutorialGroundContainer;
    Platform::Weak<TutorialShootLineContainer> _tutorialShootLineContainer;
    Platform::Weak<TutorialBallContainer> _ballContainer;
    Platform::Weak<TutorialHoop> _tutorialHoop;
    Platform::Weak<TutorialTrajectoryView> _trajectoryView;
    Platform::Weak<Game::GameplayTrajectoryView> _snapView;
    struct Entry {
        const TutorialBall* ball = nullptr;
        Platform::Weak<TutorialBall> life;
    };
    std::vector<Entry> _activeBallList;
    Platform::Subscriptions _subscriptions;
    // Each listed ball is heard on its own, until it leaves the list.
    std::map<const TutorialBall*, Platform::Subscriptions> _ballSubscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
