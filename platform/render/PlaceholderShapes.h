#pragma once

#include <vector>

#include "platform/render/PlaceholderArt.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

// The drawn forms of placeholder sprites as triangle meshes, built once per form and placed
// by the renderer in each sprite's box. A vertex sits at `box` times the box's size plus
// `square` times its shorter side, so round parts stay round in any box; both are measured
// from the box's centre, y up. Each vertex has a tone of the sprite's colour.
//
// The sprite's colour keeps most of the box and its centre (screens and tests read it
// there); the details are narrow bands, rims and small marks around it.
class PlaceholderShapes {
public:
    enum class Tone { Body, Shade, Dark, Light };
    struct Vertex {
        Vec2 box;
        Vec2 square;
        Tone tone = Tone::Body;
    };
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        // The first `baseIndices` indices are the form's outline fill; the rest its details.
        std::size_t baseIndices = 0;
        // The outline is the box's inscribed disc (or inside it), not the whole box.
        bool roundBase = false;
    };

    static const Mesh& Of(PlaceholderForm form);
    // A tone of `body`, alpha kept.
    static Color ToneOf(Tone tone, Color body);
};

}  // namespace Tessaly::Platform
