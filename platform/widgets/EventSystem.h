#pragma once

#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/PointerHandlers.h"
#include "platform/widgets/RaycastHit.h"

namespace Tessaly::Platform {

class PointerInput;

// Turns the pointer into UI events. A scene object carries it; scenes may bring more than
// one, but only the current one (the first enabled, unless another is made current)
// handles input. The WidgetSystem calls Process once a frame in the input stage, after
// PointerInput has applied the frame's raw input, so a click's listeners run in the frame
// of the release.
//
// Each frame: the topmost ray-cast target under the pointer gets enter and exit events
// (up its parent chain); a press goes down to the nearest press handler above the target
// (or marks the nearest click handler), selects the nearest selection handler, and
// readies the nearest drag handler; a movement past the drag threshold begins the drag
// (which takes the press from a different pressed object: it gets its release and no
// click); the release goes up to the pressed object, clicks it when it is still the
// click handler under the pointer, and ends the drag.
//
// Ray-casts walk the canvases that draw themselves from front to back (the renderer's
// order reversed); inside a canvas later siblings and children are on top.
class EventSystem : public Behaviour {
public:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;

    // The event system that handles input, or nullptr.
    static EventSystem* Current();
    // Every enabled event system, the current one first.
    static const std::vector<EventSystem*>& All();
    void MakeCurrent();
    bool IsCurrent() const { return Current() == this; }

    // Pixels the pointer must move from the press before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

    // Every ray-cast target under the screen point, topmost first.
    static std::vector<RaycastHit> RaycastAll(Vec2 screen);
    // The topmost target (object nullptr over nothing).
    static RaycastHit Raycast(Vec2 screen);

    // --- state, for tests and for screens that ask ---
    bool IsPressActive() const { return _pressActive; }
    SceneObject* PressedObject() const { return _data.pressObject.Get(); }
    SceneObject* DragObject() const { return _data.dragObject.Get(); }
    bool IsDragging() const { return _pressActive && _data.dragging; }
    // The topmost target under the pointer at the last frame.
    SceneObject* HoveredObject() const { return _data.hitObject.Get(); }
    SceneObject* Selected() const { return _selected.Get(); }
    // Moves the selection, telling the old and new objects' selection handlers.
    void SetSelected(SceneObject* object);
    const PointerEventData& Data() const { return _data; }

    void Process(const PointerInput& pointer);

    // --- handler lookup ---
    // The enabled components of `object` that implement H, in component order.
    template <typename H>
    static std::vector<H*> HandlersOn(const SceneObject& object) {
        std::vector<H*> found;
        for (auto& b : object.Behaviours())
            if (b->IsActiveAndEnabled() && !b->IsPendingDestroy())
                if (auto* h = dynamic_cast<H*>(b.get())) found.push_back(h);
        return found;
    }
    // `from` or the nearest ancestor with a handler of kind H.
    template <typename H>
    static SceneObject* FindHandlerObject(SceneObject* from) {
        for (SceneObject* o = from; o; o = o->Parent())
            if (!HandlersOn<H>(*o).empty()) return o;
        return nullptr;
    }
    // The handlers of kind H on the ancestors of `from` (not on it), nearest first, each
    // object's in component order.
    template <typename H>
    static std::vector<H*> AncestorHandlers(const SceneObject& from) {
        std::vector<H*> found;
        for (SceneObject* o = from.Parent(); o; o = o->Parent())
            for (H* h : HandlersOn<H>(*o)) found.push_back(h);
        return found;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hover(Vec2 position);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Cancel();
    // Calls `call` on each handler of kind H on `object` until one uses the event.
    template <typename H, typename F>
    void Deliver(SceneObject* object, F&& call);

    float _dragThreshold = DEFAULT_DRAG_THRESHOLD;
    PointerEventData _data;
    bool _pressActive = false;
    Vec2 _lastPosition{};
    std::vector<Weak<SceneObject>> _entered;  // hovered target and its ancestors, deepest first
    Weak<SceneObject> _selected;
};

}  // namespace Tessaly::Platform
