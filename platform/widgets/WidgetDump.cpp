#include "platform/widgets/WidgetDump.h"

#include <cmath>

#include "platform/animation/SpriteRenderer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/headless/SceneDump.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextGradient.h"
#include "platform/widgets/WorldText.h"

namespace Tessaly::Platform {

void WidgetDump::Install() {
    // A sound source: its clip, whether it plays and the volume heard (after mute and its
    // mixer group's gain).
    SceneDump::AddDescriber([](const SceneObject& object, nlohmann::json& entry) {
        if (auto* source = object.Get<AudioSource>())
            entry["audio"] = {{"clip", source->Clip() != nullptr ? source->Clip()->key : std::string()},
                              {"playing", source->IsPlaying()},
                              {"volume", source->EffectiveVolume()}};
    });
    SceneDump::AddDescriber([](const SceneObject& object, nlohmann::json& entry) {
        if (auto* text = object.Get<Text>()) entry["text"] = text->PlainText();
        // A text drawn with its vertex gradient says so; without one or with it off, nothing.
        if (auto* gradient = object.Get<TextGradient>(); gradient != nullptr && gradient->GradientOn())
            entry["gradient"] = true;
        else if (auto* worldText = object.Get<WorldText>())
            entry["text"] = worldText->PlainText();
        // The placeholder a picture stands for (the screen shows its form, never its name).
        if (auto* image = object.Get<Image>(); image != nullptr && !image->Sprite().empty())
            entry["sprite"] = image->Sprite();
        else if (auto* sprite = object.Get<SpriteRenderer>(); sprite != nullptr && !sprite->Sprite().empty())
            entry["sprite"] = sprite->Sprite();
        auto* control = object.Get<Selectable>();
        if (control != nullptr) entry["interactable"] = control->IsInteractable();
        // Where a finger would press it, where a label stands or a picture lies: screen
        // pixels, origin bottom-left. A label also gives the size it is drawn at (canvas
        // units) and where its lines fall.
        auto* text = object.Get<Text>();
        if (control != nullptr || text != nullptr || object.Get<Image>() != nullptr) {
            if (auto* rect = object.Get<RectTransform>(); rect && rect->RootCanvas()) {
                const DrawRect bounds = rect->ScreenBounds();
                entry["screenRect"] = {bounds.x, bounds.y, bounds.w, bounds.h};
                if (text != nullptr) {
                    const DrawRect local = rect->Rect();
                    const DrawRect lines = text->TextRect();
                    const float sx = local.w != 0.0f ? bounds.w / local.w : 1.0f;
                    const float sy = local.h != 0.0f ? bounds.h / local.h : 1.0f;
                    entry["fontSize"] = text->RenderedFontSize();
                    entry["textRect"] = {bounds.x + (lines.x - local.x) * sx,
                                         bounds.y + (lines.y - local.y) * sy, lines.w * sx, lines.h * sy};
                }
            }
        }
        // A world object through the main camera, for checks of a screenshot: its centre
        // and, for a sprite, the rectangle it covers (unrotated).
        const Camera* camera = Camera::Main();
        if (camera != nullptr &&
            (object.Get<SpriteRenderer>() != nullptr || object.Get<WorldText>() != nullptr)) {
            const Vec3 world = object.GetTransform().Position();
            const Vec2 screen = camera->WorldToScreen({world.x, world.y});
            entry["screenPosition"] = {screen.x, screen.y};
        }
        // A world label's drawn size (world units) and the rectangle its lines cover, placed
        // in its box by its alignment (unrotated).
        if (auto* worldText = object.Get<WorldText>(); worldText != nullptr && camera != nullptr) {
            const Vec3 scale = object.GetTransform().LossyScale();
            const Vec2 toScreen{std::fabs(scale.x) * camera->PixelsPerUnit(),
                                std::fabs(scale.y) * camera->PixelsPerUnit()};
            const float fontSize = worldText->RenderedFontSize();
            const Vec2 size = worldText->Measure(fontSize);
            const Vec2 drawn{size.x * toScreen.x, size.y * toScreen.y};
            const float room = worldText->BoxSize().x > 0.0f ? worldText->BoxSize().x * toScreen.x : drawn.x;
            const Vec2 centre = camera->WorldToScreen(object.GetTransform().Position().XY());
            float left = centre.x - drawn.x * 0.5f;
            if (worldText->Alignment() == TextAlign::Left) left = centre.x - room * 0.5f;
            if (worldText->Alignment() == TextAlign::Right) left = centre.x + room * 0.5f - drawn.x;
            entry["fontSize"] = fontSize;
            entry["textRect"] = {left, centre.y - drawn.y * 0.5f, drawn.x, drawn.y};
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
