/*
 * Animates a scroll view's content to chosen places and decides for each drag whether this view or
 * the handlers around it react. The snap methods work out an end coordinate and start a tween
 * towards it, or return null when there is no content. OnBeginDrag picks the route and
 * _routeToParent keeps it until OnEndDrag. In between, OnDrag lets ApplyDragLimit hold the
 * position back before passing the event along that route.
 */
#include "ui/controls/KScrollRect.h"

#include <algorithm>
#include <cmath>

#include "framework/core/KExtensions.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Swishvale::Components::UI {
namespace {

using Platform::DragHandler;
using Platform::PointerEventData;
using Platform::Vec2;

struct Edges {
    float left, right, bottom, top;
};

Edges EdgesOf(const Platform::RectTransform& rect, float pixelsPerUnit) {
    // Min and max over all four corners give an upright box even for a turned rect. The divisor
    // must not be zero, which CanvasScale ensures.
    Edges e{1e30f, -1e30f, 1e30f, -1e30f};
    for (Vec2 corner : rect.ScreenCorners()) {
        e.left = std::min(e.left, corner.x);
        e.right = std::max(e.right, corner.x);
        e.bottom = std::min(e.bottom, corner.y);
        e.top = std::max(e.top, corner.y);
    }
    return {e.left / pixelsPerUnit, e.right / pixelsPerUnit, e.bottom / pixelsPerUnit, e.top / pixelsPerUnit};
}

// Every drag handler on the ancestors, nearest first, each object's in component order.
template <typename F>
void ForEachEnclosingHandler(const Platform::SceneObject& from, F&& call) {
    for (DragHandler* handler : Platform::EventSystem::AncestorHandlers<DragHandler>(from)) call(*handler);
}

}  // namespace

Platform::TweenPtr KScrollRect::Snap(KScrollRectSnapAlignment alignment, KScrollRectSnapLocation location,
                                     float duration, bool ease) {
    Platform::RectTransform* content = Content();
    if (!content) return nullptr;
    const bool horizontal = alignment == KScrollRectSnapAlignment::Horizontal;
    if (!horizontal && alignment != KScrollRectSnapAlignment::Vertical) return nullptr;
    if (location != KScrollRectSnapLocation::Beginning && location != KScrollRectSnapLocation::End)
        return nullptr;
    const int axis = horizontal ? 0 : 1;
    const Platform::Vec3 local = content->Object().GetTransform().LocalPosition();
    const Vec2 size = content->Size();
    const float current = horizontal ? local.x : local.y;
    const float half = (horizontal ? size.x : size.y) * 0.5f;
    // The end is relative to the present position: with x at -200 and a width of 800, Beginning
    // leads to 200 and End to -600.
    const float end = location == KScrollRectSnapLocation::Beginning ? current + half : current - half;

    Platform::TweenPtr tween = MoveContentLocal(axis, end, duration);
    if (ease) tween->SetEase(Platform::Ease::Flash);
    if (horizontal) {
        // The tween runs on the content's object, so the view may be gone when it completes.
        Platform::Weak<KScrollRect> self(this);
        const bool beginning = location == KScrollRectSnapLocation::Beginning;
        tween->OnComplete([self, beginning] {
            KScrollRect* view = self.Get();
            if (!view) return;
            Core::KEventHandler<>& finished = beginning ? view->OnHorizontalSnapToBeginningFinishedEvent
                                                        : view->OnHorizontalSnapToEndFinishedEvent;
            if (finished.HasHandlers()) finished.Raise(view, Core::KEventArgs::Empty());
        });
    }
    return tween;
}

Platform::TweenPtr KScrollRect::SnapToHorizontalTarget(Platform::RectTransform* target, float duration,
                                                       Platform::Ease ease, float totalPadding,
                                                       std::function<void()> onComplete) {
    Platform::RectTransform* content = Content();
    if (!content || !target) return nullptr;
    const Platform::Transform& own = GetTransform();
    const Platform::Vec3 contentWorld = content->Object().GetTransform().Position();
    const Platform::Vec3 targetWorld = target->Object().GetTransform().Position();
    // Both positions are taken into this view's local space, so the target may sit at any depth in
    // the content. With the content at -100, the target at 250 and padding 20, the end is -330;
    // scrolled 50 further left, -150 and 200 give -330 again, so the current scroll does not
    // matter.
    const float d = own.WorldToLocal({contentWorld.x, contentWorld.y}).x;
    const float h = own.WorldToLocal({targetWorld.x, targetWorld.y}).x;
    const float y = content->AnchoredPosition().y;

    Platform::TweenPtr tween = Platform::Tweens::To(
        Platform::WeakAny(content), [content] { return content->AnchoredPosition(); },
        [content](Vec2 v) { content->SetAnchoredPosition(v); }, Vec2{d + totalPadding - h, y}, duration);
    tween->SetEase(ease);
    if (onComplete) tween->OnComplete(std::move(onComplete));
    return tween;
}

Platform::TweenPtr KScrollRect::SnapToHorizontalIndex(int index, float duration) {
    Platform::RectTransform* content = Content();
    if (!content) return nullptr;
    const std::size_t children = content->Object().ChildCount();
    if (children == 0) {
        Platform::Log::Warning(
            "[KScrollRect] - SnapToHorizontalIndex: the content has no children (Index: {0})", index);
        return nullptr;
    }
    // A width of 800 over 4 children, inactive ones included, makes a step of 200: index 0 gives
    // -100, index 2 gives 300.
    const float step = content->Size().x / static_cast<float>(children);
    return MoveContentLocal(0, step * -0.5f + step * static_cast<float>(index), duration);
}

Platform::TweenPtr KScrollRect::SnapToVerticalIndex(int index, float duration) {
    Platform::RectTransform* content = Content();
    if (!content) return nullptr;
    // Only active children divide the height: 600 with three of five active makes a step of 200,
    // and index 1 gives 100.
    const int children = Extensions::KExtensions::GetActiveChildCount(*content);
    if (children == 0) {
        Platform::Log::Warning(
            "[KScrollRect] - SnapToVerticalIndex: the content has no active children (Index: {0})", index);
        return nullptr;
    }
    const float step = content->Size().y / static_cast<float>(children);
    return MoveContentLocal(1, step * -0.5f + step * static_cast<float>(index), duration);
}

Platform::TweenPtr KScrollRect::SnapToVerticalPosition(int index, float duration, float height) {
    return MoveContentLocal(1, static_cast<float>(index) * height, duration);
}

Platform::TweenPtr KScrollRect::SnapToGivenVerticalPosition(float duration, float height) {
    return MoveContentLocal(1, height, duration);
}

Platform::TweenPtr KScrollRect::SnapToGivenHorizontalPosition(float duration, float width) {
    // Negated because the content moves left to show what lies further right: 300 puts it at -300.
    return MoveContentLocal(0, -width, duration);
}

Vec2 KScrollRect::GetViewSizeByPercentage(float percentage) const {
    return Viewport()->Size() * (percentage / 100.0f);
}

Platform::TweenPtr KScrollRect::MoveContentLocal(int axis, float end, float duration) {
    Platform::RectTransform* content = Content();
    if (!content) return nullptr;
    Platform::SceneObject* object = &content->Object();
    return axis == 0 ? Platform::Tweens::MoveLocalX(object, end, duration)
                     : Platform::Tweens::MoveLocalY(object, end, duration);
}

void KScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // The drag's direction is not settled yet, so the enclosing handlers and this view are both
    // prepared.
    ForEachEnclosingHandler(Object(), [&](DragHandler& h) { h.OnInitializePotentialDrag(data); });
    PrepareScroll(data);
}

void KScrollRect::OnBeginDrag(PointerEventData& data) {
    _lastPointerPosition = data.position;
    _heldPointer = {};
    // The route is chosen once per drag, so whoever gets the begin also gets the moves and the
    // end.
    if (IsCrossDrag(data.delta)) {
        _routeToParent = true;
        ForEachEnclosingHandler(Object(), [&](DragHandler& h) { h.OnBeginDrag(data); });
    } else {
        _routeToParent = false;
        BeginScroll(data);
    }
}

void KScrollRect::OnDrag(PointerEventData& data) {
    // Runs before the routing, so enclosing handlers receive the limited position too.
    ApplyDragLimit(data);
    if (_routeToParent) {
        ForEachEnclosingHandler(Object(), [&](DragHandler& h) { h.OnDrag(data); });
    } else {
        Scroll(data);
    }
    _lastPointerPosition = data.position;
}

void KScrollRect::OnEndDrag(PointerEventData& data) {
    if (_routeToParent) {
        ForEachEnclosingHandler(Object(), [&](DragHandler& h) { h.OnEndDrag(data); });
    } else {
        EndScroll(data);
    }
    _routeToParent = false;
}

void KScrollRect::ApplyDragLimit(PointerEventData& data) {
    if (!_dragLimitOn || MovementType() != Movement::Elastic) return;
    Platform::RectTransform* content = Content();
    Platform::RectTransform* viewport = Viewport();
    if (!content || !viewport) return;

    const Vec2 raw = data.position;
    // Takes off the distance the pointer travelled while held. If 500 was the last position and
    // the pointer reaches 530 at the limit, 30 is held; on turning back to 520 the position is
    // 490, so the content follows at once instead of waiting for the pointer to return.
    data.position = raw - _heldPointer;
    // Dividing the pixel edges by the scale puts the limit in canvas units: at scale 2 a gap of
    // 100 pixels counts as 50.
    const float scale = CanvasScale();
    const Edges view = EdgesOf(*viewport, scale);
    const Edges box = EdgesOf(*content, scale);
    const Vec2 contentSize = content->Size();

    if (Vertical() && contentSize.y > view.top - view.bottom) {
        // With the view's top at 600, the content's top at 540 and a limit of 50, a downward drag
        // is stopped by the gap of 60, while an upward one stays free to close it.
        const bool exceeded = (data.delta.y <= 0.0f && view.top - box.top > _dragLimit) ||
                              (data.delta.y > 0.0f && box.bottom - view.bottom > _dragLimit);
        if (exceeded) {
            data.position.y = _lastPointerPosition.y;
            data.delta.y = 0.0f;
        }
    }
    if (Horizontal() && contentSize.x > view.right - view.left) {
        const bool exceeded = (data.delta.x <= 0.0f && view.right - box.right > _dragLimit) ||
                              (data.delta.x > 0.0f && box.left - view.left > _dragLimit);
        if (exceeded) {
            data.position.x = _lastPointerPosition.x;
            data.delta.x = 0.0f;
        }
    }
    // Measured from the raw position, so it keeps what was held before and adds this event's
    // share.
    _heldPointer = raw - data.position;
}

float KScrollRect::CanvasScale() const {
    const Platform::Canvas* canvas = Object().GetInParent<Platform::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // A missing canvas or a scale of zero or less counts as 1, so EdgesOf can divide by the
    // result.
    return scale > 0.0f ? scale : 1.0f;
}

}  // namespace Tessaly::Swishvale::Components::UI
