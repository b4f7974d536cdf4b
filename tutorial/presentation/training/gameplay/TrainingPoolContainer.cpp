/*
 * Keeps one ball pool per scene behind a single instance and hands out balls from it. Build wires
 * the pool to the container, OnCreate claims the instance and starts a routine that has the pool
 * load its ball sprites, and GetBall passes requests on to the pool.
 */
#include "tutorial/presentation/training/gameplay/TrainingPoolContainer.h"

#include "framework/core/KSceneSingleton.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/presentation/training/gameplay/TrainingBallPoolBehaviour.h"

namespace Tessaly::Swishvale::Tutorial {

TrainingPoolContainer* TrainingPoolContainer::Build(Platform::SceneObject& root,
                                                    const ObjectPool::ObjectPoolData& ballPoolData) {
    auto* container = root.AddBehaviour<TrainingPoolContainer>();
    container->SetSceneReferences(
        root.CreateChild(BALL_POOL_NAME)->AddBehaviour<TrainingBallPoolBehaviour>(ballPoolData));
    return container;
}

void TrainingPoolContainer::SetSceneReferences(TrainingBallPoolBehaviour* pool) {
    _trainingBallPool = pool;
}

void TrainingPoolContainer::OnCreate() {
    // A container that loses the claim stops here, so it never starts the sprite routine.
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene)) return;
    StartRoutine(InitPools(Platform::Weak<TrainingPoolContainer>(this)));
}

Platform::Routine TrainingPoolContainer::InitPools(Platform::Weak<TrainingPoolContainer> self) {
    // The pool makes its balls as it is created; they are dressed a frame later.
    co_await Platform::NextFrame();
    // The container may be destroyed during the frame's wait, so it is looked up again through the
    // weak reference.
    TrainingPoolContainer* container = self.Get();
    if (container == nullptr) co_return;
    if (TrainingBallPoolBehaviour* pool = container->TrainingBallPool()) pool->LoadBallSprites();
}

Platform::SceneObject* TrainingPoolContainer::GetBall() {
    TrainingBallPoolBehaviour* pool = _trainingBallPool.Get();
    // The pool is held weakly, so this also covers a pool that was destroyed after it was set.
    if (pool == nullptr) {
        Platform::Log::Error("[TrainingPoolContainer] - GetBall: the container has no ball pool");
        return nullptr;
    }
    return pool->GetObject();
}

}  // namespace Tessaly::Swishvale::Tutorial
