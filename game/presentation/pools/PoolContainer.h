#pragma once

#include <cstdint>
#include <map>

#include "common/UserType.h"
#include "framework/core/ObjectPoolData.h"
#include "platform/core/Lifetime.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Scene;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

class BallPoolBehaviour;
class CardPoolBehaviour;

// The match scene's one holder of the ball pools (one per user) and the card pool, reached
// through Instance. The first container becomes the instance; a later one destroys its own
// object. At its start it maps each user to its ball pool and, one frame later, dresses both
// pools with the users' ball skins, so balls taken in the very first frame show the
// template's skin.
class PoolContainer : public Platform::Behaviour {
public:
    // Balls each user's pool makes up front; a pool grows when a user has more in play.
    static constexpr std::int32_t BALL_POOL_SIZE = 6;
    static constexpr bool BALL_POOL_EXPANDS = true;
    static constexpr const char* PLAYER_BALL_POOL_NAME = "PlayerBallPool";
    static constexpr const char* ENEMY_BALL_POOL_NAME = "EnemyBallPool";
    static constexpr const char* CARD_POOL_NAME = "CardPool";
    // Cards the pool makes up front: both hands of three; it grows for larger hands.
    static constexpr std::int32_t CARD_POOL_SIZE = 6;
    static constexpr bool CARD_POOL_EXPANDS = true;
    static constexpr const char* OBJECT_NAME = "PoolContainer";

    // The container of the loaded match scene, or nullptr.
    static PoolContainer* Instance() { return _instance.Get(); }

    // The ball pools' settings the match scene places: the ball template, BALL_POOL_SIZE balls,
    // growing.
    static ObjectPool::ObjectPoolData DefaultBallPoolData();
    // The card pool's settings the match scene places: the hand's card template (registered
    // here), CARD_POOL_SIZE cards, growing.
    static ObjectPool::ObjectPoolData DefaultCardPoolData();
    // Builds the container on `root` with its ball pools on the children PLAYER_BALL_POOL_NAME
    // and ENEMY_BALL_POOL_NAME, and the card pool on CARD_POOL_NAME when `cardPoolData` names a
    // template. `root` must be detached (a template's root): the container starts with its
    // pools in place once it is attached, and the pools fill then.
    static PoolContainer* Build(Platform::SceneObject& root, const ObjectPool::ObjectPoolData& ballPoolData,
                                const ObjectPool::ObjectPoolData& cardPoolData);
    // The container built whole as the root "PoolContainer" of `scene`.
    static PoolContainer* Place(Platform::Scene& scene, const ObjectPool::ObjectPoolData& ballPoolData,
                                const ObjectPool::ObjectPoolData& cardPoolData);

    // A parked ball of the user's pool, readied for its spawn; nullptr when the pool hands out
    // none or is absent.
    Platform::SceneObject* GetBall(Common::UserType user);
    // A card object of the card pool; nullptr when it hands out none or is absent.
    Platform::SceneObject* GetCard();

    // {Player: the player's pool, Enemy: the enemy's}, filled when the container starts.
    const std::map<Common::UserType, BallPoolBehaviour*>& UserBallPools() const { return _userBallPools; }

    // --- scene references, set by the scene builder ---
    void SetSceneReferences(BallPoolBehaviour* playerBallPool, BallPoolBehaviour* enemyBallPool,
                            CardPoolBehaviour* cardPool);

protected:
    void OnCreate() override;

private:
    static Platform::Routine DressBallPoolsRoutine(Platform::Weak<PoolContainer> self);

    static inline Platform::Weak<PoolContainer> _instance;

    Platform::Weak<BallPoolBehaviour> _playerBallPool;
    Platform::Weak<BallPoolBehaviour> _enemyBallPool;
    Platform::Weak<CardPoolBehaviour> _cardPool;
    std::map<Common::UserType, BallPoolBehaviour*> _userBallPools;
};

}  // namespace Tessaly::Swishvale::Game
