#pragma once

#include <array>
#include <string>

#include "platform/core/Event.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {

class Canvas;
class SceneObject;

// How a UI object's local units (canvas units) land on the screen: an affine map, exact
// for any chain of positions, rotations and scales below the root canvas.
struct RectScreenMap {
    Vec2 origin;  // screen pixel of the local origin (the pivot)
    Vec2 axisX;   // pixels per local unit along local x
    Vec2 axisY;   // pixels per local unit along local y

    Vec2 Map(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // The local point that maps to `screen` (the origin when the map is degenerate).
    Vec2 Unmap(Vec2 screen) const;
    float ScaleX() const { return axisX.Length(); }
    float ScaleY() const { return axisY.Length(); }
    // Screen rotation of local x, in degrees counter-clockwise.
    float Rotation() const;
};

// The rectangle of a UI object, laid out against its parent's rectangle. It works with the
// object's Transform: the Transform's local position is the pivot's place in the parent's
// rectangle (whose origin is the parent's pivot), so
//   local position = anchor reference point + anchored position.
// Moving the Transform directly (a tween, a re-parent that keeps the world position) is
// picked up as a new anchored position; re-sizing the parent keeps the anchored position.
//
// Units are canvas units: reference pixels of the root canvas, which scales them to the
// screen. Add the RectTransform before positioning the object; a fresh one starts at
// anchored position (0, 0).
class RectTransform : public Behaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // Creates a child of `parent` with a RectTransform and returns the RectTransform.
    static RectTransform* Create(SceneObject& parent, std::string name);
    // The object's RectTransform, added when missing.
    static RectTransform& Of(SceneObject& object);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const;
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Fills the parent with the given insets (anchors 0..1, offsets from each edge).
    void Stretch(float left = 0, float right = 0, float top = 0, float bottom = 0);
    // Sets the rect's size along one axis without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the object's local space (its origin is the pivot).
    DrawRect Rect() const;
    Vec2 Size() const;

    // Corners in order bottom-left, top-left, top-right, bottom-right.
    using Corners = std::array<Vec2, 4>;
    // In world units (through the Transform chain: where colliders on the object sit).
    Corners WorldCorners() const;
    // In screen pixels (where the object is drawn).
    Corners ScreenCorners() const;
    // The axis-aligned screen rectangle around the corners.
    DrawRect ScreenBounds() const;
    RectScreenMap ScreenMap() const;
    Vec2 ScreenToLocal(Vec2 screen) const { return ScreenMap().Unmap(screen); }
    Vec2 LocalToScreen(Vec2 local) const { return ScreenMap().Map(local); }
    bool ContainsScreenPoint(Vec2 screen) const;

    // The topmost canvas above (or on) this object; nullptr outside any canvas.
    Canvas* RootCanvas() const;
    // The parent's RectTransform, or nullptr.
    RectTransform* ParentRect() const;

    // Runs the layout groups and size fitters of this subtree now, instead of waiting for
    // the frame's layout pass.
    void RebuildLayoutImmediate();

    // Raised when the rect's size changed (by a setter, a parent's change, or layout).
    Event<> DimensionsChanged;

    // --- for the widgets themselves ---
    // Picks up a Transform moved from outside, then writes the Transform from the anchored
    // position for the whole subtree, raising DimensionsChanged where the size changed.
    void RefreshSubtree();

private:
    // The parent's rect (an empty one without a parent rect), which sizes and places this one.
    DrawRect ParentBounds() const;
    // The size and rect within a parent of this size.
    Vec2 SizeWithin(Vec2 parentSize) const;
    DrawRect RectWithin(Vec2 parentSize) const;
    Vec2 AnchorReference(const DrawRect& parent) const;
    // A root canvas places its own Transform; its rect only gives the size.
    bool DrivenByCanvas() const;
    void Sync(const DrawRect& parent) const;
    void Apply(const DrawRect& parent);
    template <typename F>
    void Mutate(F&& change);
    // The walks of the subtree hand each child its parent's rect, so that no rect is measured
    // up the whole parent chain again.
    void SyncSubtree(const DrawRect& parent);
    void ApplySubtree(const DrawRect& parent, std::vector<RectTransform*>& resized);
    // Both walks at once, passing over subtrees that nothing changed since the last one.
    void RefreshWalk(const DrawRect& parent, std::vector<RectTransform*>& resized);
    static void RaiseResized(std::vector<RectTransform*>& resized);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100.0f, 100.0f};
    mutable Vec2 _anchoredPosition{};
    // The local position last written to the Transform, to notice outside moves.
    mutable Vec2 _appliedLocal{};
    bool _applied = false;
    Vec2 _lastSize{-1.0f, -1.0f};
    // The parent rect of the last RefreshWalk through here, and whether that walk's results
    // still stand.
    DrawRect _walkedParent{};
    bool _walked = false;
};

}  // namespace Tessaly::Platform
