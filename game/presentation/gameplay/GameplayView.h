#pragma once

#include <map>
#include <vector>

#include "app/ConfigMatchScene.h"
#include "common/BallPoint.h"
#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "game/presentation/gameplay/GameplayModel.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Game {

class BallController;
class BallSpawnAreaController;
class GameplayBallControllerModule;
class GameplayHoopControllerModule;
class GroundController;
class HoopController;
class ShootAreaController;
struct BallDestroyedEventArgs;
struct BuzzerBeaterActivatedEventArgs;
struct CardUsedEventArgs;
struct CardUseCompletedEventArgs;
struct GameBallSpawnRequestedEventArgs;

// The court's play field: the ground, the shoot area, the ball and hoop holders, and one list
// of flying balls per user. Once per physics step, before the world steps, it tests every
// flying ball against its own user's hoop on the positions the previous step left, scores
// the baskets in their fixed order and drops the balls that can no longer score.
//
// While it lives it is the match scene Config hands out: the court's spawn areas and hoops.
class GameplayView : public Tessaly::Mvc::KView<GameplayModel>, public App::ConfigMatchScene {
public:
    using UsersActiveBalls = std::map<Common::UserType, std::vector<BallController*>>;

    Core::KEventHandler<> OnSnapRefreshRequestedEvent;

    // --- set by the play field's template ---
    void SetSceneReferences(GroundController* ground, ShootAreaController* shootArea,
                            GameplayBallControllerModule* balls, GameplayHoopControllerModule* hoops,
                            BallSpawnAreaController* spawnArea);

    GroundController* GetGroundController() const { return _groundController.Get(); }
    ShootAreaController* GetShootAreaController() const { return _shootAreaController.Get(); }
    GameplayBallControllerModule* GetGameplayBallControllerModule() const {
        return _gameplayBallControllerModule.Get();
    }
    GameplayHoopControllerModule* GetGameplayHoopControllerModule() const {
        return _gameplayHoopControllerModule.Get();
    }
    BallSpawnAreaController* GetBallSpawnAreaController() const { return _ballSpawnAreaController.Get(); }

    // The flying balls of each user, in the order they were shot (Player first, then Enemy).
    const UsersActiveBalls& UsersActiveBallsDictionary() const { return _usersActiveBallsDictionary; }

    void AddToUsersActiveBallList(BallController* ball, Common::UserType user);
    // Unsubscribes, drops the ball from its user's list and draws the consequences: a miss
    // ends the combo, the player's next snap is reconsidered, a buzzer beater may end. A ball
    // in no list is left alone, so each ball is removed once.
    void RemoveFromUsersActiveBallList(BallController* ball);
    void OnBallDestroyed(Core::KEventSender sender, const BallDestroyedEventArgs& e);

    // The basket check of one physics step; runs only in Playing and BuzzerBeater.
    void CheckBaskets();
    // Scores one basket, in order: the flag, the clean test, the player's clip (and clean
    // animation and count), the fade-out, then the score module.
    void IncreaseScore(BallController& ball, Common::UserType user);
    static bool IsCleanShot(const BallController& ball);

    void ShowShootLine(Common::BallPoint zone);
    void HideShootLine();
    void ShowFreeZoneShootLine(Common::BallPoint zone);
    void HideFreeZoneShootLine();
    static bool AllowShowShootLine(Common::UserType user);
    static bool AllowShowFreeZoneShootLine(Common::UserType user);

    // The hoop the user's balls are tested against, or nullptr.
    HoopController* HoopOf(Common::UserType user) const;

    // --- handlers ---
    void OnBallSpawnRequested(Core::KEventSender sender, const GameBallSpawnRequestedEventArgs& e);
    void OnBuzzerBeaterActivated(Core::KEventSender sender, const BuzzerBeaterActivatedEventArgs& e);
    // The shoot area shows the player's free zone and the opponent's locked three while they run.
    void OnCardUsed(Core::KEventSender sender, const CardUsedEventArgs& e);
    void OnCardUseCompleted(Core::KEventSender sender, const CardUseCompletedEventArgs& e);

    // --- App::ConfigMatchScene ---
    std::vector<HorizontalSpawnAreaData>& HorizontalUserBallSpawnAreas() override;
    VerticalSpawnAreaData& VerticalBallSpawnArea() override;
    std::vector<Locked3PtsSpawnAreaData>& Locked3PtsSpawnPositionDatas() override;
    std::vector<HoopSideContainer>& HoopSideContainers() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;

    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    // The ball's list entry, its user's list and index; false when it is in none.
    bool Find(const BallController* ball, Common::UserType& user) const;
    // Removes an entry whose ball may already be gone: `ball` is only compared, never used
    // unless `alive`.
    void Remove(BallController* ball, Common::UserType user, bool alive);
    bool IsAlive(const BallController* ball) const;
    void CheckBall(BallController* ball, Common::UserType user);
    static bool IsCheckingState();

    Platform::Weak<GroundController> _groundController;
    Platform::Weak<ShootAreaController> _shootAreaController;
    Platform::Weak<GameplayBallControllerModule> _gameplayBallControllerModule;
    Platform::Weak<GameplayHoopControllerModule> _gameplayHoopControllerModule;
    Platform::Weak<BallSpawnAreaController> _ballSpawnAreaController;
    UsersActiveBalls _usersActiveBallsDictionary;
    // The life of every listed ball: a pooled ball whose object was destroyed is known here.
    std::map<const BallController*, Platform::Weak<BallController>> _lives;
    // Each listed ball is heard until it leaves its list, whatever happens to the others.
    std::map<const BallController*, Platform::Subscriptions> _ballSubscriptions;
    Platform::Subscriptions _subscriptions;
    bool _hoopFaultLogged = false;
};

}  // namespace Tessaly::Swishvale::Game
