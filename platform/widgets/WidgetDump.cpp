#include "platform/widgets/WidgetDump.h"

#include "platform/headless/SceneDump.h"
#include "platform/scene/SceneObject.h"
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
        if (auto* control = object.Get<Selectable>()) entry["interactable"] = control->IsInteractable();
    });
}

}  // namespace Tessaly::Platform
