#pragma once

#include <cstdint>

#include "framework/core/ObjectPoolData.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Scene;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Tutorial {

class TutorialBallPoolBehaviour;

// The tutorial scene's one holder of its ball pool, reached through Instance. The first
// container becomes the instance; a later one destroys its own object.
class TutorialPoolContainer : public Platform::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "TutorialPoolContainer";
    static constexpr const char* BALL_POOL_NAME = "TutorialBallPool";
    // Balls made up front; the pool grows when more are in play at once.
    static constexpr std::int32_t BALL_POOL_SIZE = 4;
    static constexpr bool BALL_POOL_EXPANDS = true;

    static TutorialPoolContainer* Instance() { return _instance.Get(); }

    // The container on a detached `root` with its pool on the child BALL_POOL_NAME; the pool
    // fills once `root` is attached.
    static TutorialPoolContainer* Build(Platform::SceneObject& root,
                                        const ObjectPool::ObjectPoolData& ballPoolData);

    TutorialBallPoolBehaviour* TutorialBallPool() const { return _tutorialBallPool.Get(); }
    // A parked ball readied for its spawn, or nullptr when the pool hands out none.
    Platform::SceneObject* GetBall();

    void SetSceneReferences(TutorialBallPoolBehaviour* pool);

protected:
    void OnCreate() override;

private:
    static inline Platform::Weak<TutorialPoolContainer> _instance;
    Platform::Weak<TutorialBallPoolBehaviour> _tutorialBallPool;
};

}  // namespace Tessaly::Swishvale::Tutorial
