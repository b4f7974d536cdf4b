#pragma once

#include "platform/widgets/PointerEventData.h"

namespace Tessaly::Platform {

// The kinds of pointer handler a behaviour can implement. The event system looks for them
// on the ray-cast target and up its parent chain; on the object it finds, every enabled
// component of that kind is called in component order (until one uses the event).
//
// A behaviour derives from Behaviour and from the kinds it handles, for example
//   class Knob : public Behaviour, public PointerPressHandler, public DragHandler { ... };

// The pointer came over the object (or one of its descendants), or left it.
class PointerHoverHandler {
public:
    virtual ~PointerHoverHandler() = default;
    virtual void OnPointerEnter(PointerEventData& /*data*/) {}
    virtual void OnPointerExit(PointerEventData& /*data*/) {}
};

// The press went down on the object, and later came up (wherever the pointer then is).
class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(PointerEventData& /*data*/) {}
    virtual void OnPointerUp(PointerEventData& /*data*/) {}
};

// A press and a release over the same object, with no drag taking the press away.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Drags. OnInitializePotentialDrag runs when a press lands on the object (before any
// movement); OnBeginDrag once the pointer has moved past the drag threshold; OnDrag on
// each frame the pointer moves (and on the frame the drag begins); OnEndDrag at the
// release.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(PointerEventData& /*data*/) {}
    virtual void OnDrag(PointerEventData& /*data*/) {}
    virtual void OnEndDrag(PointerEventData& /*data*/) {}
};

// The event system's selection moved to the object, or away from it. A press selects the
// nearest object with a selection handler above the press, or clears the selection.
class SelectionHandler {
public:
    virtual ~SelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace Tessaly::Platform
