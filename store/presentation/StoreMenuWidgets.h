#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
}  // namespace Tessaly::Platform

// The pieces the store's box and card-pack templates share.
namespace Tessaly::Swishvale::Store::StoreMenuWidgets {

// A dark veil with "..." over the parent, off at rest.
Platform::SceneObject& WaitingIndicator(Platform::SceneObject& parent, const std::string& name,
                                        Platform::Vec2 size);
// An animator with an "Idle" state and `state`, a clip that moves the child at `path` up by
// `lift` and back (a jump), or when `lift` is 0 tilts it left and right (a shake).
Platform::AnimationPlayer* Attention(Platform::SceneObject& card, const std::string& path, const char* state,
                                     float lift, float restY);

}  // namespace Tessaly::Swishvale::Store::StoreMenuWidgets
