#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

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

// The part in slot S as I (nullptr while the slot is empty, without a line), an interface of it declared below the part's layer, for a caller
// below that layer: a box popup asks the purchase manager of the store above it. It writes
// the same skip line as Need while the slot is empty. The slot's container instantiates each
// pair it answers (SlotContainer::As), so the caller includes the interface's header only:
//
//   if (auto* purchases = App::NeedAs<App::AppManagerSlot::Purchase, IPurchases>(OWNER, "OnBuy"))
//       purchases->PurchaseProduct(id, type, purchaseType, price);
template <auto S, typename I>
I* FindAs() {
    return SlotContainer<decltype(S)>::template As<S, I>();
}

// FindAs with Need's skip line while the slot is empty.
template <auto S, typename I>
I* NeedAs(std::string_view owner, std::string_view step) {
    using Container = SlotContainer<decltype(S)>;
    if (I* part = FindAs<S, I>()) return part;
    Core::Missing(owner, step, Container::Name(S));
    return nullptr;
}

// The repository in slot S (RepositorySlot, ConfigRepositorySlot) once its collection is
// loaded. While the slot is empty or its repository has loaded nothing yet it writes the one
// skip line naming the repository and answers nullptr, like Need:
//
//   if (auto* settings = App::NeedLoaded<App::RepositorySlot::Settings>(OWNER, "OnBuild"))
//       side = settings->GetPlayerHoopSide();
template <auto S>
requires BuiltSlot<S>
auto* NeedLoaded(std::string_view owner, std::string_view step) {
    using Container = SlotContainer<decltype(S)>;
    auto* repository = static_cast<SlotType<S>*>(Container::At(S));
    if (repository != nullptr && repository->DataCollection() != nullptr) return repository;
    Core::Missing(owner, step, Container::Name(S));
    return static_cast<SlotType<S>*>(nullptr);
}

// The loaded collection of the repository in slot S, as its own type; nullptr after the same
// skip line as NeedLoaded. Never keep it across a load: every load makes a new one.
//
//   if (auto* level = App::NeedData<App::RepositorySlot::Level>(OWNER, "PlayerLevel"))
//       return level->PlayerLevelData.Level;
template <auto S>
requires BuiltSlot<S>
auto* NeedData(std::string_view owner, std::string_view step) {
    using Collection = std::remove_pointer_t<decltype(std::declval<SlotType<S>&>().DataCollection())>;
    auto* repository = NeedLoaded<S>(owner, step);
    return repository != nullptr ? repository->DataCollection() : static_cast<Collection*>(nullptr);
}

}  // namespace Tessaly::Swishvale::App
