#pragma once

#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {

class AnimationPlayer;

// Advances every enabled animation player once a frame in the update stage, after the
// tweens, in the order the players were enabled. A player enabled by a clip event during
// this stage first moves on the next frame.
class AnimationRunner : public EngineSystem {
public:
    static constexpr int ORDER = 200;

    static AnimationRunner& Current();

    void Update() override;
    int Order() const override { return ORDER; }

    void Add(AnimationPlayer* player);
    void Remove(AnimationPlayer* player);
    std::size_t Count() const { return _players.size(); }

private:
    std::vector<Weak<AnimationPlayer>> _players;
};

}  // namespace Tessaly::Platform
