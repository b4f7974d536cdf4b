#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KManagerBehaviour.h"
#include "game/application/input/InputEventArgs.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class Camera;
}

namespace Tessaly::Swishvale::Game {

// Turns the primary pointer into the slingshot's pressed, held and released events. It reads
// the pointer only while AllowUpdateShootInputs is on, drops presses that land on a collider
// of the layer "InputBlocker" (buttons and panels over the court) and leaves all shot logic
// to its listeners. It knows nothing of the match, so the tutorial and training scenes place
// the same component.
class InputManager : public Core::Managers::KManagerBehaviour {
public:
    static constexpr const char* INPUT_BLOCKER_LAYER = "InputBlocker";
    // Drags this short (pixels) have no direction.
    static constexpr float MIN_DIRECTION_LENGTH = 0.00001f;

    Core::KEventHandler<LeftMouseButtonClickedEventArgs> OnLeftMouseButtonClickedEvent;
    Core::KEventHandler<LeftMouseButtonDownEventArgs> OnLeftMouseButtonDownEvent;
    Core::KEventHandler<LeftMouseButtonReleasedEventArgs> OnLeftMouseButtonReleasedEvent;

    // Takes the scene's main camera. Only the primary pointer is ever tracked, so a second
    // finger is ignored by construction.
    void Init();

    // Off at start; the match rules switch it.
    bool AllowUpdateShootInputs() const { return _allowUpdateShootInputs; }
    void SetAllowUpdateShootInputs(bool allow) { _allowUpdateShootInputs = allow; }

    // Reads the pointer once: press, release, or the drag so far.
    void UpdateShootInputs();
    // A ray from the main camera through the screen point meets a collider of the blocker layer.
    bool DidTouchCollidedWithBlocker(Platform::Vec2 screenPosition) const;

    TouchState State() const { return _state; }

protected:
    void OnUpdate() override;

    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    Platform::Weak<Platform::Camera> _mainCamera;
    bool _allowUpdateShootInputs = false;
    TouchState _state = TouchState::Idle;
    Platform::Vec2 _directionNormalized{};
    Platform::Vec2 _firstMousePos{};
};

}  // namespace Tessaly::Swishvale::Game
