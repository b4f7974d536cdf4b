#pragma once

#include <string>

#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Events {

class BlacktopRewardsView;

// The parts the Blacktop panels and popups share.
struct BlacktopPanelLayout {
    BlacktopPanelLayout() = delete;

    // The rewards block: five rows of a placement and its gem amount, in a box of `width`.
    static BlacktopRewardsView* RewardsBlock(Platform::SceneObject& parent, Platform::Vec2 position,
                                             float width);
    // A waiting marker of `size`, inactive.
    static Platform::SceneObject& Waiting(Platform::SceneObject& parent, const std::string& name,
                                          Platform::Vec2 position, Platform::Vec2 size);
};

}  // namespace Tessaly::Swishvale::Events
