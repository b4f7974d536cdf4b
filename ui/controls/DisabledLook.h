#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Math.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::UI::Controls {

class KButton;

// The grey of a disabled button's cover.
inline constexpr Platform::Color DISABLED_COVER = Platform::Color::FromBytes(96, 104, 128);

// Gives a button of `size` its disabled look: its own label moves under a "Normal" child, and
// a grey "Disable" cover saying `disabledLabel` (hidden until KButton::SetDisable shows it)
// lies beside it.
void AddDisabledLook(KButton& button, Platform::Vec2 size, const char* disabledLabel);

// A screen builder button with that look.
KButton* ButtonWithDisable(Platform::SceneObject& parent, const ScreenBuilder::ButtonDef& def,
                           const char* disabledLabel);

}  // namespace Tessaly::UI::Controls
