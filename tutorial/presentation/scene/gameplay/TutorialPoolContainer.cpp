/*
 * Gives the tutorial scene one access point to its ball pool. Build puts the container on the root
 * and the pool on a child, then links the two; GetBall passes requests on to that pool.
 */
#include "tutorial/presentation/scene/gameplay/TutorialPoolContainer.h"

#include "framework/core/KSceneSingleton.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallPoolBehaviour.h"

namespace Tessaly::Swishvale::Tutorial {

TutorialPoolContainer* TutorialPoolContainer::Build(Platform::SceneObject& root,
                                                    const ObjectPool::ObjectPoolData& ballPoolData) {
    auto* container = root.AddBehaviour<TutorialPoolContainer>();
    container->SetSceneReferences(
        root.CreateChild(BALL_POOL_NAME)->AddBehaviour<TutorialBallPoolBehaviour>(ballPoolData));
    return container;
}

void TutorialPoolContainer::SetSceneReferences(TutorialBallPoolBehaviour* pool) {
    // Held weakly: the pool belongs to its child object, so it can vanish before the container
    // does.
    _tutorialBallPool = pool;
}

void TutorialPoolContainer::OnCreate() {
    Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene);
}

Platform::SceneObject* TutorialPoolContainer::GetBall() {
    TutorialBallPoolBehaviour* pool = _tutorialBallPool.Get();
    // Logged and answered with null, so callers must check the result before using the ball.
    if (pool == nullptr) {
        Platform::Log::Error("[TutorialPoolContainer] - GetBall: the container has no ball pool");
        return nullptr;
    }
    return pool->GetObject();
}

}  // namespace Tessaly::Swishvale::Tutorial
