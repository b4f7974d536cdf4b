#pragma once

#include <vector>

#include "platform/animation/WorldRenderer.h"

namespace Tessaly::Platform {

// Draws the renderers of its object and its descendants as one unit at its own sorting
// layer and order: nothing of another drawable comes between them. Inside the group they
// keep their own order (sorting layer, then order, then their place in the hierarchy);
// a nested group is one member of its outer group.
class SortingGroup : public WorldRenderer {
public:
    // The renderers this group draws, in their drawing order.
    std::vector<WorldRenderer*> Members() const;

protected:
    void Record(DrawList& list) override;
};

}  // namespace Tessaly::Platform
