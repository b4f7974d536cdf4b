#pragma once

namespace Tessaly::Platform {

// Implemented by a Behaviour that reacts to the primary pointer over its collider (see
// ColliderPointer). The same receivers as for collisions hear it: the collider's object, and
// the objects up to its body's object.
class IPointerReceiver {
public:
    virtual ~IPointerReceiver() = default;

    // The pointer went down over the collider this frame.
    virtual void OnPointerDownOverCollider() {}
    // The pointer came up over the same collider it went down on.
    virtual void OnPointerUpAsButton() {}
};

}  // namespace Tessaly::Platform
