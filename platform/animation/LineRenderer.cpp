/*
 * Turns the stored points into line segments for the draw list. Record takes the points in world
 * space from WorldPoints, then reads the width curve and the gradient at each segment's place
 * along the line.
 */
#include "platform/animation/LineRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Platform {

void LineRenderer::SetPositionCount(int count) {
    // A negative count becomes 0 first, as the cast would turn it into a huge size.
    _positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("[LineRenderer] - SetPosition: index {0} is outside the {1} points of {2}", index,
                     PositionCount(), Object().Name());
        return;
    }
    _positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return _positions[static_cast<std::size_t>(index)];
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> points;
    points.reserve(_positions.size());
    for (const Vec3& p : _positions)
        points.push_back(_useWorldSpace ? p.XY() : GetTransform().LocalToWorld(p.XY()));
    return points;
}

void LineRenderer::Record(DrawList& list) {
    std::vector<Vec2> points = WorldPoints();
    // One point makes no segment, and it would make `last` zero, the divisor below.
    if (points.size() < 2) return;
    float last = static_cast<float>(points.size() - 1);
    std::string source = Object().Path();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Shares count points, not distance: with 5 points, segment 1 runs from 0.25 to 0.5 and
        // takes its width at 0.375, however long it is.
        float from = static_cast<float>(i) / last;
        float to = static_cast<float>(i + 1) / last;
        float middle = 0.5f * (from + to);
        DrawCommand& command = list.Line(DrawSpace::World, {points[i], points[i + 1]}, WidthAt(middle),
                                         _gradient.Evaluate(middle));
        command.pointColors = {_gradient.Evaluate(from), _gradient.Evaluate(to)};
        command.source = source;
    }
}

}  // namespace Tessaly::Platform
