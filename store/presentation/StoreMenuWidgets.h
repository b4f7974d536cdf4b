#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class ScalableIconTextUIComponent;
}

// The pieces the store's box and card-pack templates share.
namespace Tessaly::Swishvale::Store::StoreMenuWidgets {

// A price or a time: the icon left of the text, laid out by the component when it fills.
Components::UI::ScalableIconTextUIComponent* IconText(Platform::SceneObject& parent, const std::string& name,
                                                      Platform::Vec2 position, Platform::Vec2 size,
                                                      Platform::Color iconColor, float fontSize);
// A dark veil with "..." over the parent, off at rest.
Platform::SceneObject& WaitingIndicator(Platform::SceneObject& parent, const std::string& name,
                                        Platform::Vec2 size);
// An animator with an "Idle" state and `state`, a clip that moves the child at `path` up by
// `lift` and back (a jump), or when `lift` is 0 tilts it left and right (a shake).
Platform::AnimationPlayer* Attention(Platform::SceneObject& card, const std::string& path, const char* state,
                                     float lift, float restY);

}  // namespace Tessaly::Swishvale::Store::StoreMenuWidgets
