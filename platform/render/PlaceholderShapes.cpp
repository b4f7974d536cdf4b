#include "platform/render/PlaceholderShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tessaly::Platform {
namespace {

using Tone = PlaceholderShapes::Tone;
using Mesh = PlaceholderShapes::Mesh;

constexpr int DISC_SEGMENTS = 40;

// A point of a mesh: where in the box, plus how far in units of the box's shorter side.
struct At {
    Vec2 box;
    Vec2 square{};
};

class Builder {
public:
    explicit Builder(Mesh& mesh) : _mesh(mesh) {}

    void Quad(At a, At b, At c, At d, Tone tone) {
        const int base = Add(a, tone);
        Add(b, tone);
        Add(c, tone);
        Add(d, tone);
        _mesh.indices.insert(_mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // An upright rectangle between two corners.
    void Rect(At low, At high, Tone tone) {
        Quad(low, {{high.box.x, low.box.y}, {high.square.x, low.square.y}}, high,
             {{low.box.x, high.box.y}, {low.square.x, high.square.y}}, tone);
    }
    void BoxRect(float x0, float y0, float x1, float y1, Tone tone) { Rect({{x0, y0}}, {{x1, y1}}, tone); }
    // The part of a ring around `centre` between radii r0 and r1 (square units) from angle a0
    // to a1 (degrees, counter-clockwise from +x); r0 0 makes a pie.
    void Arc(At centre, float r0, float r1, float a0, float a1, Tone tone) {
        const int segments = std::max(2, static_cast<int>(std::ceil(DISC_SEGMENTS * (a1 - a0) / 360.0f)));
        for (int i = 0; i < segments; ++i) {
            const float from =
                (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments)) * DEG_TO_RAD;
            const float to =
                (a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(segments)) * DEG_TO_RAD;
            auto point = [&](float angle, float r) {
                return At{centre.box, centre.square + Vec2{std::cos(angle), std::sin(angle)} * r};
            };
            if (r0 > 0.0f) {
                Quad(point(from, r0), point(from, r1), point(to, r1), point(to, r0), tone);
            } else {
                // No zero-area halves: SDL's software renderer takes a triangle pair for an
                // upright rectangle when it can, and a flat one can pass for its half.
                const int base = Add(point(from, 0.0f), tone);
                Add(point(from, r1), tone);
                Add(point(to, r1), tone);
                _mesh.indices.insert(_mesh.indices.end(), {base, base + 1, base + 2});
            }
        }
    }
    void Disc(At centre, float radius, Tone tone) { Arc(centre, 0.0f, radius, 0.0f, 360.0f, tone); }
    // A convex polygon, its points in square units around `anchor`.
    void Polygon(Vec2 anchor, std::initializer_list<Vec2> points, Tone tone) {
        const int base = static_cast<int>(_mesh.vertices.size());
        for (Vec2 p : points) Add({anchor, p}, tone);
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
            _mesh.indices.insert(_mesh.indices.end(), {base, base + i, base + i + 1});
    }
    // A straight stroke `width` wide (square units) between two points of the box.
    void Stroke(At from, At to, float width, Tone tone) {
        const Vec2 along = (to.box + to.square - from.box - from.square).Normalized();
        const Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f);
        Quad({from.box, from.square + side}, {to.box, to.square + side}, {to.box, to.square - side},
             {from.box, from.square - side}, tone);
    }
    void EndBase(bool round) {
        _mesh.baseIndices = _mesh.indices.size();
        _mesh.roundBase = round;
    }

private:
    int Add(At at, Tone tone) {
        _mesh.vertices.push_back({at.box, at.square, tone});
        return static_cast<int>(_mesh.vertices.size()) - 1;
    }
    Mesh& _mesh;
};

void FullBox(Builder& b) {
    b.BoxRect(-0.5f, -0.5f, 0.5f, 0.5f, Tone::Body);
    b.EndBase(false);
}

// Two shaded straps down a chest or one of its halves.
void Straps(Builder& b, float y0, float y1) {
    for (float x : {-0.3f, 0.3f}) b.BoxRect(x - 0.04f, y0, x + 0.04f, y1, Tone::Shade);
}

// A chest: the lid above a dark seam, straps over both and a light clasp on the seam.
void Box(Builder& b) {
    FullBox(b);
    Straps(b, -0.5f, 0.5f);
    b.BoxRect(-0.5f, 0.10f, 0.5f, 0.17f, Tone::Dark);
    b.Rect({{0.0f, 0.135f}, {-0.07f, -0.12f}}, {{0.0f, 0.135f}, {0.07f, 0.12f}}, Tone::Light);
}

// The halves of an opening chest: each carries its straps, its side of the seam and of the
// clasp.
void BoxHalf(Builder& b, bool lid) {
    FullBox(b);
    Straps(b, -0.5f, 0.5f);
    const float edge = lid ? -0.5f : 0.5f;
    const float inner = lid ? -0.36f : 0.36f;
    b.BoxRect(-0.5f, std::min(edge, inner), 0.5f, std::max(edge, inner), Tone::Dark);
    const float reach = lid ? 0.24f : -0.24f;
    b.Rect({{0.0f, edge}, {-0.07f, std::min(0.0f, reach)}}, {{0.0f, edge}, {0.07f, std::max(0.0f, reach)}},
           Tone::Light);
}

// A card: a dark frame, a light icon above the middle and a dark name band at the foot.
void Card(Builder& b) {
    constexpr float T = 0.06f;
    FullBox(b);
    b.Rect({{-0.5f, -0.5f}}, {{0.5f, -0.5f}, {0.0f, T}}, Tone::Dark);
    b.Rect({{-0.5f, 0.5f}, {0.0f, -T}}, {{0.5f, 0.5f}}, Tone::Dark);
    b.Rect({{-0.5f, -0.5f}, {0.0f, T}}, {{-0.5f, 0.5f}, {T, -T}}, Tone::Dark);
    b.Rect({{0.5f, -0.5f}, {-T, T}}, {{0.5f, 0.5f}, {0.0f, -T}}, Tone::Dark);
    b.Rect({{-0.5f, -0.5f}, {T, T}}, {{0.5f, -0.3f}, {-T, 0.0f}}, Tone::Dark);
    b.Disc({{0.0f, 0.18f}}, 0.17f, Tone::Light);
    b.Polygon({0.0f, 0.18f}, {{0.0f, 0.1f}, {-0.08f, 0.0f}, {0.0f, -0.1f}, {0.08f, 0.0f}}, Tone::Shade);
}

// A coin: a round piece with a dark rim, an inner ring and a glint.
void Coin(Builder& b) {
    b.Disc({}, 0.5f, Tone::Body);
    b.EndBase(true);
    b.Arc({}, 0.46f, 0.5f, 0.0f, 360.0f, Tone::Dark);
    b.Arc({}, 0.33f, 0.39f, 0.0f, 360.0f, Tone::Shade);
    b.Disc({{}, {-0.18f, 0.18f}}, 0.06f, Tone::Light);
}

// A cut gem: crown over a pointed pavilion, a light table, the girdle and two facet lines.
void Gem(Builder& b) {
    b.Polygon({}, {{-0.5f, 0.14f}, {0.0f, -0.48f}, {0.5f, 0.14f}, {0.3f, 0.4f}, {-0.3f, 0.4f}}, Tone::Body);
    b.EndBase(true);
    b.Polygon({}, {{-0.3f, 0.4f}, {0.0f, 0.14f}, {0.3f, 0.4f}}, Tone::Light);
    b.Stroke({{}, {-0.5f, 0.14f}}, {{}, {0.5f, 0.14f}}, 0.03f, Tone::Dark);
    b.Stroke({{}, {-0.2f, 0.14f}}, {{}, {0.0f, -0.46f}}, 0.025f, Tone::Dark);
    b.Stroke({{}, {0.2f, 0.14f}}, {{}, {0.0f, -0.46f}}, 0.025f, Tone::Dark);
}

// A court seen from above: painted keys at both ends, light boundary, half-way line and circle.
void Court(Builder& b) {
    constexpr float INSET = 0.04f;
    constexpr float LINE = 0.02f;
    FullBox(b);
    b.Rect({{-0.5f, 0.0f}, {INSET, -0.16f}}, {{-0.5f, 0.0f}, {INSET + 0.3f, 0.16f}}, Tone::Shade);
    b.Rect({{0.5f, 0.0f}, {-INSET - 0.3f, -0.16f}}, {{0.5f, 0.0f}, {-INSET, 0.16f}}, Tone::Shade);
    b.Rect({{-0.5f, -0.5f}, {INSET, INSET}}, {{0.5f, -0.5f}, {-INSET, INSET + LINE}}, Tone::Light);
    b.Rect({{-0.5f, 0.5f}, {INSET, -INSET - LINE}}, {{0.5f, 0.5f}, {-INSET, -INSET}}, Tone::Light);
    b.Rect({{-0.5f, -0.5f}, {INSET, INSET}}, {{-0.5f, 0.5f}, {INSET + LINE, -INSET}}, Tone::Light);
    b.Rect({{0.5f, -0.5f}, {-INSET - LINE, INSET}}, {{0.5f, 0.5f}, {-INSET, -INSET}}, Tone::Light);
    b.Rect({{0.0f, -0.5f}, {-LINE / 2, INSET}}, {{0.0f, 0.5f}, {LINE / 2, -INSET}}, Tone::Light);
    b.Arc({}, 0.15f, 0.15f + LINE, 0.0f, 360.0f, Tone::Light);
}

// A basketball: a dark rim and the two curved side seams (the middle stays the ball's colour).
void Ball(Builder& b) {
    b.Disc({}, 0.5f, Tone::Body);
    b.EndBase(true);
    b.Arc({}, 0.465f, 0.5f, 0.0f, 360.0f, Tone::Dark);
    b.Arc({{}, {1.0f, 0.0f}}, 0.735f, 0.77f, 152.0f, 208.0f, Tone::Dark);
    b.Arc({{}, {-1.0f, 0.0f}}, 0.735f, 0.77f, -28.0f, 28.0f, Tone::Dark);
}

// A hoop from the side: the rim in the sprite's colour, a light net narrowing below it.
void Hoop(Builder& b) {
    b.EndBase(false);
    b.BoxRect(-0.45f, 0.22f, 0.45f, 0.38f, Tone::Body);
    for (float x : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f})
        b.Stroke({{x, 0.22f}}, {{x * 0.55f, -0.45f}}, 0.03f, Tone::Light);
    b.Stroke({{-0.33f, -0.05f}}, {{0.33f, -0.05f}}, 0.03f, Tone::Light);
    b.Stroke({{-0.26f, -0.3f}}, {{0.26f, -0.3f}}, 0.03f, Tone::Light);
}

// A ring: a thick band with a dark inner edge and a light shine.
void Ring(Builder& b) {
    b.Arc({}, 0.28f, 0.5f, 0.0f, 360.0f, Tone::Body);
    b.EndBase(true);
    b.Arc({}, 0.28f, 0.32f, 0.0f, 360.0f, Tone::Dark);
    b.Arc({}, 0.42f, 0.45f, 0.0f, 360.0f, Tone::Light);
}

// A portrait: a light head and shoulders on the sprite's colour.
void Avatar(Builder& b) {
    FullBox(b);
    b.Disc({{}, {0.0f, 0.12f}}, 0.17f, Tone::Light);
    b.Arc({{0.0f, -0.5f}}, 0.0f, 0.32f, 0.0f, 180.0f, Tone::Light);
}

Mesh Build(PlaceholderForm form) {
    Mesh mesh;
    Builder b(mesh);
    switch (form) {
        case PlaceholderForm::Plain:
            FullBox(b);
            break;
        case PlaceholderForm::Box:
            Box(b);
            break;
        case PlaceholderForm::BoxLid:
            BoxHalf(b, true);
            break;
        case PlaceholderForm::BoxBody:
            BoxHalf(b, false);
            break;
        case PlaceholderForm::Card:
            Card(b);
            break;
        case PlaceholderForm::Coin:
            Coin(b);
            break;
        case PlaceholderForm::Gem:
            Gem(b);
            break;
        case PlaceholderForm::Court:
            Court(b);
            break;
        case PlaceholderForm::Ball:
            Ball(b);
            break;
        case PlaceholderForm::Hoop:
            Hoop(b);
            break;
        case PlaceholderForm::Ring:
            Ring(b);
            break;
        case PlaceholderForm::Avatar:
            Avatar(b);
            break;
    }
    return mesh;
}

constexpr std::size_t FORM_COUNT = static_cast<std::size_t>(PlaceholderForm::Avatar) + 1;

}  // namespace

const PlaceholderShapes::Mesh& PlaceholderShapes::Of(PlaceholderForm form) {
    static const std::array<Mesh, FORM_COUNT> meshes = [] {
        std::array<Mesh, FORM_COUNT> all;
        for (std::size_t i = 0; i < FORM_COUNT; ++i) all[i] = Build(static_cast<PlaceholderForm>(i));
        return all;
    }();
    return meshes[static_cast<std::size_t>(form)];
}

Color PlaceholderShapes::ToneOf(Tone tone, Color body) {
    switch (tone) {
        case Tone::Body:
            break;
        case Tone::Shade:
            return {body.r * 0.78f, body.g * 0.78f, body.b * 0.78f, body.a};
        case Tone::Dark:
            return {body.r * 0.5f, body.g * 0.5f, body.b * 0.5f, body.a};
        case Tone::Light:
            return Color::Lerp(body, Color::White(), 0.6f).WithAlpha(body.a);
    }
    return body;
}

}  // namespace Tessaly::Platform
