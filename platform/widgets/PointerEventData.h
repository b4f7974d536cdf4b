#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

class SceneObject;
class Graphic;

enum class PointerButton { Left, Right, Middle };

// What the event system knows about the pointer while it delivers one press, drag or
// release. Handlers receive it by reference and may change it: a scroll view that holds
// its content at a drag limit moves `position` back and zeroes `delta`, and the handlers
// called after it see the changed values. Positions are screen pixels (origin
// bottom-left, y up).
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    // Movement since the previous frame.
    Vec2 delta;
    PointerButton button = PointerButton::Left;
    // A handler that consumed the event sets this; the remaining components of the same
    // object are then skipped. Cleared before each delivery.
    bool used = false;
    // A drag has begun for the current press.
    bool dragging = false;
    // The release still counts as a click (no drag began away from the pressed object).
    bool eligibleForClick = false;
    // A potential-drag handler may clear this so the drag begins at the first movement.
    bool useDragThreshold = true;

    // The topmost ray-cast target under `position` (nullptr over nothing).
    Weak<SceneObject> hitObject;
    Weak<Graphic> hitGraphic;
    // The object that took the press (its press or click handler), and the one the drag
    // goes to.
    Weak<SceneObject> pressObject;
    Weak<SceneObject> dragObject;

    void Use() { used = true; }
    bool IsUsed() const { return used; }
};

}  // namespace Tessaly::Platform
