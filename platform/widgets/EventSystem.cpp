/*
 * Turns one pointer's state into hover, press, drag, click and selection calls on scene objects.
 * Enabled systems sit in a shared list whose front is the current one. Process first refreshes the
 * hit target with Hover; Press and Release then read that hit from _data, the event object the
 * steps share and hand to pointer handlers, so Hover has to run before them. Cancel ends whatever
 * is in progress when the system is disabled.
 */
#include "platform/widgets/EventSystem.h"

#include <algorithm>

#include "platform/input/PointerInput.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/WidgetSystem.h"

namespace Tessaly::Platform {
namespace {

std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

}  // namespace

EventSystem* EventSystem::Current() {
    return Registry().empty() ? nullptr : Registry().front();
}

const std::vector<EventSystem*>& EventSystem::All() {
    return Registry();
}

void EventSystem::MakeCurrent() {
    auto& all = Registry();
    auto it = std::find(all.begin(), all.end(), this);
    if (it == all.end()) return;  // not enabled: it cannot handle input
    // The others keep their order: making C current in [A, B, C] gives [C, A, B].
    all.erase(it);
    all.insert(all.begin(), this);
}

void EventSystem::OnEnable() {
    // Goes to the back, so a system enabled later does not take over from the current one.
    Registry().push_back(this);
    Engine::Current().System<WidgetSystem>();
}

void EventSystem::OnDisable() {
    Cancel();
    std::erase(Registry(), this);
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<RaycastHit> hits;
    if (!Engine::Current().FindSystem<DrawRegistry>()) return hits;
    auto canvases = Canvas::DrawingCanvases();
    // Walks the draw order backwards, as the canvas drawn last is in front.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) (*it)->Raycast(screen, hits);
    return hits;
}

RaycastHit EventSystem::Raycast(Vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? RaycastHit{} : hits.front();
}

void EventSystem::SetSelected(SceneObject* object) {
    SceneObject* old = _selected.Get();
    if (old == object) return;
    // Stored before the handlers run, so one that asks sees the new selection. If OnDeselect moves
    // the selection again, the check below drops the outdated OnSelect.
    _selected = Weak<SceneObject>(object);
    if (old)
        for (auto* h : HandlersOn<SelectionHandler>(*old)) h->OnDeselect();
    if (object && _selected.Get() == object)
        for (auto* h : HandlersOn<SelectionHandler>(*object)) h->OnSelect();
}

template <typename H, typename F>
void EventSystem::Deliver(SceneObject* object, F&& call) {
    if (!object) return;
    for (H* handler : HandlersOn<H>(*object)) {
        // Reset for each handler, so a flag left by an earlier event cannot end the loop early.
        _data.used = false;
        call(*handler);
        if (_data.used) break;
    }
}

void EventSystem::Process(const PointerInput& pointer) {
    if (pointer.PressedThisFrame()) {
        // Hovering at the press position first makes the press land where the button went down,
        // even if the pointer has moved on within the frame. A press and release in one frame pass
        // through all the steps here.
        Hover(pointer.PressPosition());
        Press(pointer.PressPosition());
    }
    Vec2 position = pointer.Position();
    Hover(position);
    if (_pressActive) Move(position);
    if (_pressActive && pointer.ReleasedThisFrame()) Release(position);
}

void EventSystem::Hover(Vec2 position) {
    RaycastHit hit = Raycast(position);
    _data.hitObject = Weak<SceneObject>(hit.object);
    _data.hitGraphic = Weak<Graphic>(hit.graphic);
    std::vector<SceneObject*> chain;
    for (SceneObject* o = hit.object; o; o = o->Parent()) chain.push_back(o);

    // The new chain is stored before any handler is called. Just the difference is reported: from
    // A/B/C to A/D, C and B exit, then D enters, and A hears nothing.
    std::vector<Weak<SceneObject>> previous = std::move(_entered);
    _entered.clear();
    for (SceneObject* o : chain) _entered.emplace_back(o);

    _data.position = position;
    for (auto& weak : previous) {
        SceneObject* o = weak.Get();
        if (o && std::find(chain.begin(), chain.end(), o) == chain.end())
            Deliver<PointerHoverHandler>(o, [&](PointerHoverHandler& h) { h.OnPointerExit(_data); });
    }
    for (SceneObject* o : chain) {
        bool wasIn = std::any_of(previous.begin(), previous.end(), [o](auto& w) { return w.Get() == o; });
        if (!wasIn) Deliver<PointerHoverHandler>(o, [&](PointerHoverHandler& h) { h.OnPointerEnter(_data); });
    }
}

void EventSystem::Press(Vec2 position) {
    Weak<SceneObject> hitObject = _data.hitObject;
    Weak<Graphic> hitGraphic = _data.hitGraphic;
    // Starts the press with fresh event data, keeping the hit that Hover found.
    _data = PointerEventData{};
    _data.position = _data.pressPosition = position;
    _data.eligibleForClick = true;
    _data.hitObject = hitObject;
    _data.hitGraphic = hitGraphic;
    _pressActive = true;
    _lastPosition = position;

    SceneObject* target = hitObject.Get();
    // With no selection handler at or above the target this passes null, which clears the
    // selection.
    SetSelected(FindHandlerObject<SelectionHandler>(target));

    SceneObject* pressed = FindHandlerObject<PointerPressHandler>(target);
    if (pressed) {
        _data.pressObject = Weak<SceneObject>(pressed);
        Deliver<PointerPressHandler>(pressed, [&](PointerPressHandler& h) { h.OnPointerDown(_data); });
    } else {
        // Without a press handler the click handler is remembered, so Release can still match it.
        _data.pressObject = Weak<SceneObject>(FindHandlerObject<PointerClickHandler>(target));
    }
    if (SceneObject* drag = FindHandlerObject<DragHandler>(target)) {
        _data.dragObject = Weak<SceneObject>(drag);
        Deliver<DragHandler>(drag, [&](DragHandler& h) { h.OnInitializePotentialDrag(_data); });
    }
}

void EventSystem::Move(Vec2 position) {
    _data.position = position;
    _data.delta = position - _lastPosition;
    _lastPosition = position;
    SceneObject* drag = _data.dragObject.Get();
    if (!drag) return;
    if (!_data.dragging) {
        // Measured from the press, not from the last frame: with a threshold of 10, moves of 6 and
        // 5 pixels along one line begin the drag at 11. With useDragThreshold off it begins at the
        // next Move, even without movement.
        bool past = !_data.useDragThreshold || (position - _data.pressPosition).Length() >= _dragThreshold;
        if (!past) return;
        // An object that takes both press and drag keeps the press, and can still be clicked on
        // release.
        if (SceneObject* pressed = _data.pressObject.Get(); pressed && pressed != drag) {
            // The drag takes the press away from the object it went down on.
            Deliver<PointerPressHandler>(pressed, [&](PointerPressHandler& h) { h.OnPointerUp(_data); });
            _data.pressObject = {};
            _data.eligibleForClick = false;
        }
        _data.dragging = true;
        Deliver<DragHandler>(drag, [&](DragHandler& h) { h.OnBeginDrag(_data); });
        // Read again, since OnBeginDrag may have destroyed the object.
        if ((drag = _data.dragObject.Get()))
            Deliver<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(_data); });
        return;
    }
    if (_data.delta != Vec2{}) Deliver<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::Release(Vec2 position) {
    _data.position = position;
    SceneObject* pressed = _data.pressObject.Get();
    if (pressed) Deliver<PointerPressHandler>(pressed, [&](PointerPressHandler& h) { h.OnPointerUp(_data); });
    SceneObject* clickTarget = FindHandlerObject<PointerClickHandler>(_data.hitObject.Get());
    // The pressed object must also be the click handler now under the pointer, so releasing
    // elsewhere gives no click.
    if (pressed && pressed == clickTarget && _data.eligibleForClick)
        Deliver<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(_data); });
    if (SceneObject* drag = _data.dragObject.Get(); drag && _data.dragging)
        Deliver<DragHandler>(drag, [&](DragHandler& h) { h.OnEndDrag(_data); });
    // Cleared after the handlers, which can still read the pressed and dragged objects.
    _pressActive = false;
    _data.pressObject = {};
    _data.dragObject = {};
    _data.dragging = false;
    _data.eligibleForClick = false;
}

void EventSystem::Cancel() {
    // The objects get their release and end of drag, but no click.
    if (_pressActive) {
        if (SceneObject* pressed = _data.pressObject.Get())
            Deliver<PointerPressHandler>(pressed, [&](PointerPressHandler& h) { h.OnPointerUp(_data); });
        if (SceneObject* drag = _data.dragObject.Get(); drag && _data.dragging)
            Deliver<DragHandler>(drag, [&](DragHandler& h) { h.OnEndDrag(_data); });
    }
    _pressActive = false;
    _data.pressObject = {};
    _data.dragObject = {};
    _data.dragging = false;
    for (auto& weak : _entered)
        if (SceneObject* o = weak.Get())
            Deliver<PointerHoverHandler>(o, [&](PointerHoverHandler& h) { h.OnPointerExit(_data); });
    _entered.clear();
    _data.hitObject = {};
}

}  // namespace Tessaly::Platform
