#pragma once

#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/render/SpriteShape.h"

namespace Tessaly::Platform {

// A placeholder sprite: the game ships no art, so a sprite is a size, a colour, a shape and a
// short label that the renderers draw in place of an image. Everything but the name comes
// from the asset catalogue or is derived from the name, so the same name always looks the
// same, in every run and on every machine.
struct Sprite {
    using Shape = SpriteShape;

    std::string name;
    int width = 0;  // pixels
    int height = 0;
    Color color;
    Shape shape = Shape::Rect;
    std::string label;  // the text drawn on the placeholder

    // A sprite with the colour of its name and, when `label` is empty, the label of its name.
    static Sprite Placeholder(std::string name, int width, int height, Shape shape = Shape::Rect,
                              std::string label = {});

    // A bright, opaque colour picked by a hash of the name.
    static Color ColorFor(std::string_view name);
    // The name without its "Image_" or "Icon_" prefix, each run of underscores as one space,
    // at most LABEL_LIMIT characters: "Image_Card_SlowMo_S" gives "Card SlowMo S".
    static std::string LabelFor(std::string_view name);
    static constexpr std::size_t LABEL_LIMIT = 24;

    bool operator==(const Sprite&) const = default;
};

}  // namespace Tessaly::Platform
