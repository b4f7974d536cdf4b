#include "platform/widgets/WidgetSystem.h"

#include "platform/render/Drawable.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"

namespace Tessaly::Platform {

// The pointer system is made first, so it runs before this one from the first frame on.
WidgetSystem::WidgetSystem() {
    Engine::Current().System<PointerInput>();
}

WidgetSystem& WidgetSystem::Current() {
    return Engine::Current().System<WidgetSystem>();
}

void WidgetSystem::RefreshCanvases() {
    if (!Engine::Current().FindSystem<DrawRegistry>()) return;
    for (Canvas* canvas : Canvas::DrawingCanvases())
        if (canvas->IsRoot()) canvas->Refresh();
}

void WidgetSystem::Input() {
    RefreshCanvases();
    auto* pointer = Engine::Current().FindSystem<PointerInput>();
    EventSystem* events = EventSystem::Current();
    if (pointer && events) events->Process(*pointer);
}

}  // namespace Tessaly::Platform
