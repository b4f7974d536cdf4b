#pragma once

#include "platform/render/DrawList.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {

// Clips the object's descendants to its rect: what lies outside is neither drawn nor hit
// by the pointer. Nested masks clip to the intersection. A rotated mask clips to its
// screen bounds.
class RectMask : public Behaviour {
public:
    // The clip rectangle in screen pixels.
    DrawRect ScreenClip() const;
};

}  // namespace Tessaly::Platform
