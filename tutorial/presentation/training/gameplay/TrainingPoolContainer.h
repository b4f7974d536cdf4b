#pragma once

#include <cstdint>

#include "framework/core/ObjectPoolData.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Routine;
class Scene;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Tutorial {

class TrainingBallPoolBehaviour;

// The training scene's one holder of its ball pool, reached through Instance. The first
// container becomes the instance; a later one destroys its own object. One frame after it is
// created it dresses the pooled balls in the player's ball.
class TrainingPoolContainer : public Platform::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "TrainingPoolContainer";
    static constexpr const char* BALL_POOL_NAME = "TrainingBallPool";
    // One ball waits, a few fly or fade; the pool does not grow, so every ball is in the nets.
    static constexpr std::int32_t BALL_POOL_SIZE = 6;
    static constexpr bool BALL_POOL_EXPANDS = false;

    static TrainingPoolContainer* Instance() { return _instance.Get(); }

    // The container on a detached `root` with its pool on the child BALL_POOL_NAME; the pool
    // fills once `root` is attached.
    static TrainingPoolContainer* Build(Platform::SceneObject& root,
                                        const ObjectPool::ObjectPoolData& ballPoolData);

    TrainingBallPoolBehaviour* TrainingBallPool() const { return _trainingBallPool.Get(); }
    // A parked ball readied for its spawn, or nullptr when the pool hands out none.
    Platform::SceneObject* GetBall();

    void SetSceneReferences(TrainingBallPoolBehaviour* pool);

protected:
    void OnCreate() override;

private:
    static Platform::Routine InitPools(Platform::Weak<TrainingPoolContainer> self);

    static inline Platform::Weak<TrainingPoolContainer> _instance;
    Platform::Weak<TrainingBallPoolBehaviour> _trainingBallPool;
};

}  // namespace Tessaly::Swishvale::Tutorial
