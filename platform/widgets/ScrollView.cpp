/*
 * Moves a content rect under a viewport in response to drags, inertia and an elastic spring. The
 * drag handlers either forward a drag to an ancestor or run the view's own steps, which place the
 * content through MoveContentTo. OnLateUpdate moves the content when no drag is running, samples
 * its velocity while one is, and reports position changes. Edges and pointer positions are
 * measured in the local space of the content's parent, so their differences can be added directly
 * to the anchored position.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Platform {
namespace {

// Lets the loops below treat x and y alike; this overload returns a reference so that a component
// can be written through it.
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Speeds below this many canvas units per second count as stopped.
constexpr float REST_SPEED = 1.0f;

// Pulling content past an edge by `over` moves it only this far: nearly one to one at
// first, never more than half the viewport.
float Resist(float over, float viewSize) {
    // For a viewport of 400, a pull of 100 moves the content 400 * 100 / 600, about 66.7, and no
    // pull reaches 200. The sign of `over` is kept. An empty viewport allows no overshoot and
    // would otherwise divide zero by zero.
    if (viewSize <= 0.0f) return 0.0f;
    return viewSize * over / (viewSize + 2.0f * std::fabs(over));
}

// A critically damped spring from `current` towards `target` that settles in about
// `time` seconds; `velocity` carries over between frames.
float SpringTowards(float current, float target, float& velocity, float time, float dt) {
    // The floor keeps a zero `time` from dividing by zero.
    time = std::max(0.0001f, time);
    float omega = 2.0f / time;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame does
    // not make the spring blow up. With time 0.1, dt 1/60 and no velocity, a distance of 30
    // shrinks to about 28.7 in the first step while the velocity becomes about -143.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

SceneObject* NearestDragAncestor(const SceneObject& from) {
    // The search starts at the parent, so a view never finds itself and hands a drag back to
    // itself.
    for (SceneObject* o = from.Parent(); o; o = o->Parent())
        if (!EventSystem::HandlersOn<DragHandler>(*o).empty()) return o;
    return nullptr;
}

DragHandler* FirstDragHandler(SceneObject* object) {
    // Null is accepted so that the result of NearestDragAncestor can be passed straight in.
    if (!object) return nullptr;
    auto handlers = EventSystem::HandlersOn<DragHandler>(*object);
    return handlers.empty() ? nullptr : handlers.front();
}

}  // namespace

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return &RectTransform::Of(Object());
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    RectTransform* content = Content();
    RectTransform* view = Viewport();
    if (!content || !view || !content->Object().Parent()) return {};
    RectTransform& parent = RectTransform::Of(*content->Object().Parent());
    // Inverted extremes, so the first corner replaces both ends. The result is the axis-aligned
    // box around the corners, which also encloses a rotated rect.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 corner : view->ScreenCorners()) {
        Vec2 p = parent.ScreenToLocal(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

ScrollView::Bounds ScrollView::ContentBounds() const {
    RectTransform* content = Content();
    if (!content || !content->Object().Parent()) return {};
    RectTransform& parent = RectTransform::Of(*content->Object().Parent());
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 corner : content->ScreenCorners()) {
        Vec2 p = parent.ScreenToLocal(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// Tests the content as if it had already moved by `extraMove`, which lets callers correct a move
// before making it. An axis that does not scroll reports zero.
Vec2 ScrollView::OutOfBounds(Vec2 extraMove) const {
    RectTransform* content = Content();
    if (!content) return {};
    Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    c.min += extraMove;
    c.max += extraMove;
    Vec2 offset{};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical)) continue;
        float excess = At(view.Size(), axis) - At(c.Size(), axis);
        if (excess > 0.0f) {
            // Content smaller than the view rests at its pivot's side.
            float pivot = At(content->Pivot(), axis);
            // The box is padded to the view's size, so the edge tests below also place small
            // content. With a view of 0..100 and content at 30..90 with pivot 1, the box becomes
            // -10..90 and the offset is 10, which puts the content at 40..100.
            At(c.min, axis) -= excess * pivot;
            At(c.max, axis) += excess * (1.0f - pivot);
        }
        // The box is now at least as large as the view, so at most one edge can be inside it.
        // Content at 20..220 in a view of 0..100 gives -20.
        if (At(c.min, axis) > At(view.min, axis))
            At(offset, axis) = At(view.min, axis) - At(c.min, axis);
        else if (At(c.max, axis) < At(view.max, axis))
            At(offset, axis) = At(view.max, axis) - At(c.max, axis);
    }
    return offset;
}

void ScrollView::SetContentPosition(Vec2 anchored) {
    if (RectTransform* content = Content()) content->SetAnchoredPosition(anchored);
}

Vec2 ScrollView::PointerInContentParent(Vec2 screen) const {
    RectTransform* content = Content();
    if (!content || !content->Object().Parent()) return screen;
    // The parent's space stays still while the content moves; measuring in the content's own space
    // would feed each move back into the next reading.
    return RectTransform::Of(*content->Object().Parent()).ScreenToLocal(screen);
}

void ScrollView::MoveContentTo(Vec2 target, bool elastic) {
    RectTransform* content = Content();
    if (!content) return;
    Vec2 current = content->AnchoredPosition();
    if (!_horizontal) target.x = current.x;
    if (!_vertical) target.y = current.y;
    if (_movement != Movement::Unrestricted) {
        Vec2 offset = OutOfBounds(target - current);
        Vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            float off = At(offset, axis);
            if (off == 0.0f) continue;
            // The full correction puts the content on its edge; elastic movement then gives back
            // the resisted part. Pulled 100 past an edge of a 400 viewport, `off` is -100 and the
            // content ends about 66.7 past it.
            At(target, axis) += off;
            if (elastic && _movement == Movement::Elastic)
                At(target, axis) -= Resist(off, At(viewSize, axis));
        }
    }
    SetContentPosition(target);
}

bool ScrollView::IsCrossDrag(Vec2 movement) const {
    float ax = std::fabs(movement.x), ay = std::fabs(movement.y);
    // Only the dominant direction counts, and an exact diagonal stays with this view. With both
    // axes enabled the result is always false.
    return (!_horizontal && ax > ay) || (!_vertical && ay > ax);
}

void ScrollView::PrepareScroll(PointerEventData&) {
    // A finger on the list stops it.
    _velocity = {};
}

void ScrollView::BeginScroll(PointerEventData& data) {
    RectTransform* content = Content();
    if (!content || data.button != PointerButton::Left) return;
    _dragging = true;
    // Scroll places the content from these two start values rather than adding up steps, so
    // resistance does not accumulate and the content follows the pointer back.
    _pointerStart = PointerInContentParent(data.position);
    _contentStart = content->AnchoredPosition();
}

void ScrollView::Scroll(PointerEventData& data) {
    if (!_dragging || data.button != PointerButton::Left) return;
    Vec2 cursor = PointerInContentParent(data.position);
    MoveContentTo(_contentStart + (cursor - _pointerStart), true);
}

void ScrollView::EndScroll(PointerEventData&) {
    _dragging = false;
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& data) {
    // The direction is not known at the press, so both the ancestor and this view are prepared.
    if (_passCrossDrags)
        if (DragHandler* ancestor = FirstDragHandler(NearestDragAncestor(Object())))
            ancestor->OnInitializePotentialDrag(data);
    PrepareScroll(data);
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    _passedTo = {};
    // The choice is made once and holds for the whole drag. In a vertical-only view a start of
    // (12, 5) is passed on and (5, 12) is kept. Without an ancestor to take it, the drag falls
    // through to BeginScroll.
    if (_passCrossDrags && IsCrossDrag(data.position - data.pressPosition)) {
        if (SceneObject* ancestor = NearestDragAncestor(Object())) {
            _passedTo = Weak<SceneObject>(ancestor);
            if (DragHandler* handler = FirstDragHandler(ancestor)) handler->OnBeginDrag(data);
            return;
        }
    }
    BeginScroll(data);
}

void ScrollView::OnDrag(PointerEventData& data) {
    // If the ancestor goes away during the drag, the event reaches Scroll, which ignores it
    // because BeginScroll never ran for this drag.
    if (_passedTo.IsAlive()) {
        if (DragHandler* handler = FirstDragHandler(_passedTo.Get())) handler->OnDrag(data);
        return;
    }
    Scroll(data);
}

void ScrollView::OnEndDrag(PointerEventData& data) {
    if (_passedTo.IsAlive()) {
        if (DragHandler* handler = FirstDragHandler(_passedTo.Get())) handler->OnEndDrag(data);
        _passedTo = {};
        return;
    }
    _passedTo = {};
    EndScroll(data);
}

Vec2 ScrollView::NormalizedPosition() const {
    Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    Vec2 n{};
    for (int axis = 0; axis < 2; ++axis) {
        float range = At(c.Size(), axis) - At(view.Size(), axis);
        // With content of 400, a view of 100 starting at 0 and the content's lower edge at -75,
        // this is 75 / 300 = 0.25. Content pulled past an edge gives values outside 0..1.
        if (range > 0.0f) At(n, axis) = (At(view.min, axis) - At(c.min, axis)) / range;
    }
    return n;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RectTransform* content = Content();
    if (!content) return;
    Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    Vec2 anchored = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float range = At(c.Size(), axis) - At(view.Size(), axis);
        if (range <= 0.0f) continue;
        // The inverse of NormalizedPosition: 0.5 with a range of 300 wants the lower edge at -150,
        // and the anchored position shifts by the difference from where that edge is now.
        float wantedMin = At(view.min, axis) - At(position, axis) * range;
        At(anchored, axis) += wantedMin - At(c.min, axis);
    }
    SetContentPosition(anchored);
    _velocity = {};
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollView::ClampNow() {
    RectTransform* content = Content();
    if (!content) return;
    // Applies in every movement mode, including Unrestricted.
    SetContentPosition(content->AnchoredPosition() + OutOfBounds());
    _velocity = {};
}

void ScrollView::OnLateUpdate() {
    RectTransform* content = Content();
    if (!content) return;
    float dt = Engine::Current().UnscaledDeltaTime();
    Vec2 position = content->AnchoredPosition();
    if (!_dragging && dt > 0.0f) {
        Vec2 offset = OutOfBounds();
        Vec2 next = position;
        for (int axis = 0; axis < 2; ++axis) {
            // A reference, so the spring and the deceleration update the stored velocity directly.
            float& speed = At(_velocity, axis);
            if (!(axis == 0 ? _horizontal : _vertical)) {
                speed = 0.0f;
                continue;
            }
            float off = At(offset, axis);
            // The spring comes before inertia and starts from the current speed, so a fling that
            // crosses an edge runs on into the spring without a jump.
            if (_movement == Movement::Elastic && off != 0.0f) {
                float target = At(position, axis) + off;
                At(next, axis) = SpringTowards(At(position, axis), target, speed, _elasticity, dt);
                // The spring only approaches its target; snapping at this distance ends the
                // motion, and with it the stream of ValueChanged events.
                if (std::fabs(At(next, axis) - target) < 0.01f) {
                    At(next, axis) = target;
                    speed = 0.0f;
                }
            } else if (_inertia && speed != 0.0f) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 200 drops to 27 after one second however it is divided into frames.
                speed *= std::pow(_decelerationRate, dt);
                if (std::fabs(speed) < REST_SPEED) speed = 0.0f;
                At(next, axis) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (_movement == Movement::Clamped) next += OutOfBounds(next - position);
        if (next != position) {
            SetContentPosition(next);
            position = next;
        }
    }
    // Follows the drag so that a release has a velocity to continue with. Blending evens out
    // jittery frames: a 1/60 s frame contributes a sixth, and one of 0.1 s or longer replaces the
    // value. It must run before _previousPosition is updated below.
    if (_dragging && _inertia && dt > 0.0f && _hasPrevious) {
        Vec2 frameVelocity = (position - _previousPosition) / dt;
        float blend = std::min(1.0f, dt * 10.0f);
        _velocity = _velocity + (frameVelocity - _velocity) * blend;
    }
    // The first pass only records a baseline and raises nothing. Comparing positions also catches
    // moves made from outside this method. `position` was read before the event, so a move made by
    // a listener is reported in the next frame.
    if (!_hasPrevious || position != _previousPosition) {
        if (_hasPrevious) ValueChanged.Raise(NormalizedPosition());
        _previousPosition = position;
        _hasPrevious = true;
    }
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
    _passedTo = {};
}

}  // namespace Tessaly::Platform
