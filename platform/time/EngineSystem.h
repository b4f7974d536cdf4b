#pragma once

namespace Tessaly::Platform {

// A platform area that takes part in the frame (physics world, pointer input, tweens,
// animation, drawing). The engine creates each kind once, on first use, and calls the
// hooks in the frame order written down in Engine.h. Systems are destroyed after every
// scene object, so behaviours may still reach them from their destroy hooks.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // After the behaviours' fixed-step hooks, once per fixed step (the physics step).
    virtual void FixedStep(float /*step*/) {}
    // Before the behaviours' per-frame hooks (pointer input).
    virtual void Input() {}
    // After the behaviours' per-frame hooks (tweens, animation players).
    virtual void Update() {}
    // After the behaviours' late hooks.
    virtual void LateUpdate() {}
    // Drawing.
    virtual void Draw() {}
    // After the end-of-frame routines, before deferred destruction.
    virtual void EndOfFrame() {}

    // Lower runs first within a stage.
    virtual int Order() const { return 0; }
};

}  // namespace Tessaly::Platform
