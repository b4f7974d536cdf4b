#pragma once

#include "platform/render/Drawable.h"

namespace Tessaly::Platform {

class SortingGroup;

// A drawable in the world at its object's transform: sprites, lines, sorting groups. Under
// an enabled SortingGroup it draws as part of that group, at the group's place in the
// drawing order, and not on its own.
class WorldRenderer : public Drawable {
public:
    void Draw(DrawList& list) final;

    // The nearest enabled sorting group on this object or above it that draws this
    // renderer (a sorting group looks from its parent up); nullptr when it draws alone.
    SortingGroup* Group() const;

protected:
    friend class SortingGroup;
    // Records this renderer's commands in world space.
    virtual void Record(DrawList& list) = 0;
};

}  // namespace Tessaly::Platform
