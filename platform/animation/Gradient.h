#pragma once

#include <vector>

#include "platform/core/Color.h"

namespace Tessaly::Platform {

// A colour at a time 0..1 of a gradient; only its red, green and blue are used.
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// Blend mixes neighbouring keys; Fixed shows, at each time, the first key at or after it.
enum class GradientMode { Blend, Fixed };

// Colours along 0..1, from colour keys and separate alpha keys (the colours of lines).
class Gradient {
public:
    // Opaque white all along.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // From one colour (alpha included) at 0 to another at 1.
    static Gradient Between(Color start, Color end);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // The colour at `time`, clamped to 0..1; before the first key the first key holds,
    // after the last the last.
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
    GradientMode Mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

}  // namespace Tessaly::Platform
