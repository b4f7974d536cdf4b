#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

// Where a command's coordinates live: world units seen through the main camera, or screen
// pixels (origin bottom-left, y up).
enum class DrawSpace { World, Screen };

enum class TextAlign { Left, Center, Right };

// A screen or world rectangle by its lower-left corner and size.
struct DrawRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// One primitive to draw. Drawing code records commands; the renderer rasterises them and
// tests read them, so what is drawn can be checked without a window.
struct DrawCommand {
    enum class Kind { Rect, Circle, Line, Text };
    Kind kind = Kind::Rect;
    DrawSpace space = DrawSpace::World;
    Color color;
    // Rect: centre, size and rotation (degrees). Circle: centre and radius.
    Vec2 center;
    Vec2 size;
    float rotation = 0.0f;
    float radius = 0.0f;
    // Line: points, width in the command's units, and per-point colours (empty: `color`).
    std::vector<Vec2> points;
    std::vector<Color> pointColors;
    float width = 0.0f;
    // Text: the string (rich-text tags allowed), size in pixels (Screen) or units (World),
    // alignment inside the box `center`/`size`. Rect and Circle may carry a short label.
    std::string text;
    // Rect and Circle: the placeholder sprite they stand for, drawn as its form (see
    // PlaceholderArt); never printed. Empty: a plain fill.
    std::string sprite;
    float fontSize = 0.0f;
    TextAlign align = TextAlign::Center;
    // Clip rectangle in the command's space (masks); w == 0 means none.
    DrawRect clip;
    // Who recorded it (scene-object path), for tests and the tree dump.
    std::string source;
};

class DrawList {
public:
    DrawCommand& Rect(DrawSpace space, Vec2 center, Vec2 size, Color color, float rotation = 0.0f) {
        DrawCommand& c = Push(DrawCommand::Kind::Rect, space, color);
        c.center = center;
        c.size = size;
        c.rotation = rotation;
        return c;
    }
    DrawCommand& Circle(DrawSpace space, Vec2 center, float radius, Color color) {
        DrawCommand& c = Push(DrawCommand::Kind::Circle, space, color);
        c.center = center;
        c.radius = radius;
        return c;
    }
    DrawCommand& Line(DrawSpace space, std::vector<Vec2> points, float width, Color color) {
        DrawCommand& c = Push(DrawCommand::Kind::Line, space, color);
        c.points = std::move(points);
        c.width = width;
        return c;
    }
    DrawCommand& Text(DrawSpace space, Vec2 center, Vec2 box, std::string text, float fontSize, Color color,
                      TextAlign align = TextAlign::Center) {
        DrawCommand& c = Push(DrawCommand::Kind::Text, space, color);
        c.center = center;
        c.size = box;
        c.text = std::move(text);
        c.fontSize = fontSize;
        c.align = align;
        return c;
    }

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    void Clear() { _commands.clear(); }

private:
    DrawCommand& Push(DrawCommand::Kind kind, DrawSpace space, Color color) {
        DrawCommand& c = _commands.emplace_back();
        c.kind = kind;
        c.space = space;
        c.color = color;
        return c;
    }
    std::vector<DrawCommand> _commands;
};

}  // namespace Tessaly::Platform
