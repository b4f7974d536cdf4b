#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/EngineSystem.h"

namespace Tessaly::Platform {

// A top-level thing that draws: a world sprite or line, or a whole canvas. While it is
// enabled and active it is listed with the registry; the renderer sorts the list by sorting
// layer, then order, then the order the drawables were enabled in, and asks each to record
// its commands.
class Drawable : public Behaviour {
public:
    int SortingLayer() const { return _sortingLayer; }
    const std::string_view SortingLayerName() const { return SortingLayers::NAMES[_sortingLayer]; }
    void SetSortingLayer(std::string_view name) { _sortingLayer = SortingLayers::IndexOf(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    virtual void Draw(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

class DrawRegistry : public EngineSystem {
public:
    static DrawRegistry& Current();

    void Add(Drawable* drawable);
    void Remove(Drawable* drawable);
    // The enabled drawables in drawing order (back to front).
    std::vector<Drawable*> Sorted() const;
    // Records every drawable's commands, back to front.
    void RecordFrame(DrawList& list) const;

private:
    std::vector<std::pair<std::uint64_t, Drawable*>> _drawables;
    std::uint64_t _next = 0;
};

}  // namespace Tessaly::Platform
