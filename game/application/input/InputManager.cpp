/*
 * Turns one pointer reading per frame into press, drag and release events while input is allowed.
 * Only a press that passes the blocker test sets the state to Touching, and without that state
 * holds and releases raise nothing. The press position is kept so that each later drag is measured
 * back to it.
 */
#include "game/application/input/InputManager.h"

#include <cmath>

#include "framework/core/KExtensions.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace Tessaly::Swishvale::Game {

using Extensions::KExtensions;

void InputManager::Init() {
    _mainCamera = Platform::Weak<Platform::Camera>(Platform::Camera::Main());
}

void InputManager::OnUpdate() {
    if (_allowUpdateShootInputs) UpdateShootInputs();
}

bool InputManager::DidTouchCollidedWithBlocker(Platform::Vec2 screenPosition) const {
    Platform::PhysicsWorld& world = Platform::PhysicsWorld::Current();
    const int layer = world.Layers().IndexOf(INPUT_BLOCKER_LAYER);
    // No blocker layer in the scene: nothing can block.
    if (layer < 0) return false;
    return world.RaycastFromScreen(screenPosition, Platform::PhysicsLayers::MaskOf(layer), _mainCamera.Get()) !=
           nullptr;
}

void InputManager::UpdateShootInputs() {
    const Platform::PointerInput& pointer = Platform::PointerInput::Current();
    const Platform::Vec2 position = pointer.Position();
    if (pointer.PressedThisFrame()) {
        // Leaves before the state changes: after a blocked press on an idle pointer, the rest of
        // that drag is ignored even if the finger slides off the blocker.
        if (DidTouchCollidedWithBlocker(position)) return;
        _firstMousePos = position;
        _state = TouchState::Touching;
        LeftMouseButtonClickedEventArgs clicked;
        clicked.FirstTouchPosition = position;
        KExtensions::Raise(OnLeftMouseButtonClickedEvent, this, clicked);
    } else if (_state != TouchState::Touching) {
        return;
    }

    // A press and release within one frame raise clicked and then released, with no drag event
    // between them.
    if (pointer.ReleasedThisFrame()) {
        _state = TouchState::Idle;
        KExtensions::Raise(OnLeftMouseButtonReleasedEvent, this, LeftMouseButtonReleasedEventArgs{});
        return;
    }

    const Platform::Vec2 difference = _firstMousePos - position;
    const float length = std::sqrt(difference.x * difference.x + difference.y * difference.y);
    // A press at (100, 100) dragged to (70, 60) gives the difference (30, 40), length 50 and
    // direction (0.6, 0.8). The length test also avoids a division by zero.
    _directionNormalized = length > MIN_DIRECTION_LENGTH ? difference / length : Platform::Vec2{};

    if (pointer.Held()) {
        LeftMouseButtonDownEventArgs down;
        down.DirectionNormalized = _directionNormalized;
        down.TouchPositionDifference = difference;
        KExtensions::Raise(OnLeftMouseButtonDownEvent, this, down);
    }
}

}  // namespace Tessaly::Swishvale::Game
