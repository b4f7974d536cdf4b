/*
 * Keeps the enabled drawables and turns them into one frame's draw commands. The enable and
 * disable hooks add to and remove from the registry of the current Engine; RecordFrame sorts the
 * entries, has each record into the list, then runs the overlays. Overlays live in a process-wide
 * map, not in the registry.
 */
#include "platform/render/Drawable.h"

#include <algorithm>
#include <map>

#include "platform/render/ScreenOverlay.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {

void Drawable::OnEnable() { DrawRegistry::Current().Add(this); }

void Drawable::OnDisable() { DrawRegistry::Current().Remove(this); }

DrawRegistry& DrawRegistry::Current() { return Engine::Current().System<DrawRegistry>(); }

void DrawRegistry::Add(Drawable* drawable) {
    // Removing first keeps one entry per drawable; adding it again gives it a higher number, so it
    // draws after its equals.
    Remove(drawable);
    _drawables.emplace_back(++_next, drawable);
}

void DrawRegistry::Remove(Drawable* drawable) {
    std::erase_if(_drawables, [drawable](const auto& e) { return e.second == drawable; });
}

std::vector<Drawable*> DrawRegistry::Sorted() const {
    auto entries = _drawables;
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a.second->SortingLayer() != b.second->SortingLayer())
            return a.second->SortingLayer() < b.second->SortingLayer();
        if (a.second->SortingOrder() != b.second->SortingOrder())
            return a.second->SortingOrder() < b.second->SortingOrder();
        return a.first < b.first;
    });
    std::vector<Drawable*> sorted;
    for (auto& e : entries) sorted.push_back(e.second);
    return sorted;
}

namespace {

std::map<std::string, ScreenOverlay::Recorder>& Overlays() {
    static std::map<std::string, ScreenOverlay::Recorder> overlays;
    return overlays;
}

}  // namespace

void ScreenOverlay::Set(const std::string& name, Recorder record) {
    Overlays()[name] = std::move(record);
}

void ScreenOverlay::RecordAll(DrawList& list) {
    // The map iterates by name, so overlay "b" covers "a". An empty recorder keeps its entry but
    // is skipped.
    for (const auto& [name, record] : Overlays())
        if (record) record(list);
}

// The screen overlays go over everything.
void DrawRegistry::RecordFrame(DrawList& list) const {
    for (Drawable* d : Sorted()) d->Draw(list);
    ScreenOverlay::RecordAll(list);
}

}  // namespace Tessaly::Platform
