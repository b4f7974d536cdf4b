#pragma once

#include <string_view>

#include "app/SlotTable.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::App {

// The part in slot S of its live container, as the slot's own type, at the moment of use.
// While there is none (no container, the slot empty, or its part not built yet) it writes the
// one skip line "[owner] - step: <part> is missing, skipped" and answers nullptr, so the caller
// goes on as its own failure or waiting path does:
//
//   if (auto* currency = App::Need<App::AppManagerSlot::Currency>("CoinBarView", "OnBegin"))
//       currency->Coin().Value;
//
// A part not built yet is an empty slot: its callers carry this call already and only gain
// their use of the part when it lands.
template <auto S>
auto* Need(std::string_view owner, std::string_view step) {
    using Container = SlotContainer<decltype(S)>;
    if constexpr (BuiltSlot<S>) {
        if (auto* part = Container::At(S)) return static_cast<SlotType<S>*>(part);
    }
    Core::Missing(owner, step, Container::Name(S));
    return static_cast<SlotType<S>*>(nullptr);
}

}  // namespace Tessaly::Swishvale::App
