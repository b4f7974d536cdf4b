#include "platform/widgets/WidgetDump.h"

#include "platform/headless/SceneDump.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WorldText.h"

namespace Tessaly::Platform {

void WidgetDump::Install() {
    SceneDump::AddDescriber([](const SceneObject& object, nlohmann::json& entry) {
        if (auto* text = object.Get<Text>())
            entry["text"] = text->PlainText();
        else if (auto* worldText = object.Get<WorldText>())
            entry["text"] = worldText->PlainText();
        if (auto* control = object.Get<Selectable>()) {
            entry["interactable"] = control->IsInteractable();
            // Where a finger would press it: screen pixels, origin bottom-left.
            if (auto* rect = object.Get<RectTransform>(); rect && rect->RootCanvas()) {
                DrawRect bounds = rect->ScreenBounds();
                entry["screenRect"] = {bounds.x, bounds.y, bounds.w, bounds.h};
            }
        }
    });
}

}  // namespace Tessaly::Platform
