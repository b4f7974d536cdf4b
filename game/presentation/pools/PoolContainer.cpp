/*
 * Assembles the ball and card pools under one root and hands out their objects by user or as
 * cards. Build creates the pools and gives them to the container, and Place attaches the finished
 * tree to a scene. OnCreate then claims the instance and starts the routine that fills
 * _userBallPools, which GetBall depends on. GetCard goes straight to its pool and does not need
 * that map.
 */
#include "game/presentation/pools/PoolContainer.h"

#include <memory>

#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "game/presentation/ball/BallObjectFactory.h"
#include "game/presentation/cards/CardView.h"
#include "game/presentation/pools/BallPoolBehaviour.h"
#include "game/presentation/pools/CardPoolBehaviour.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

constexpr const char* OWNER = "PoolContainer";

}  // namespace

ObjectPool::ObjectPoolData PoolContainer::DefaultBallPoolData() {
    return {BallObjectFactory::TEMPLATE_NAME, BALL_POOL_SIZE, BALL_POOL_EXPANDS};
}

ObjectPool::ObjectPoolData PoolContainer::DefaultCardPoolData() {
    // Registering here means the template name returned below is known before a pool is built from
    // it.
    CardView::RegisterTemplate();
    return {CardView::TEMPLATE_NAME, CARD_POOL_SIZE, CARD_POOL_EXPANDS};
}

PoolContainer* PoolContainer::Build(Platform::SceneObject& root,
                                    const ObjectPool::ObjectPoolData& ballPoolData,
                                    const ObjectPool::ObjectPoolData& cardPoolData) {
    auto* container = root.AddBehaviour<PoolContainer>();
    auto* player = root.CreateChild(PLAYER_BALL_POOL_NAME)->AddBehaviour<BallPoolBehaviour>(ballPoolData);
    auto* enemy = root.CreateChild(ENEMY_BALL_POOL_NAME)->AddBehaviour<BallPoolBehaviour>(ballPoolData);
    CardPoolBehaviour* cards = nullptr;
    // Without a template name no card pool is made; the pointer stays null and GetCard reports the
    // pool as missing.
    if (!cardPoolData.objectToPool.empty())
        cards = root.CreateChild(CARD_POOL_NAME)->AddBehaviour<CardPoolBehaviour>(cardPoolData);
    container->SetSceneReferences(player, enemy, cards);
    return container;
}

PoolContainer* PoolContainer::Place(Platform::Scene& scene, const ObjectPool::ObjectPoolData& ballPoolData,
                                    const ObjectPool::ObjectPoolData& cardPoolData) {
    auto root = std::make_unique<Platform::SceneObject>(OBJECT_NAME);
    PoolContainer* container = Build(*root, ballPoolData, cardPoolData);
    // Attaching comes after Build, so that the container starts with its pool references already
    // set.
    scene.AddRoot(std::move(root));
    return container;
}

void PoolContainer::SetSceneReferences(BallPoolBehaviour* playerBallPool, BallPoolBehaviour* enemyBallPool,
                                       CardPoolBehaviour* cardPool) {
    _playerBallPool = playerBallPool;
    _enemyBallPool = enemyBallPool;
    _cardPool = cardPool;
}

void PoolContainer::OnCreate() {
    // A second container has already destroyed its own object; the routine below ends with
    // it, before its first wait is over.
    Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene);
    StartRoutine(DressBallPoolsRoutine(Platform::Weak<PoolContainer>(this)));
}

// The routine is static and holds its own weak handle, so it can outlast the container without
// touching it. The map is filled before the wait, the skins are applied after it.
Platform::Routine PoolContainer::DressBallPoolsRoutine(Platform::Weak<PoolContainer> self) {
    if (PoolContainer* container = self.Get()) {
        container->_userBallPools.clear();
        container->_userBallPools[Common::UserType::Player] = container->_playerBallPool.Get();
        container->_userBallPools[Common::UserType::Enemy] = container->_enemyBallPool.Get();
    }
    co_await Platform::NextFrame();
    // The container may have been destroyed during the wait, so the handle is asked again and the
    // earlier pointer is not reused.
    PoolContainer* container = self.Get();
    if (container == nullptr) co_return;
    for (Common::UserType user : {Common::UserType::Player, Common::UserType::Enemy}) {
        // A user whose pool is absent has a null entry and is skipped; the other one is still
        // dressed.
        if (BallPoolBehaviour* pool = container->_userBallPools[user]) pool->LoadBallSprites(user);
    }
}

Platform::SceneObject* PoolContainer::GetBall(Common::UserType user) {
    // A find adds no entry for an unknown user. A missing entry and a null pool end the same way,
    // with an error and nullptr, as does a call made before the map is filled.
    auto it = _userBallPools.find(user);
    BallPoolBehaviour* pool = it != _userBallPools.end() ? it->second : nullptr;
    if (pool == nullptr) {
        Platform::Log::Error("[PoolContainer] - GetBall: no ball pool for {0}", Platform::EnumName(user));
        return nullptr;
    }
    return pool->GetObject();
}

Platform::SceneObject* PoolContainer::GetCard() {
    CardPoolBehaviour* pool = _cardPool.Get();
    if (pool == nullptr) {
        Core::Missing(OWNER, "GetCard", "CardPool");
        return nullptr;
    }
    return pool->GetObject();
}

}  // namespace Tessaly::Swishvale::Game
