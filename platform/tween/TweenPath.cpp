/*
 * Lays a curve out as a flat point list plus a table of sampled lengths, then answers
 * share-of-length queries from that table. The constructor stores the points and sets the segment
 * count before it samples, because SegmentPoint reads both. PointAt finds the two samples around
 * the wanted length and gives SegmentPoint a parameter between them, and SegmentPoint evaluates
 * the curve itself. The queries change nothing, so they can come in any order.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Tessaly::Platform {
namespace {

constexpr float SAME_POINT = 1e-5f;

// The curve runs from p1 (t = 0) to p2 (t = 1); p0 and p3 only shape its direction at those ends.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vec3 Bezier(Vec3 p0, Vec3 c1, Vec3 c2, Vec3 p1, float t) {
    float u = 1.0f - t;
    return p0 * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + p1 * (t * t * t);
}

}  // namespace

TweenPath::TweenPath(PathType type, Vec3 start, const std::vector<Vec3>& points, int resolution)
    : _type(type) {
    // At least one step per segment, since the sampling below divides by it.
    resolution = std::max(resolution, 1);
    _points.push_back(start);
    if (type == PathType::CatmullRom) {
        // A repeated start would add a segment of no length.
        std::size_t first = (!points.empty() && (points[0] - start).Length() <= SAME_POINT) ? 1 : 0;
        _points.insert(_points.end(), points.begin() + static_cast<std::ptrdiff_t>(first), points.end());
        _segments = static_cast<int>(_points.size()) - 1;
    } else {
        std::size_t groups = points.size() / 3;
        if (points.size() % 3 != 0)
            Log::Warning(
                "[TweenPath] - Bezier: {0} points are not whole segments of three; the rest is ignored",
                points.size());
        for (std::size_t g = 0; g < groups; ++g) {
            // Stored in curve order: first control, second control, end.
            _points.push_back(points[g * 3 + 1]);
            // Input (E, A, B) is stored as A, B, E, so segment s starts at index 3s, on the end of
            // the one before.
            _points.push_back(points[g * 3 + 2]);
            _points.push_back(points[g * 3]);
        }
        _segments = static_cast<int>(groups);
    }

    _samples.push_back({0, 0.0f, 0.0f});
    Vec3 previous = start;
    for (int s = 0; s < _segments; ++s) {
        for (int k = 1; k <= resolution; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(resolution);
            Vec3 p = SegmentPoint(s, t);
            _length += (p - previous).Length();
            previous = p;
            _samples.push_back({s, t, _length});
        }
    }
}

Vec3 TweenPath::SegmentPoint(int segment, float t) const {
    if (_segments <= 0) return _points.empty() ? Vec3{} : _points[0];
    segment = std::clamp(segment, 0, _segments - 1);
    t = std::clamp(t, 0.0f, 1.0f);
    if (_type == PathType::CubicBezier) {
        std::size_t i = static_cast<std::size_t>(segment) * 3;
        return Bezier(_points[i], _points[i + 1], _points[i + 2], _points[i + 3], t);
    }
    std::size_t i = static_cast<std::size_t>(segment);
    Vec3 p1 = _points[i];
    Vec3 p2 = _points[i + 1];
    // Beyond the ends, mirror the neighbour so the curve leaves and arrives smoothly.
    Vec3 p0 = i > 0 ? _points[i - 1] : p1 * 2.0f - p2;
    // With just two points, 0 and 10, the mirrored neighbours are -10 and 20 and the formula comes
    // to 10t, a straight line.
    Vec3 p3 = i + 2 < _points.size() ? _points[i + 2] : p2 * 2.0f - p1;
    return CatmullRom(p0, p1, p2, p3, t);
}

Vec3 TweenPath::PointAt(float share) const {
    if (_segments <= 0 || _length <= 0.0f) return _points.empty() ? Vec3{} : _points[0];
    // The ends exactly, not as the curve's arithmetic rounds them.
    if (share >= 1.0f) return _points.back();
    if (share <= 0.0f) return _points[0];
    float wanted = share * _length;
    // Lengths never fall along the table, so a binary search works. With lengths 0, 4 and 10,
    // share 0.7 wants 7: it finds the sample at 10 and goes (7 - 4) / 6 = 0.5 of the way from the
    // one at 4.
    auto it = std::lower_bound(_samples.begin(), _samples.end(), wanted,
                               [](const Sample& s, float length) { return s.length < length; });
    if (it == _samples.begin()) return _points[0];
    if (it == _samples.end()) return _points.back();
    const Sample& after = *it;
    const Sample& before = *(it - 1);
    // The previous sample ends the previous segment where this one begins.
    float fromT = before.segment == after.segment ? before.t : 0.0f;
    float span = after.length - before.length;
    float f = span > 0.0f ? (wanted - before.length) / span : 0.0f;
    return SegmentPoint(after.segment, fromT + (after.t - fromT) * f);
}

std::vector<Vec3> TweenPath::Waypoints() const {
    std::vector<Vec3> waypoints;
    if (_points.empty()) return waypoints;
    waypoints.push_back(_points[0]);
    for (int s = 0; s < _segments; ++s) waypoints.push_back(SegmentPoint(s, 1.0f));
    return waypoints;
}

}  // namespace Tessaly::Platform
