#pragma once

#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Gradient.h"
#include "platform/animation/WorldRenderer.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

// A line through points (the slingshot's bands): positions in world space, or in the
// object's local space when UseWorldSpace is off. Its width along the line (0 at the first
// point, 1 at the last) is the width curve times the width multiplier, its colour the
// gradient. It records one Line command per segment, so the width and colour can change
// along the line: each segment's width is the one at its middle, and its two ends carry the
// gradient's colours there.
class LineRenderer : public WorldRenderer {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // New points are at the origin; extra points are dropped.
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    const std::vector<Vec3>& Positions() const { return _positions; }

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }

    // Width profile over 0..1 (1 all along unless set), times the multiplier (0.1 units).
    AnimationCurve& WidthCurve() { return _widthCurve; }
    const AnimationCurve& WidthCurve() const { return _widthCurve; }
    void SetWidthCurve(AnimationCurve curve) { _widthCurve = std::move(curve); }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }
    Gradient& ColorGradient() { return _gradient; }
    const Gradient& ColorGradient() const { return _gradient; }
    void SetColorGradient(Gradient gradient) { _gradient = std::move(gradient); }

    float WidthAt(float share) const { return _widthMultiplier * _widthCurve.Evaluate(share); }
    // The points in world space.
    std::vector<Vec2> WorldPoints() const;

protected:
    void Record(DrawList& list) override;

private:
    std::vector<Vec3> _positions;
    bool _useWorldSpace = true;
    AnimationCurve _widthCurve = AnimationCurve::Constant(1.0f);
    float _widthMultiplier = 0.1f;
    Gradient _gradient;
};

}  // namespace Tessaly::Platform
