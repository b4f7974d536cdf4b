/*
 * Splits a button into a container with its label and a cover with the disabled text, then hands
 * both to the button, whose SetDisable swaps them.
 */
#include "ui/controls/DisabledLook.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::UI::Controls {

void AddDisabledLook(KButton& button, Platform::Vec2 size, const char* disabledLabel) {
    Platform::SceneObject& object = button.Object();
    Platform::SceneObject& normal = ScreenBuilder::Fill(object, "Normal");
    // A button without a "Label" child is accepted; its normal container then holds no label.
    if (Platform::SceneObject* label = object.FindChild("Label")) label->SetParent(&normal, false);
    Platform::Image* disable =
        ScreenBuilder::Box(object, {.name = "Disable", .size = size, .color = DISABLED_COVER});
    // The text keeps a margin inside the cover: a 300 x 100 button gets a 260 x 80 text at font
    // size 36.
    ScreenBuilder::TextIn(disable->Object(), {.name = "TxtDisabled",
                                              .size = {size.x - 40.0f, size.y - 20.0f},
                                              .text = disabledLabel,
                                              .fontSize = size.y * 0.36f,
                                              .color = ScreenPalette::MIST});
    disable->Object().SetActive(false);
    button.SetContainers(&normal, &disable->Object());
    // SetDisable returns at once while this flag is false, so the containers alone would not be
    // enough.
    button.SetHasDisable(true);
}

KButton* ButtonWithDisable(Platform::SceneObject& parent, const ScreenBuilder::ButtonDef& def,
                           const char* disabledLabel) {
    KButton* button = ScreenBuilder::Button(parent, def);
    AddDisabledLook(*button, def.size, disabledLabel);
    return button;
}

}  // namespace Tessaly::UI::Controls
