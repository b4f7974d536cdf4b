/*
 * Builds a holder with an icon at its left edge and a bordered text over the rest, then gives both
 * to one component on the holder, which the caller receives.
 */
#include "ui/controls/IconText.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::UI::Controls {

Swishvale::Components::UI::ScalableIconTextUIComponent* IconText(Platform::SceneObject& parent,
                                                                 const IconTextDef& def) {
    using Screen = ScreenBuilder;
    Platform::SceneObject& holder =
        Screen::Rect(parent, {.name = def.name, .position = def.position, .size = def.size})->Object();
    // For a 200 x 50 holder the icon is 35 square and centred at x = -82.5, so its left edge meets
    // the holder's at -100.
    const float iconSize = def.size.y * 0.7f;
    Platform::Image* icon = Screen::Box(holder, {.name = "ImgIcon",
                                                 .position = {-def.size.x / 2.0f + iconSize / 2.0f, 0.0f},
                                                 .size = {iconSize, iconSize},
                                                 .color = def.iconColor});
    // Shifting by half the icon makes up for the narrower text: 165 wide and centred on 17.5, it
    // runs from -65, the icon's right edge, to 100.
    Swishvale::Components::UI::BorderedTextUIComponent* text =
        Screen::Bordered(holder, {.name = "TxtValue",
                                  .position = {iconSize / 2.0f, 0.0f},
                                  .size = {def.size.x - iconSize, def.size.y},
                                  .fontSize = def.fontSize});
    auto* component = holder.AddBehaviour<Swishvale::Components::UI::ScalableIconTextUIComponent>();
    component->SetParts(text, icon);
    return component;
}

}  // namespace Tessaly::UI::Controls
