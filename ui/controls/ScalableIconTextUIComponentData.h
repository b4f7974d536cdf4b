#pragma once

#include <string>

#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Components::UI {

// An icon beside a text: a price with its currency icon.
struct ScalableIconTextUIComponentData : Core::Behaviours::KBehaviourData {
    // The sprite's name.
    std::string Icon;
    std::string Text;
};

}  // namespace Tessaly::Swishvale::Components::UI
