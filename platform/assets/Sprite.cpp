/*
 * Derives a sprite's colour and caption from its name, with no image involved. Placeholder asks
 * ColorFor, which prefers the shipped table and otherwise hashes the name, and uses LabelFor only
 * when no label is given.
 */
#include "platform/assets/Sprite.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/render/PlaceholderArt.h"

namespace Tessaly::Platform {
namespace {

std::uint32_t HashName(std::string_view name) {
    // FNV-1a: stable across compilers and runs, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps the hash the same where plain char is signed.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Expects hue from 0 to below 360. Hue 90, saturation 0.5 and value 0.8 give c 0.4, x 0.2 and m
// 0.4, so the result is (0.6, 0.8, 0.4).
Color FromHsv(float hue, float saturation, float value) {
    float c = value * saturation;
    float h = hue / 60.0f;
    float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    float m = value - c;
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace

Sprite Sprite::Placeholder(std::string name, int width, int height, Shape shape, std::string label) {
    Sprite sprite;
    // Colour and label both read name, so they must come before it is moved.
    sprite.color = ColorFor(name);
    sprite.label = label.empty() ? LabelFor(name) : std::move(label);
    sprite.name = std::move(name);
    sprite.width = width;
    sprite.height = height;
    sprite.shape = shape;
    return sprite;
}

Color Sprite::ColorFor(std::string_view name) {
    if (std::optional<Color> given = PlaceholderArt::Shipped().ColorFor(name)) return *given;
    std::uint32_t hash = HashName(name);
    float hue = static_cast<float>(hash % 360u);
    // Saturation runs from 0.45 to 0.84 and value from 0.70 to 0.94.
    float saturation = 0.45f + static_cast<float>((hash >> 9) % 40u) / 100.0f;
    float value = 0.70f + static_cast<float>((hash >> 17) % 25u) / 100.0f;
    return FromHsv(hue, saturation, value);
}

std::string Sprite::LabelFor(std::string_view name) {
    for (std::string_view prefix : {std::string_view("Image_"), std::string_view("Icon_")}) {
        // A name that is nothing but the prefix keeps it, so "Icon_" gives "Icon" and not an empty
        // label.
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix) {
            name.remove_prefix(prefix.size());
            break;
        }
    }
    std::string label;
    for (char c : name) {
        if (label.size() == LABEL_LIMIT) break;
        if (c != '_') {
            label.push_back(c);
        } else if (!label.empty() && label.back() != ' ') {
            label.push_back(' ');
        }
    }
    while (!label.empty() && label.back() == ' ') label.pop_back();
    return label;
}

}  // namespace Tessaly::Platform
