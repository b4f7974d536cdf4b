/*
 * Draws a list of shape and text commands onto an SDL renderer, in list order, so later commands
 * cover earlier ones. Draw fills a View with the frame's scales, clears the target, then sets the
 * clip and picks a drawing method for each command. Shapes become triangles in target pixels and
 * go through Submit, which cuts far-off ones before SDL sees them. Text is laid out in runs whose
 * white pictures come from a cache and are tinted when copied. The cache lives across frames and
 * is aged by the frame counter, with old entries dropped after the last command.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/render/PlaceholderShapes.h"
#include "platform/render/RichText.h"

namespace Tessaly::Platform {

// Where a command's coordinates land on the target: SDL's pixels, origin top-left, y down.
struct Renderer::View {
    float outW = 0, outH = 0;
    // Screen pixels to target pixels.
    float sx = 1, sy = 1;
    // Null when Draw got no camera; Draw skips world-space commands then, so ToTarget does not
    // follow it.
    const Camera* camera = nullptr;
    float ppu = 1;

    Vec2 ToTarget(Vec2 p, DrawSpace space) const {
        Vec2 screen = space == DrawSpace::World ? camera->WorldToScreen(p) : p;
        // Screen y points up and target y down, hence the subtraction: on a target 1600 high with
        // sy 2, screen y 100 lands at 1600 - 200 = 1400.
        return {screen.x * sx, outH - screen.y * sy};
    }
    // A length along y of the command's space, in target pixels.
    float Length(float length, DrawSpace space) const {
        // With ppu 50 and sy 2, a world length of 3 becomes 300 target pixels, a screen length of
        // 3 becomes 6.
        return (space == DrawSpace::World ? length * ppu : length) * sy;
    }
    // The command's units per target pixel, both axes.
    Vec2 Scale(DrawSpace space) const {
        // One world unit spans ppu screen pixels, one screen unit spans one; at ppu 50 and sx 2
        // the x factor is 100.
        float unit = space == DrawSpace::World ? ppu : 1.0f;
        return {unit * sx, unit * sy};
    }
};

namespace {

SDL_Color ToSdl(Color c) {
    // Clamping comes first because a channel above 1 would wrap around in the byte; 0.5 gives
    // 127.5, which rounds to 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Beyond this no cut to the target can be computed exactly; nothing sensible is drawn there.
constexpr float MAX_COORDINATE = 1.0e9f;

SDL_Vertex Vertex(Vec2 p, SDL_Color color) {
    return SDL_Vertex{
        {std::clamp(p.x, -MAX_COORDINATE, MAX_COORDINATE), std::clamp(p.y, -MAX_COORDINATE, MAX_COORDINATE)},
        color,
        {0, 0}};
}

// SDL's software rasteriser overflows on coordinates a few ten thousand pixels out, and then
// draws nothing or garbage; triangles reaching that far are cut to a band around the target
// first, which changes nothing that can be seen.
constexpr float GUARD_BAND = 256.0f;

// The point a fraction `t` from a to b; in double, since a and b may be far apart.
SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, double t) {
    // The bytes are promoted to int, so y - x may be negative: from 200 to 100 at t 0.25 gives
    // 175.
    auto mix = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
    auto along = [t](float x, float y) { return static_cast<float>(x + (static_cast<double>(y) - x) * t); };
    return SDL_Vertex{{along(a.position.x, b.position.x), along(a.position.y, b.position.y)},
                      {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                       mix(a.color.a, b.color.a)},
                      {0, 0}};
}

// Keeps the part of `polygon` on the inner side of the line where coordinate `axis` (0: x,
// 1: y) equals `edge`; `keepBelow` tells which side is inner.
std::vector<SDL_Vertex> ClipPolygon(const std::vector<SDL_Vertex>& polygon, int axis, float edge,
                                    bool keepBelow) {
    auto coordinate = [axis](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    auto inside = [&](const SDL_Vertex& v) {
        return keepBelow ? coordinate(v) <= edge : coordinate(v) >= edge;
    };
    // Walks the edges in order, the closing one included, keeping each inner corner and adding a
    // point where an edge crosses the line. A triangle with one corner cut off comes out with four
    // corners; an empty polygon stays empty.
    std::vector<SDL_Vertex> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& a = polygon[i];
        const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
        bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) {
            // The ends lie on different sides here, so their coordinates differ and the divisor is
            // not zero. With the edge at 100, a at 40 and b at 160, t is 0.5.
            double t = (static_cast<double>(edge) - coordinate(a)) /
                       (static_cast<double>(coordinate(b)) - coordinate(a));
            out.push_back(Between(a, b, t));
        }
    }
    return out;
}

// Hands triangles to SDL, three indices each, in target pixels. `width` and `height` are the
// target's size, from which the guard band is measured.
void Submit(SDL_Renderer* target, float width, float height, const std::vector<SDL_Vertex>& vertices,
            const std::vector<int>& indices) {
    const float x0 = -GUARD_BAND, y0 = -GUARD_BAND, x1 = width + GUARD_BAND, y1 = height + GUARD_BAND;
    auto within = [&](const SDL_Vertex& v) {
        return v.position.x >= x0 && v.position.x <= x1 && v.position.y >= y0 && v.position.y <= y1;
    };
    // The usual case: with every vertex inside the band, the mesh goes out as it is, without
    // copying.
    if (std::all_of(vertices.begin(), vertices.end(), within)) {
        SDL_RenderGeometry(target, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        return;
    }
    std::vector<SDL_Vertex> cutVertices;
    std::vector<int> cutIndices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Each triangle is cut on its own and gets its own vertices, since the cut moves corners
        // that neighbours may share.
        std::vector<SDL_Vertex> poly = {vertices[indices[i]], vertices[indices[i + 1]],
                                        vertices[indices[i + 2]]};
        poly = ClipPolygon(poly, 0, x0, false);
        poly = ClipPolygon(poly, 0, x1, true);
        poly = ClipPolygon(poly, 1, y0, false);
        poly = ClipPolygon(poly, 1, y1, true);
        // Fewer than three corners means that the triangle lies wholly outside the band.
        if (poly.size() < 3) continue;
        int base = static_cast<int>(cutVertices.size());
        cutVertices.insert(cutVertices.end(), poly.begin(), poly.end());
        // Cutting a triangle by straight lines leaves a convex polygon, so a fan from its first
        // corner fills it: five corners give three triangles.
        for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k)
            cutIndices.insert(cutIndices.end(), {base, base + k, base + k + 1});
    }
    if (!cutIndices.empty()) {
        SDL_RenderGeometry(target, nullptr, cutVertices.data(), static_cast<int>(cutVertices.size()),
                           cutIndices.data(), static_cast<int>(cutIndices.size()));
    }
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A command whose numbers went bad (a tween divided by zero) is not drawn at all.
bool Finite(const DrawCommand& c) {
    // NaN has to be stopped here, because the clamp in Vertex would hand it on unchanged and the
    // rounding in ApplyClip has no valid result for it.
    if (!Finite(c.center) || !Finite(c.size) || !std::isfinite(c.rotation) || !std::isfinite(c.radius) ||
        !std::isfinite(c.width) || !std::isfinite(c.fontSize) || !std::isfinite(c.clip.x) ||
        !std::isfinite(c.clip.y) || !std::isfinite(c.clip.w) || !std::isfinite(c.clip.h))
        return false;
    return std::all_of(c.points.begin(), c.points.end(), [](Vec2 p) { return Finite(p); });
}

// Fills a disc with triangles around its centre; centre and radius are already in target pixels.
// DrawLine uses it for joints as well.
void FillFan(SDL_Renderer* target, float width, float height, Vec2 centre, float radius, SDL_Color color) {
    if (radius <= 0.0f || color.a == 0) return;
    // More segments for larger discs: radius 40 gives 30, radius 10 is raised to 16 and radius 200
    // is held at 128.
    int segments = std::clamp(static_cast<int>(radius * 0.75f), 16, 128);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(segments + 1);
    indices.reserve(segments * 3);
    vertices.push_back(Vertex(centre, color));
    for (int i = 0; i < segments; ++i) {
        float angle = 2.0f * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(segments);
        vertices.push_back(
            Vertex({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}, color));
        // Vertex 0 is the centre. The modulo closes the disc: with 16 segments the last triangle
        // is 0, 16, 1.
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
    }
    Submit(target, width, height, vertices, indices);
}

// A colour that reads on `fill`: black on light fills, white on dark ones.
Color LabelColor(Color fill) {
    // The weights follow the eye's sensitivity, green counting most. Pure red gives 0.299 and a
    // white label, yellow gives 0.886 and a black one.
    float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    // The fill's alpha is kept so that a label fades together with its shape.
    return luminance > 0.55f ? Color(0, 0, 0, fill.a) : Color(1, 1, 1, fill.a);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, Fonts& fonts) : _target(target), _fonts(fonts) {}

// The cached textures belong to the SDL renderer, which frees them when it is destroyed, so this
// has to run while that renderer still exists.
Renderer::~Renderer() {
    ClearTextCache();
}

// Entries for blank text hold no texture, hence the null check.
void Renderer::ClearTextCache() {
    for (auto& [key, entry] : _texts)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    _texts.clear();
}

void Renderer::Draw(const DrawList& list, const Camera* camera, Color background) {
    // Counted before any drawing, so texts used below are stamped with this frame and survive
    // EvictTexts at the end.
    ++_frame;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_target, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error("Renderer: the target has no size ({0})", SDL_GetError());
        return;
    }
    View view;
    view.outW = static_cast<float>(w);
    view.outH = static_cast<float>(h);
    Vec2 screen = Camera::ScreenSize();
    // Screen pixels and target pixels may differ, as when a frame is drawn into a larger picture;
    // a screen without size falls back to a factor of 1.
    view.sx = screen.x > 0 ? view.outW / screen.x : 1.0f;
    view.sy = screen.y > 0 ? view.outH / screen.y : 1.0f;
    view.camera = camera;
    view.ppu = camera ? camera->PixelsPerUnit() : 1.0f;

    // SDL may still hold a clip from earlier drawing. Removing it and resetting _clipOn together
    // brings the flag in line with SDL, which ApplyClip relies on.
    SDL_RenderSetClipRect(_target, nullptr);
    _clipOn = false;
    SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawBlendMode(_target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_target, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(_target);
    // Untextured triangles use the renderer's blend mode, so see-through shapes need blending
    // switched on before the first command.
    SDL_SetRenderDrawBlendMode(_target, SDL_BLENDMODE_BLEND);

    for (const DrawCommand& c : list.Commands()) {
        if (c.space == DrawSpace::World && !camera) {
            // The flag keeps this to a single log line instead of one per command and frame.
            if (!_warnedNoCamera) {
                Log::Warning("Renderer: no camera; world-space commands are not drawn");
                _warnedNoCamera = true;
            }
            continue;
        }
        // The number check must come first, since ApplyClip rounds the clip to integers.
        if (!Finite(c) || !ApplyClip(c, view)) continue;
        switch (c.kind) {
            case DrawCommand::Kind::Rect:
                if (c.sprite.empty())
                    DrawRect(c, view);
                else
                    DrawPlaceholder(c, false, view);
                // Drawn after the shape, so the label lies on top of it.
                if (!c.text.empty()) DrawLabel(c, c.size, view);
                break;
            case DrawCommand::Kind::Circle:
                if (c.sprite.empty())
                    DrawCircle(c, view);
                else
                    DrawPlaceholder(c, true, view);
                // A circle's label is fitted into the square around the circle.
                if (!c.text.empty()) DrawLabel(c, {2 * c.radius, 2 * c.radius}, view);
                break;
            case DrawCommand::Kind::Line:
                DrawLine(c, view);
                break;
            case DrawCommand::Kind::Text:
                DrawText(c, c.text, c.fontSize, c.color, view);
                break;
        }
    }
    // Leaves the target unclipped for whatever is drawn on it next.
    SDL_RenderSetClipRect(_target, nullptr);
    _clipOn = false;
    EvictTexts();
}

// Sets SDL's clip for one command and tells whether anything can show. A width of zero or less
// means no clip at all, whereas a height of zero or less with a positive width hides the command.
bool Renderer::ApplyClip(const DrawCommand& c, const View& view) {
    if (c.clip.w <= 0.0f) {
        if (_clipOn) SDL_RenderSetClipRect(_target, nullptr);
        _clipOn = false;
        return true;
    }
    if (c.clip.h <= 0.0f) return false;  // a collapsed mask shows nothing
    Vec2 a = view.ToTarget({c.clip.x, c.clip.y}, c.space);
    Vec2 b = view.ToTarget({c.clip.x + c.clip.w, c.clip.y + c.clip.h}, c.space);
    // The y flip puts the clip's lower edge at the larger target y, so the corners are sorted. At
    // scale 1 on a target 100 high, y 10 with height 20 gives 90 and 70, hence y0 70 and y1 90.
    int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
    int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, static_cast<int>(view.outW));
    y1 = std::min(y1, static_cast<int>(view.outH));
    // Nothing of the clip lies on the target. SDL's clip and _clipOn both stay as they were, so
    // they still agree for the next command.
    if (x1 <= x0 || y1 <= y0) return false;
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(_target, &rect);
    _clipOn = true;
    return true;
}

void Renderer::DrawRect(const DrawCommand& c, const View& view) {
    SDL_Color color = ToSdl(c.color);
    if (color.a == 0) return;
    Vec2 half = c.size * 0.5f;
    const Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    std::vector<SDL_Vertex> vertices(4);
    for (int i = 0; i < 4; ++i) {
        // Turned around the rectangle's own centre while y still points up; ToTarget flips it
        // afterwards.
        Vec2 p = c.rotation != 0.0f ? Rotate(corners[i], c.rotation) : corners[i];
        vertices[i] = Vertex(view.ToTarget(c.center + p, c.space), color);
    }
    Submit(_target, view.outW, view.outH, vertices, {0, 1, 2, 0, 2, 3});
}

// The radius is scaled by the y factor alone, so the disc stays round even when sx and sy differ.
void Renderer::DrawCircle(const DrawCommand& c, const View& view) {
    FillFan(_target, view.outW, view.outH, view.ToTarget(c.center, c.space), view.Length(c.radius, c.space),
            ToSdl(c.color));
}

void Renderer::DrawPlaceholder(const DrawCommand& c, bool circle, const View& view) {
    const PlaceholderForm form = PlaceholderArt::Shipped().FormFor(c.sprite);
    if (form == PlaceholderForm::Plain) {
        // A plain form needs no mesh; the command's own shape is its whole picture.
        circle ? DrawCircle(c, view) : DrawRect(c, view);
        return;
    }
    if (c.color.a <= 0.0f) return;
    const PlaceholderShapes::Mesh& mesh = PlaceholderShapes::Of(form);
    const Vec2 size = circle ? Vec2{2 * c.radius, 2 * c.radius} : c.size;
    // A circle stands in for a whole box: its disc, with a boxed form's details in the
    // square inside it.
    std::size_t first = 0;
    // Shrinks the mesh towards its centre; 1 leaves it filling the box.
    float inscribe = 1.0f;
    if (circle && !mesh.roundBase) {
        DrawCircle(c, view);
        // The disc just drawn replaces the form's fill, so the indices of that fill are skipped.
        first = mesh.baseIndices;
        // One over the square root of two, which puts a square's corners on the circle. At radius
        // 50 a box corner moves from 50 to about 35.4 on each axis, 50 from the centre.
        inscribe = 0.70710678f;
    }
    // The size may be negative, so the shorter side is taken without sign: 200 by -80 gives 80.
    const float side = std::min(std::abs(size.x), std::abs(size.y));
    // The order must match the Tone enum, because each vertex's tone indexes this array.
    const SDL_Color tones[] = {ToSdl(PlaceholderShapes::ToneOf(PlaceholderShapes::Tone::Body, c.color)),
                               ToSdl(PlaceholderShapes::ToneOf(PlaceholderShapes::Tone::Shade, c.color)),
                               ToSdl(PlaceholderShapes::ToneOf(PlaceholderShapes::Tone::Dark, c.color)),
                               ToSdl(PlaceholderShapes::ToneOf(PlaceholderShapes::Tone::Light, c.color))};
    // All vertices are converted, even those of a skipped fill, so the mesh's indices can be used
    // unchanged.
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const PlaceholderShapes::Vertex& v : mesh.vertices) {
        Vec2 local{(v.box.x * size.x + v.square.x * side) * inscribe,
                   (v.box.y * size.y + v.square.y * side) * inscribe};
        if (c.rotation != 0.0f) local = Rotate(local, c.rotation);
        vertices.push_back(Vertex(view.ToTarget(c.center + local, c.space), tones[static_cast<int>(v.tone)]));
    }
    std::vector<int> indices(mesh.indices.begin() + static_cast<std::ptrdiff_t>(first), mesh.indices.end());
    if (!indices.empty()) Submit(_target, view.outW, view.outH, vertices, indices);
}

void Renderer::DrawLine(const DrawCommand& c, const View& view) {
    if (c.points.size() < 2) return;
    // A line is at least one target pixel wide, so thin ones do not vanish: a width of 0.2 still
    // gives a half width of 0.5.
    float half = std::max(view.Length(c.width, c.space), 1.0f) * 0.5f;
    auto colorAt = [&](std::size_t i) {
        // Points beyond the end of pointColors take the command's colour.
        return ToSdl(i < c.pointColors.size() ? c.pointColors[i] : c.color);
    };
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i + 1 < c.points.size(); ++i) {
        Vec2 p0 = view.ToTarget(c.points[i], c.space);
        Vec2 p1 = view.ToTarget(c.points[i + 1], c.space);
        Vec2 dir = (p1 - p0).Normalized();
        // A segment without direction, such as a repeated point, has no normal to widen along.
        if (dir == Vec2{}) continue;
        // The direction turned by a quarter and scaled to half the width; each segment becomes a
        // quad whose colour runs from one point's to the next.
        Vec2 normal{-dir.y * half, dir.x * half};
        SDL_Color c0 = colorAt(i), c1 = colorAt(i + 1);
        int base = static_cast<int>(vertices.size());
        vertices.push_back(Vertex(p0 + normal, c0));
        vertices.push_back(Vertex(p1 + normal, c1));
        vertices.push_back(Vertex(p1 - normal, c1));
        vertices.push_back(Vertex(p0 - normal, c0));
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!vertices.empty()) Submit(_target, view.outW, view.outH, vertices, indices);
    // Round joints close the wedges between wide segments; only where they cannot show as
    // darker overlaps of a see-through line.
    if (half >= 1.5f) {
        // Inner points alone get a joint; the line's two ends stay flat.
        for (std::size_t i = 1; i + 1 < c.points.size(); ++i) {
            SDL_Color color = colorAt(i);
            if (color.a == 255)
                FillFan(_target, view.outW, view.outH, view.ToTarget(c.points[i], c.space), half, color);
        }
    }
}

void Renderer::DrawLabel(const DrawCommand& c, Vec2 box, const View& view) {
    float size = c.fontSize;
    // A positive font size on the command is used as it is; otherwise one is derived from the box.
    if (size <= 0.0f) {
        // Fit the label inside its shape: a third of the height, narrower for long labels.
        float chars = static_cast<float>(std::max<std::size_t>(RichText::Strip(c.text).size(), 1));
        // The width limit counts about 0.6 of the font size per character, without markup. In a
        // box of 200 by 100, 10 characters get min(30, 33.3) = 30 and 20 characters get 16.7. The
        // count is at least 1, so the division holds for text that is all markup.
        size = std::min(std::abs(box.y) * 0.3f, std::abs(box.x) / (chars * 0.6f));
    }
    // The copy keeps centre, rotation, alignment and kind, and takes the box as its size because
    // DrawText aligns lines within c.size. As the kind is not Text, a label gets no gradient.
    DrawCommand label = c;
    label.size = box;
    DrawText(label, c.text, size, LabelColor(c.color), view);
}

void Renderer::DrawText(const DrawCommand& c, const std::string& text, float fontSize, Color color,
                        const View& view) {
    // Works in two passes: the first fetches every run and measures the lines, the second copies
    // them. The block's full height must be known before its first line can be centred on the
    // command's centre.
    if (text.empty() || fontSize <= 0.0f) return;
    if (!_fonts.Load()) return;
    Vec2 scale = view.Scale(c.space);
    // Pixels on the target per unit of the command's font size.
    float toPixels = scale.y;

    // A run ready to copy. `picture` points into the text cache, which drops entries after the
    // last command of a frame, not while a text is being drawn.
    struct Placed {
        const CachedText* picture;
        SDL_Color color;
        int ascent;
    };
    // Height and ascent are the largest among the runs, so runs of mixed sizes fit and share a
    // baseline.
    struct Line {
        std::vector<Placed> runs;
        float width = 0;
        float height = 0;
        float ascent = 0;
    };
    std::vector<Line> lines;
    float blockHeight = 0;
    for (const RichLine& richLine : RichText::ParseLines(text, color, fontSize)) {
        Line line;
        // An empty line has no run to measure, so it takes its height from the regular face at the
        // command's font size.
        if (richLine.empty()) {
            TTF_Font* face = _fonts.Face(false, static_cast<int>(std::lround(fontSize * toPixels)));
            if (!face) return;
            line.height = static_cast<float>(TTF_FontLineSkip(face));
        }
        for (const TextRun& run : richLine) {
            int pixels = static_cast<int>(std::lround(run.size * toPixels));
            // Text that rounds to zero pixels cannot be rendered and takes no room.
            if (pixels <= 0) continue;
            TTF_Font* face = _fonts.Face(run.bold, pixels);
            // Nothing has been copied yet, so a face that cannot be had leaves out the whole text
            // rather than part of it.
            if (!face) return;
            const CachedText* picture = Text(run.bold, pixels, run.text);
            if (!picture) continue;
            int ascent = TTF_FontAscent(face);
            line.runs.push_back({picture, ToSdl(run.color), ascent});
            line.width += static_cast<float>(picture->width);
            line.height = std::max(line.height, static_cast<float>(TTF_FontLineSkip(face)));
            line.ascent = std::max(line.ascent, static_cast<float>(ascent));
        }
        blockHeight += line.height;
        lines.push_back(std::move(line));
    }

    Vec2 centre = view.ToTarget(c.center, c.space);
    // A text a million pixels away cannot reach the target (its sizes are capped).
    if (std::abs(centre.x) > 1.0e6f || std::abs(centre.y) > 1.0e6f) return;
    // The box is scaled by the x factor, while glyph sizes above follow the y factor.
    float boxW = std::abs(c.size.x) * scale.x;
    float left = centre.x - boxW * 0.5f;
    float top = centre.y - blockHeight * 0.5f;
    // `top` moves down line by line; the gradient needs the block's fixed start.
    const float blockTop = top;
    // A text command with two point colours (a text's gradient, see TextGradient) is shaded
    // from the first (top) to the second (foot of the block): each run is drawn in horizontal
    // bands, each tinted at its middle's height.
    const bool gradient = c.kind == DrawCommand::Kind::Text && c.pointColors.size() == 2;
    auto blit = [&](SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color colour) {
        // The tint is state of the texture, and runs with equal text, size and weight share one
        // texture, so it is set before each copy.
        SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(texture, colour.a);
        if (c.rotation != 0.0f) {
            // SDL turns clockwise on a y-down target; our angles turn counter-clockwise.
            SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
            SDL_RenderCopyExF(_target, texture, src, &dst, -c.rotation, &pivot, SDL_FLIP_NONE);
        } else if (dst.x < view.outW && dst.x + dst.w > 0 && dst.y < view.outH && dst.y + dst.h > 0) {
            // Unrotated runs wholly off the target are skipped; a rotated one is not tested, as
            // its upright rectangle does not tell where it lands.
            SDL_RenderCopyF(_target, texture, src, &dst);
        }
    };
    for (const Line& line : lines) {
        float x = left;
        if (c.align == TextAlign::Center) x = centre.x - line.width * 0.5f;
        // With the box's left edge at 100, a box width of 200 and a line width of 150, the line
        // starts at 150.
        if (c.align == TextAlign::Right) x = left + boxW - line.width;
        // Runs hang from this by their own ascent: beside a run of ascent 30, one of ascent 20
        // starts 10 pixels lower.
        float baseline = top + line.ascent;
        for (const Placed& run : line.runs) {
            // Blank runs have no texture, but still move x on below.
            if (run.picture->texture && run.color.a > 0) {
                SDL_FRect dst{x, baseline - static_cast<float>(run.ascent),
                              static_cast<float>(run.picture->width),
                              static_cast<float>(run.picture->height)};
                if (!gradient) {
                    blit(run.picture->texture, nullptr, dst, run.color);
                } else {
                    const int height = run.picture->height;
                    // No more bands than pixel rows, so each band of a picture with any height has
                    // at least one row.
                    const int bands = std::clamp(height, 1, GRADIENT_BANDS);
                    for (int band = 0; band < bands; ++band) {
                        // Integer edges make the bands meet without gap or overlap: 10 rows in 4
                        // bands split at 0, 2, 5, 7 and 10.
                        const int from = height * band / bands;
                        const int to = height * (band + 1) / bands;
                        if (to <= from) continue;
                        const SDL_Rect src{0, from, run.picture->width, to - from};
                        const SDL_FRect part{dst.x, dst.y + static_cast<float>(from), dst.w,
                                             static_cast<float>(to - from)};
                        // Measured from the top of the block, not of the run, so the gradient runs
                        // on across lines: 20 pixels down a block of 80 gives t 0.25.
                        const float middle = part.y + part.h * 0.5f - blockTop;
                        const float t =
                            blockHeight > 0.0f ? std::clamp(middle / blockHeight, 0.0f, 1.0f) : 0.0f;
                        const Color shade = Color::Lerp(c.pointColors[0], c.pointColors[1], t);
                        auto tint = [](std::uint8_t channel, float factor) {
                            return static_cast<std::uint8_t>(
                                std::lround(channel * std::clamp(factor, 0.0f, 1.0f)));
                        };
                        // The gradient multiplies the run's colour, alpha included: a white run
                        // shows the gradient itself, a channel of 200 under a factor of 0.5
                        // becomes 100.
                        const SDL_Color colour{tint(run.color.r, shade.r), tint(run.color.g, shade.g),
                                               tint(run.color.b, shade.b), tint(run.color.a, shade.a)};
                        blit(run.picture->texture, &src, part, colour);
                    }
                }
            }
            x += static_cast<float>(run.picture->width);
        }
        top += line.height;
    }
}

// Returns the cached picture of one run, making it on first use, or null when it cannot be made.
// The cache keeps ownership of the texture.
const Renderer::CachedText* Renderer::Text(bool bold, int pixelSize, const std::string& text) {
    // Size and weight come before the text, as in "24b|Hi", so no text can be mistaken for
    // another's size or weight.
    std::string key = std::to_string(pixelSize) + (bold ? "b|" : "r|") + text;
    if (auto it = _texts.find(key); it != _texts.end()) {
        // Marks the entry as used in this frame, which keeps EvictTexts from dropping it.
        it->second.lastUsed = _frame;
        return &it->second;
    }
    TTF_Font* face = _fonts.Face(bold, pixelSize);
    if (!face) return nullptr;
    CachedText entry;
    entry.lastUsed = _frame;
    // Measured without drawing, because blank text gets no texture but its width still spaces the
    // runs around it.
    if (TTF_SizeUTF8(face, text.c_str(), &entry.width, &entry.height) != 0) return nullptr;
    bool blank = std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' ' || ch == '\t'; });
    if (!blank) {
        // Drawn white once, tinted per use, so a colour change does not redraw the glyphs.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) {
            Log::Warning("Renderer: could not draw the text \"{0}\": {1}", text, TTF_GetError());
            return nullptr;
        }
        // The texture holds its own copy of the pixels, so the surface can be freed once its size
        // has been read.
        entry.texture = SDL_CreateTextureFromSurface(_target, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        if (!entry.texture) {
            Log::Warning("Renderer: could not keep the text \"{0}\": {1}", text, SDL_GetError());
            // A failure is not stored, so the next use tries again.
            return nullptr;
        }
        // The glyphs' soft edges are in the alpha channel and need blending to show.
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    return &_texts.emplace(std::move(key), entry).first->second;
}

void Renderer::EvictTexts() {
    for (auto it = _texts.begin(); it != _texts.end();) {
        // An entry goes once more than TEXT_CACHE_FRAMES frames have passed since its last use;
        // one used in this frame stays.
        if (it->second.lastUsed + TEXT_CACHE_FRAMES < _frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // Erasing invalidates the iterator, so the walk goes on from the one that erase
            // returns.
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Tessaly::Platform
