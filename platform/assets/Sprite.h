#pragma once

#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/render/SpriteShape.h"

namespace Tessaly::Platform {

// A placeholder sprite: the game ships no art, so a sprite is a size, a colour, a shape and a
// short label in place of an image; the renderers draw the form its name calls for
// (PlaceholderArt) in its colour, and write neither name nor label on it. Everything but the
// name comes from the asset catalogue or is derived from the name, so the same name always
// looks the same, in every run and on every machine.
struct Sprite {
    using Shape = SpriteShape;

    std::string name;
    int width = 0;  // pixels
    int height = 0;
    Color color;
    Shape shape = Shape::Rect;
    std::string label;  // a short caption of the picture; never drawn

    // A sprite with the colour of its name and, when `label` is empty, the label of its name.
    static Sprite Placeholder(std::string name, int width, int height, Shape shape = Shape::Rect,
                              std::string label = {});

    // The colour the placeholder table gives the name (a box's rarity, a coin's gold), else a
    // bright, opaque colour picked by a hash of the name.
    static Color ColorFor(std::string_view name);
    // The name without its "Image_" or "Icon_" prefix, each run of underscores as one space,
    // at most LABEL_LIMIT characters: "Image_Card_SlowMo_S" gives "Card SlowMo S".
    static std::string LabelFor(std::string_view name);
    static constexpr std::size_t LABEL_LIMIT = 24;

    bool operator==(const Sprite&) const = default;
};

}  // namespace Tessaly::Platform
