#pragma once

#include <vector>

#include "platform/scene/Math.h"

namespace Tessaly::Platform {

enum class PathType {
    // A smooth curve through every point, in order.
    CatmullRom,
    // Cubic Bézier segments; each segment is written as three points: its end point, then
    // its first control point (near the segment's start), then its second (near its end).
    CubicBezier,
};

// The curve a path tween follows, from a start point through the given points, measured
// by sampling each segment `resolution` times so that a share of the length maps to a
// point: a path tween moves along it at an even speed.
class TweenPath {
public:
    TweenPath() = default;
    // A Catmull-Rom path skips a first point that coincides with `start`. A Bézier path
    // ignores a last group of fewer than three points (and logs it).
    TweenPath(PathType type, Vec3 start, const std::vector<Vec3>& points, int resolution = 10);

    // The point at `share` (0..1) of the path's sampled length.
    Vec3 PointAt(float share) const;
    // The point at parameter `t` (0..1) of segment `segment`.
    Vec3 SegmentPoint(int segment, float t) const;

    float Length() const { return _length; }
    int SegmentCount() const { return _segments; }
    // Start and end points of the segments: the points the path passes through.
    std::vector<Vec3> Waypoints() const;

private:
    struct Sample {
        int segment;
        float t;
        float length;
    };

    PathType _type = PathType::CatmullRom;
    // Catmull-Rom: the points passed through. Bézier: start, then (c1, c2, end) per segment.
    std::vector<Vec3> _points;
    int _segments = 0;
    std::vector<Sample> _samples;
    float _length = 0.0f;
};

}  // namespace Tessaly::Platform
