#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::App {

// The type of a slot whose subsystem is not built yet. The game makes none, so the slot stays
// empty; a test may set one derived from it to watch the walks.
template <typename TBase>
class NotBuilt : public TBase {};

template <typename T>
inline constexpr bool IS_NOT_BUILT = false;
template <typename TBase>
inline constexpr bool IS_NOT_BUILT<NotBuilt<TBase>> = true;

// Each container's stand-in, by its slot enum: `Type` is the NotBuilt of its base.
template <typename TSlot>
struct SlotStandIn;

// What one slot of a container holds, by the slot's enum value: `Type` is the type of its
// manager or service, `Scene` marks one that lives on a scene object (set on the container,
// not made by it). A container writes one TESSALY_SLOT row per built slot; a slot without a
// row holds the container's stand-in. From those rows come its default makers, its typed Get
// and the check of what a test may set.
template <auto S>
struct SlotOf {
    using Type = typename SlotStandIn<decltype(S)>::Type;
    static constexpr bool Scene = false;
};

#define TESSALY_SLOT(slot, scene, type)      \
    template <>                              \
    struct SlotOf<slot> {                    \
        using Type = type;                   \
        static constexpr bool Scene = scene; \
    };

template <auto S>
using SlotType = typename SlotOf<S>::Type;

// How the parts of one container's slots are reached, by its slot enum (see Need in Need.h): a
// specialisation beside the enum declares `At(slot)`, the live container's part in that slot as
// its walks see it (nullptr without a container or while the slot is empty), and `Name(slot)`,
// the part's class name as a skip line names it ("CurrencyManager", "TimerService"); the
// container's source defines both, so a caller includes only the slot header.
template <typename TSlot>
struct SlotContainer;

// A slot the container makes itself (not one set from the scene).
template <auto S>
concept MadeSlot = !SlotOf<S>::Scene;

// A slot whose manager or service is built (its type is its own, not the stand-in).
template <auto S>
concept BuiltSlot = !IS_NOT_BUILT<SlotType<S>>;

// A T may stand in the made slot S: it is the slot's type or derives from it.
template <auto S, typename T>
concept FitsSlot = MadeSlot<S> && std::derived_from<T, SlotType<S>>;

// The slots of one container, indexed by their enum TSlot (numbered 0..N-1 in walk order):
// made slots own a TMade, scene slots hold a TScene weakly; both are seen as TStep, the
// interface the walks call. Only the typed Set, SetMaker, PlaceScene and the default makers
// fill a slot, so Get may answer what it holds as the slot's own type.
template <typename TSlot, std::size_t N, typename TMade, typename TScene, typename TStep>
class SlotTable {
public:
    using Maker = std::function<std::unique_ptr<TMade>()>;

    static constexpr std::size_t SLOT_COUNT = N;

    // Every slot, in walk order.
    static const std::array<TSlot, N>& WalkOrder() {
        static const std::array<TSlot, N> order = [] {
            std::array<TSlot, N> slots{};
            for (std::size_t i = 0; i < N; ++i) slots[i] = static_cast<TSlot>(i);
            return slots;
        }();
        return order;
    }

    // --- for tests: their own in a made slot ---
    // The slot holds `made` from now on (nullptr: it stays empty); creation leaves a slot set
    // this way as it is.
    template <TSlot S, typename T>
    requires FitsSlot<S, T>
    void Set(std::unique_ptr<T> made) { Place(S, std::unique_ptr<TMade>(std::move(made))); }
    template <TSlot S>
    requires MadeSlot<S>
    void Set(std::nullptr_t) { Place(S, nullptr); }
    // Each creation makes the slot's content with `maker` (none: the slot stays empty), for
    // tests that watch the creation order.
    template <TSlot S>
    requires MadeSlot<S>
    void SetMaker(std::function<std::unique_ptr<SlotType<S>>()> maker) {
        _makers[Index(S)] = [maker = std::move(maker)]() -> std::unique_ptr<TMade> {
            if (!maker) return nullptr;
            return maker();
        };
        _setByHand[Index(S)] = false;
    }

    // The slot's content as its own type, nullptr while empty; only for built slots.
    template <TSlot S>
    requires BuiltSlot<S> SlotType<S>
    *Get() const { return static_cast<SlotType<S>*>(At(S)); }
    // Any slot, as the walks see it; nullptr while empty.
    TStep* At(TSlot slot) const {
        if (IsScene(slot)) return _scene[Index(slot)].Get();
        return _made[Index(slot)].get();
    }

protected:
    // The table's makers come from the container's source, where the built types are known.
    explicit SlotTable(std::array<Maker, N> defaults) : _makers(std::move(defaults)) {}

    static constexpr bool IsScene(TSlot slot) { return SCENE[Index(slot)]; }
    void PlaceScene(TSlot slot, TScene* scene) { _scene[Index(slot)] = scene; }
    // Makes a made slot's content with its maker, unless a test set the slot.
    void Make(TSlot slot) {
        if (!_setByHand[Index(slot)]) _made[Index(slot)] = _makers[Index(slot)]();
    }

private:
    static constexpr std::size_t Index(TSlot slot) { return static_cast<std::size_t>(slot); }
    template <std::size_t... I>
    static constexpr std::array<bool, N> SceneFlags(std::index_sequence<I...>) {
        return {SlotOf<static_cast<TSlot>(I)>::Scene...};
    }
    static constexpr std::array<bool, N> SCENE = SceneFlags(std::make_index_sequence<N>());

    void Place(TSlot slot, std::unique_ptr<TMade> made) {
        _made[Index(slot)] = std::move(made);
        _setByHand[Index(slot)] = true;
    }

    std::array<Maker, N> _makers;
    std::array<std::unique_ptr<TMade>, N> _made;
    std::array<bool, N> _setByHand{};
    std::array<Platform::Weak<TScene>, N> _scene;
};

// The default makers of a table: each built made slot makes its own type, the others none.
// For the container's source only, which knows every built type.
template <typename TSlot, std::size_t N, typename TMade>
std::array<std::function<std::unique_ptr<TMade>()>, N> DefaultSlotMakers() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::function<std::unique_ptr<TMade>()>, N>{[]() -> std::unique_ptr<TMade> {
            constexpr TSlot S = static_cast<TSlot>(I);
            if constexpr (MadeSlot<S> && BuiltSlot<S>)
                return std::make_unique<SlotType<S>>();
            else
                return nullptr;
        }...};
    }
    (std::make_index_sequence<N>());
}

}  // namespace Tessaly::Swishvale::App
