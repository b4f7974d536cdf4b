// The extensions that work on what is drawn: UI graphics, sprites, world texts and lines.

#include "framework/core/KExtensions.h"
#include "framework/utilities/KHtmlColor.h"
#include "platform/animation/Gradient.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WorldText.h"

namespace Tessaly::Extensions {
namespace {

using Platform::Color;

// Returns an empty optional after logging, which callers take as the signal to leave their target
// untouched; `where` names the calling helper in the warning.
std::optional<Color> ParseOrWarn(std::string_view colorHexString, std::string_view where) {
    auto color = Utilities::KHtmlColor::Parse(colorHexString);
    if (!color) Platform::Log::Warning("[KExtensions] - {0}: not a colour (Color: {1})", where, colorHexString);
    return color;
}

// Alpha comes from `target`, so one written in the colour text is ignored: "#FF000080" on a target
// with alpha 1 gives opaque red.
Color WithRgbOf(Color target, Color rgb) { return {rgb.r, rgb.g, rgb.b, target.a}; }

// One body serves graphics, sprite renderers and world texts, as it needs only their GetColor and
// SetColor.
template <typename T>
void SetRgb(T& target, std::string_view colorHexString) {
    if (auto color = ParseOrWarn(colorHexString, "SetColor")) target.SetColor(WithRgbOf(target.GetColor(), *color));
}

template <typename T>
void SetA(T& target, float alpha) {
    target.SetColor(target.GetColor().WithAlpha(alpha));
}

}  // namespace

int KExtensions::GetActiveChildCount(const Platform::RectTransform& rectTransform) {
    // Goes through the owning object to its transform, so both overloads share one counting rule.
    return GetActiveChildCount(rectTransform.Object().GetTransform());
}

void KExtensions::SetAlpha(Platform::Graphic& target, float alpha) { SetA(target, alpha); }
void KExtensions::SetAlpha(Platform::SpriteRenderer& target, float alpha) { SetA(target, alpha); }
void KExtensions::SetAlpha(Platform::WorldText& target, float alpha) { SetA(target, alpha); }

void KExtensions::SetColor(Platform::Graphic& target, std::string_view colorHexString) {
    SetRgb(target, colorHexString);
}
void KExtensions::SetColor(Platform::SpriteRenderer& target, std::string_view colorHexString) {
    SetRgb(target, colorHexString);
}
void KExtensions::SetColor(Platform::WorldText& target, std::string_view colorHexString) {
    SetRgb(target, colorHexString);
}

void KExtensions::SetFixedGradientColor(Platform::LineRenderer& line, std::string_view colorHexString) {
    auto color = ParseOrWarn(colorHexString, "SetFixedGradientColor");
    if (!color) return;
    Platform::Gradient gradient;
    // The first list holds the colour key and the second the alpha key. WithAlpha replaces any
    // alpha parsed from the text, so "#FF000080" still gives an opaque red line.
    gradient.SetKeys({{color->WithAlpha(1.0f), 0.0f}}, {{1.0f, 0.0f}});
    line.SetColorGradient(std::move(gradient));
}

}  // namespace Tessaly::Extensions
