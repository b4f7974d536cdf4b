#pragma once

#include <vector>

#include "platform/scene/Math.h"
#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {

// The primary pointer (mouse button or first touch). Screen positions are in pixels with
// the origin at the bottom-left corner and y pointing up.
//
// The window, the headless input script or a test feeds raw presses, moves and releases at
// any time; the frame's input stage applies them, so every behaviour of one frame sees the
// same state. A press and a release fed within one frame are both reported in that frame.
class PointerInput : public EngineSystem {
public:
    // Input runs first within its stage; systems that read the pointer (widgets, collider
    // clicks) use a larger order.
    static constexpr int ORDER = -100;
    int Order() const override { return ORDER; }

    static PointerInput& Current();

    void Press(Vec2 screenPosition);
    void Move(Vec2 screenPosition);
    void Release(Vec2 screenPosition);

    bool PressedThisFrame() const { return _pressedThisFrame; }
    bool Held() const { return _held; }
    bool ReleasedThisFrame() const { return _releasedThisFrame; }
    Vec2 Position() const { return _position; }
    // Where the current (or last) press began.
    Vec2 PressPosition() const { return _pressPosition; }
    // Movement since the previous frame.
    Vec2 Delta() const { return _delta; }

    void Input() override;

private:
    enum class Kind { Press, Move, Release };
    struct Raw {
        Kind kind;
        Vec2 position;
    };
    std::vector<Raw> _queue;
    bool _pressedThisFrame = false;
    bool _held = false;
    bool _releasedThisFrame = false;
    Vec2 _position{};
    Vec2 _pressPosition{};
    Vec2 _delta{};
};

}  // namespace Tessaly::Platform
