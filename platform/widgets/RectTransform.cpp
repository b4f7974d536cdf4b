/*
 * Lays out rectangles from anchors, pivot and size delta, and keeps each in step with its
 * Transform in both directions. Sync reads an outside move of the Transform back into the anchored
 * position, and Apply writes the anchored position out; _appliedLocal, the last value written,
 * tells an outside move from the layout's own. Geometry setters go through Mutate, which syncs the
 * subtree, changes the fields, applies the subtree and raises DimensionsChanged last.
 * RefreshSubtree does the same work in one walk that skips unchanged branches. Screen queries
 * compose local transforms from the root canvas down.
 */
#include "platform/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Layout.h"

namespace Tessaly::Platform {
namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// Maps a vector (not a point) through the linear part of the map.
Vec2 MapVector(const RectScreenMap& map, Vec2 v) {
    return map.axisX * v.x + map.axisY * v.y;
}

// Bit for bit, so that a parent rect gone to -0 or NaN counts as a change.
bool SameRect(const DrawRect& a, const DrawRect& b) {
    // An unchanged NaN still compares equal here, where a float comparison would report a change
    // on every walk.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// Solves the 2x2 system by Cramer's rule. With origin (100, 50) and axes (2, 0) and (0, 2), screen
// (110, 70) gives d = (10, 20), det = 4 and local (5, 10).
Vec2 RectScreenMap::Unmap(Vec2 screen) const {
    float det = axisX.x * axisY.y - axisY.x * axisX.y;
    // A zero scale on an axis flattens the map to a line or point; dividing by that determinant
    // would give infinities or NaN.
    if (std::fabs(det) < 1e-12f) return {};
    Vec2 d = screen - origin;
    return {(d.x * axisY.y - axisY.x * d.y) / det, (axisX.x * d.y - d.x * axisX.y) / det};
}

float RectScreenMap::Rotation() const {
    return std::atan2(axisX.y, axisX.x) * RAD_TO_DEG;
}

RectTransform* RectTransform::Create(SceneObject& parent, std::string name) {
    SceneObject* child = parent.CreateChild(std::move(name));
    return child->AddBehaviour<RectTransform>();
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rect = object.Get<RectTransform>()) return *rect;
    return *object.AddBehaviour<RectTransform>();
}

// Looks at the direct parent only. A plain object in between ends the chain, and the rect below it
// is laid out against a zero-sized parent.
RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Object().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

DrawRect RectTransform::ParentBounds() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Rect() : DrawRect{};
}

// The anchors take a share of the parent and the size delta is added to it: a parent 800 wide with
// anchors 0.25 to 0.75 and a delta of 20 gives 420. With equal anchors the parent's share is zero
// and the delta is the size itself.
Vec2 RectTransform::SizeWithin(Vec2 parentSize) const {
    return {parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

// Places the rect so that the pivot falls on the local origin: size (100, 40) with pivot (0.5, 1)
// gives x -50, y -40.
DrawRect RectTransform::RectWithin(Vec2 parentSize) const {
    Vec2 size = SizeWithin(parentSize);
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// Recurses up the parent chain on every call, as no size is cached for queries; the subtree walks
// pass the parent's rect down instead.
Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    return SizeWithin(parent ? parent->Size() : Vec2{});
}

DrawRect RectTransform::Rect() const {
    const RectTransform* parent = ParentRect();
    return RectWithin(parent ? parent->Size() : Vec2{});
}

// The pivot picks the point between the two anchors. In a parent spanning x -400 to 400 with
// anchors 0 to 1, pivot 0.25 gives -200; with equal anchors the pivot has no effect.
Vec2 RectTransform::AnchorReference(const DrawRect& parent) const {
    Vec2 min{parent.x, parent.y};
    Vec2 size{parent.w, parent.h};
    Vec2 anchorMin = min + Vec2{size.x * _anchorMin.x, size.y * _anchorMin.y};
    Vec2 anchorMax = min + Vec2{size.x * _anchorMax.x, size.y * _anchorMax.y};
    return Lerp(anchorMin, anchorMax, _pivot);
}

bool RectTransform::DrivenByCanvas() const {
    auto* canvas = Object().Get<Canvas>();
    return canvas && canvas->IsRoot();
}

void RectTransform::Sync(const DrawRect& parent) const {
    // Before the first Apply the Transform's position was not written by the layout, so it must
    // not replace the anchored position.
    if (!_applied || DrivenByCanvas()) return;
    Vec2 local = Object().GetTransform().LocalPosition().XY();
    // An unmoved Transform leaves the anchored position alone even if the parent was re-sized, so
    // the next Apply moves the object along with its anchors.
    if (local == _appliedLocal) return;
    _anchoredPosition = local - AnchorReference(parent);
    _appliedLocal = local;
}

void RectTransform::Apply(const DrawRect& parent) {
    _applied = true;
    if (DrivenByCanvas()) return;
    Transform& t = Object().GetTransform();
    Vec2 local = AnchorReference(parent) + _anchoredPosition;
    // Layout owns x and y only; z is written back as it was.
    t.SetLocalPosition({local.x, local.y, t.LocalPosition().z});
    _appliedLocal = local;
}

// Syncs first, so the result includes a Transform move made since the last walk; this is why the
// synced fields are mutable.
Vec2 RectTransform::AnchoredPosition() const {
    Sync(ParentBounds());
    return _anchoredPosition;
}

void RectTransform::SyncSubtree(const DrawRect& parent) {
    Sync(parent);
    const DrawRect own = RectWithin({parent.w, parent.h});
    for (auto& child : Object().Children())
        if (auto* rect = child->Get<RectTransform>()) rect->SyncSubtree(own);
}

// Places parents before children and only collects the rects whose size changed, so that handlers
// run after the whole subtree is laid out.
void RectTransform::ApplySubtree(const DrawRect& parent, std::vector<RectTransform*>& resized) {
    // Laid out here against a parent the next frame's walk has not seen: it passes again.
    _walked = false;
    Apply(parent);
    const DrawRect own = RectWithin({parent.w, parent.h});
    const Vec2 size{own.w, own.h};
    if (size != _lastSize) {
        // _lastSize starts at -1, so the first layout records a size without reporting a change.
        if (_lastSize.x >= 0.0f) resized.push_back(this);
        _lastSize = size;
    }
    for (auto& child : Object().Children())
        if (auto* rect = child->Get<RectTransform>()) rect->ApplySubtree(own, resized);
}

void RectTransform::RaiseResized(std::vector<RectTransform*>& resized) {
    // A handler may destroy or re-size others; each is asked through a weak reference.
    std::vector<Weak<RectTransform>> weak(resized.begin(), resized.end());
    for (auto& w : weak)
        if (RectTransform* rect = w.Get()) rect->DimensionsChanged.Raise();
}

void RectTransform::RefreshWalk(const DrawRect& parent, std::vector<RectTransform*>& resized) {
    SceneObject& object = Object();
    // Walked against this parent rect last time, with nothing moved or changed at or below
    // since: walking it again would write the same values and find no new size. A canvas
    // always passes, since whether it places itself depends on the canvases above it.
    if (_walked && !object.ChangedSinceWalk() && SameRect(parent, _walkedParent) && !object.Get<Canvas>())
        return;
    // Sync must come before Apply, which would otherwise overwrite an outside move with the old
    // anchored position.
    Sync(parent);
    Apply(parent);
    const DrawRect own = RectWithin({parent.w, parent.h});
    const Vec2 size{own.w, own.h};
    if (size != _lastSize) {
        if (_lastSize.x >= 0.0f) resized.push_back(this);
        _lastSize = size;
    }
    _walked = true;
    _walkedParent = parent;
    object.ClearChanged();
    for (auto& child : object.Children())
        if (auto* rect = child->Get<RectTransform>()) rect->RefreshWalk(own, resized);
}

// Outside moves must be read with the old geometry, hence the sync before the change. Say the
// parent spans x -100 to 100, the anchor goes from 0 to 1 and a tween left the object at local 10:
// syncing first stores 10 + 100 = 110, and Apply then places it at 210. Syncing afterwards would
// store 10 - 100 = -90 and the object would ignore the new anchor.
template <typename F>
void RectTransform::Mutate(F&& change) {
    Object().MarkChanged();
    const DrawRect parent = ParentBounds();
    SyncSubtree(parent);
    change();
    std::vector<RectTransform*> resized;
    ApplySubtree(parent, resized);
    RaiseResized(resized);
}

void RectTransform::RefreshSubtree() {
    // One walk does both halves: a rect's pick-up of its moved Transform reads nothing that
    // placing its parent writes.
    std::vector<RectTransform*> resized;
    RefreshWalk(ParentBounds(), resized);
    RaiseResized(resized);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    // Setting an equal value returns before Mutate, so it costs no walk and raises no event.
    if (v == _anchorMin) return;
    Mutate([&] { _anchorMin = v; });
}

void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == _anchorMax) return;
    Mutate([&] { _anchorMax = v; });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    // Both anchors change in one Mutate, so handlers never see the size that one new and one old
    // anchor would give.
    Mutate([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

// The anchored position is kept, so the rect shifts around its pivot: with equal anchors and width
// 100, going from pivot x 0.5 to 0 turns a span of -50 to 50 into 0 to 100.
void RectTransform::SetPivot(Vec2 v) {
    if (v == _pivot) return;
    Mutate([&] { _pivot = v; });
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == _sizeDelta) return;
    Mutate([&] { _sizeDelta = v; });
}

// Needs no subtree walk: the size stays the same, and children are placed relative to this rect,
// so their local positions still hold.
void RectTransform::SetAnchoredPosition(Vec2 v) {
    const DrawRect parent = ParentBounds();
    Sync(parent);
    // A rect not yet applied goes on even for an equal value, so setting (0, 0) on a fresh one
    // still writes the Transform.
    if (_applied && v == _anchoredPosition) return;
    Object().MarkChanged();
    _anchoredPosition = v;
    Apply(parent);
}

void RectTransform::Stretch(float left, float right, float top, float bottom) {
    Mutate([&] {
        _anchorMin = {0.0f, 0.0f};
        _anchorMax = {1.0f, 1.0f};
        // For a parent 800 wide, left 10, right 30 and pivot 0.5, the delta is -40 (width 760) and
        // the anchored x is 5 - 15 = -10. The rect then spans -390 to 370 within -400 to 400.
        _sizeDelta = {-(left + right), -(top + bottom)};
        // The pivot sits between the two insets in the pivot's own proportion.
        _anchoredPosition = {left * (1.0f - _pivot.x) - right * _pivot.x,
                             bottom * (1.0f - _pivot.y) - top * _pivot.y};
    });
}

// Solves SizeWithin for the size delta: size 300 in a parent of 800 with anchors 0 to 1 needs a
// delta of -500.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    const RectTransform* parent = ParentRect();
    float parentSize = parent ? At(parent->Size(), a) : 0.0f;
    Vec2 delta = _sizeDelta;
    At(delta, a) = size - parentSize * (At(_anchorMax, a) - At(_anchorMin, a));
    SetSizeDelta(delta);
}

// Keeps climbing after a match, so the last canvas found, the topmost, wins over nested ones.
Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (SceneObject* o = &Object(); o; o = o->Parent())
        if (auto* canvas = o->Get<Canvas>()) found = canvas;
    return found;
}

RectScreenMap RectTransform::ScreenMap() const {
    // Compose the local transforms from the root canvas (whose map is exact in canvas
    // units) down to this object; outside any canvas, from the world through the camera.
    Canvas* root = RootCanvas();
    std::vector<const SceneObject*> chain;
    const SceneObject* top = root ? &root->Object() : nullptr;
    for (const SceneObject* o = &Object(); o && o != top; o = o->Parent()) chain.push_back(o);
    RectScreenMap map = root ? root->CanvasToScreen() : Canvas::WorldToScreenMap(nullptr);
    // The chain was gathered from the object upwards, so it is walked backwards, parent first.
    // With a map of origin (100, 0) and 2 pixels per unit, a child at (10, 5) with scale (3, 1)
    // and no rotation gets origin (120, 10) and axes (6, 0) and (0, 2).
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform& t = (*it)->GetTransform();
        Vec3 scale = t.LocalScale();
        float rotation = t.LocalRotation();
        RectScreenMap next;
        next.origin = map.Map(t.LocalPosition().XY());
        next.axisX = MapVector(map, Rotate({scale.x, 0.0f}, rotation));
        next.axisY = MapVector(map, Rotate({0.0f, scale.y}, rotation));
        map = next;
    }
    return map;
}

RectTransform::Corners RectTransform::WorldCorners() const {
    DrawRect r = Rect();
    const Transform& t = Object().GetTransform();
    return {t.LocalToWorld({r.x, r.y}), t.LocalToWorld({r.x, r.y + r.h}),
            t.LocalToWorld({r.x + r.w, r.y + r.h}), t.LocalToWorld({r.x + r.w, r.y})};
}

RectTransform::Corners RectTransform::ScreenCorners() const {
    DrawRect r = Rect();
    RectScreenMap map = ScreenMap();
    return {map.Map({r.x, r.y}), map.Map({r.x, r.y + r.h}), map.Map({r.x + r.w, r.y + r.h}),
            map.Map({r.x + r.w, r.y})};
}

DrawRect RectTransform::ScreenBounds() const {
    Corners c = ScreenCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    // Every corner is compared, since a rotation or negative scale can make any of them the
    // outermost.
    for (Vec2 p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Tests in local space, so a rotated rect is hit by its true shape and not by its wider
// ScreenBounds.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    return Rect().Contains(ScreenToLocal(screen));
}

void RectTransform::RebuildLayoutImmediate() {
    // The rebuild comes first, so that the refresh walk places the rects with the sizes it
    // produced.
    Layout::Rebuild(*this);
    RefreshSubtree();
}

}  // namespace Tessaly::Platform
