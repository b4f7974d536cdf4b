#include "platform/widgets/WidgetDump.h"

#include "platform/animation/SpriteRenderer.h"
#include "platform/headless/SceneDump.h"
#include "platform/render/Camera.h"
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
        auto* control = object.Get<Selectable>();
        if (control != nullptr) entry["interactable"] = control->IsInteractable();
        // Where a finger would press it, or where a label stands: screen pixels, origin
        // bottom-left.
        if (control != nullptr || object.Get<Text>() != nullptr) {
            if (auto* rect = object.Get<RectTransform>(); rect && rect->RootCanvas()) {
                DrawRect bounds = rect->ScreenBounds();
                entry["screenRect"] = {bounds.x, bounds.y, bounds.w, bounds.h};
            }
        }
        // A world object through the main camera, for checks of a screenshot: its centre
        // and, for a sprite, the rectangle it covers (unrotated).
        const Camera* camera = Camera::Main();
        if (camera != nullptr && (object.Get<SpriteRenderer>() != nullptr || object.Get<WorldText>() != nullptr)) {
            const Vec3 world = object.GetTransform().Position();
            const Vec2 screen = camera->WorldToScreen({world.x, world.y});
            entry["screenPosition"] = {screen.x, screen.y};
        }
        if (auto* sprite = object.Get<SpriteRenderer>(); sprite != nullptr && camera != nullptr) {
            const Vec2 centre = camera->WorldToScreen(sprite->WorldCenter());
            const Vec2 size = sprite->WorldSize() * camera->PixelsPerUnit();
            entry["screenRect"] = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
            const Color colour = sprite->GetColor();
            entry["color"] = {colour.r, colour.g, colour.b, colour.a};
        }
    });
}

}  // namespace Tessaly::Platform
