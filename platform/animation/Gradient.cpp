/*
 * Colour and alpha are two independent key lists, sorted by SetKeys and read by Evaluate through
 * the same Sample template. Sample's binary search relies on that sorting. An empty colour list
 * gives white and an empty alpha list gives full opacity.
 */
#include "platform/animation/Gradient.h"

#include <algorithm>

namespace Tessaly::Platform {
namespace {

// The value of a list of keys (sorted by time) at `t`; `get` reads a key's value.
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    // Finds the first key at or after t, so a t exactly on a key gives that key's value in both
    // modes. Of several keys at one time the first answers there, while times just after blend
    // from the last, which makes a hard step.
    auto next =
        std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    if (next == keys.begin()) return get(keys.front());
    if (next == keys.end()) return get(keys.back());
    if (mode == GradientMode::Fixed) return get(*next);
    const Key& a = *(next - 1);
    const Key& b = *next;
    float span = b.time - a.time;
    // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.1 / 0.4 = 0.25, a quarter of the way from a to
    // b.
    float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    Value va = get(a);
    Value vb = get(b);
    return va + (vb - va) * f;
}

// Has just the operators Sample's blend needs; alpha is absent because it comes from its own keys.
struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};

}  // namespace

Gradient::Gradient()
    : Gradient({{Color::White(), 0.0f}, {Color::White(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Between(Color start, Color end) {
    return Gradient({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    // Stable, so keys sharing a time keep the order they were given in, which decides the two
    // sides of a hard step.
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    float t = std::clamp(time, 0.0f, 1.0f);
    Rgb rgb = Sample(_colorKeys, t, _mode, Rgb{1, 1, 1}, [](const GradientColorKey& k) {
        return Rgb{k.color.r, k.color.g, k.color.b};
    });
    float alpha = Sample(_alphaKeys, t, _mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace Tessaly::Platform
