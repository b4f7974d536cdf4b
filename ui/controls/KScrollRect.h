#pragma once

#include <functional>

#include "framework/core/KEventHandler.h"
#include "platform/scene/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/ScrollView.h"
#include "ui/controls/KScrollRectSnapAlignment.h"
#include "ui/controls/KScrollRectSnapLocation.h"

namespace Tessaly::Platform {
class RectTransform;
}

namespace Tessaly::Swishvale::Components::UI {

// The scroll view of the game's menus. On top of the platform's scroll view it
//  - limits how far elastic content can be pulled past an edge (DragLimit, in canvas units:
//    reference pixels of the canvas, whatever the screen's size or the camera's units);
//    once the content is past an edge by more than the limit, pulling further that way
//    does not move it, and moving the pointer back moves it back at once;
//  - hands a drag that starts across its own axis (a sideways swipe on a vertical-only
//    list) to every enclosing drag handler, up to the root, as long as the drag lasts;
//  - snaps its content with tweens: to an edge, an index, a position, or a target child.
// Every snap starts a new tween without stopping earlier ones, and returns it.
class KScrollRect : public Platform::ScrollView {
public:
    static constexpr float DEFAULT_DRAG_LIMIT = 80.0f;

    // Raised (sender the scroll view, empty arguments) when a horizontal edge snap ends,
    // only when somebody subscribed.
    Core::KEventHandler<> OnHorizontalSnapToBeginningFinishedEvent;
    Core::KEventHandler<> OnHorizontalSnapToEndFinishedEvent;

    bool DragLimitOn() const { return _dragLimitOn; }
    void SetDragLimitOn(bool on) { _dragLimitOn = on; }
    float DragLimit() const { return _dragLimit; }
    void SetDragLimit(float limit) { _dragLimit = limit; }
    // The current drag belongs to the enclosing handlers.
    bool RouteToParent() const { return _routeToParent; }

    // Content local x (horizontal) or y (vertical) by half the content's size: toward the
    // beginning +, toward the end -. `ease` uses the Flash curve, else the default one.
    Platform::TweenPtr Snap(KScrollRectSnapAlignment alignment, KScrollRectSnapLocation location,
                            float duration, bool ease);
    // Tweens the content's anchored position so that `target` lines up with the view's
    // origin plus `totalPadding` (callers pass the left plus right padding of the content's
    // layout group); calls `onComplete`, when given, at the end.
    Platform::TweenPtr SnapToHorizontalTarget(Platform::RectTransform* target, float duration,
                                              Platform::Ease ease, float totalPadding,
                                              std::function<void()> onComplete = {});
    // Content local x to the page of `index`: step = content width / children, end =
    // step * (index - 0.5). Nothing (with a warning) for content without children.
    Platform::TweenPtr SnapToHorizontalIndex(int index, float duration);
    // The same on y, counting only active children.
    Platform::TweenPtr SnapToVerticalIndex(int index, float duration);
    // Content local y to index * height.
    Platform::TweenPtr SnapToVerticalPosition(int index, float duration, float height);
    // Content local y to height.
    Platform::TweenPtr SnapToGivenVerticalPosition(float duration, float height);
    // Content local x to minus width.
    Platform::TweenPtr SnapToGivenHorizontalPosition(float duration, float width);
    // The viewport's size times percentage / 100.
    Platform::Vec2 GetViewSizeByPercentage(float percentage) const;

    void OnInitializePotentialDrag(Platform::PointerEventData& data) override;
    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;

private:
    // Holds the pointer where it was on an axis whose edge is past the limit (see the
    // class comment). The pointer movement swallowed while held is remembered, so the
    // content follows the pointer's later movements from where it was held rather than
    // jumping to where the pointer has got to.
    void ApplyDragLimit(Platform::PointerEventData& data);
    Platform::TweenPtr MoveContentLocal(int axis, float end, float duration);
    // Screen pixels to canvas units of the view's canvas (1 outside a canvas).
    float CanvasScale() const;

    bool _routeToParent = false;
    bool _dragLimitOn = false;
    float _dragLimit = DEFAULT_DRAG_LIMIT;
    Platform::Vec2 _lastPointerPosition{};
    Platform::Vec2 _heldPointer{};
};

}  // namespace Tessaly::Swishvale::Components::UI
