#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/SlotTable.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::App {

// The slots of a container that owns its parts elsewhere (the repository containers, whose
// core owns the repositories): one pointer a slot, indexed by the slot enum TSlot (0..N-1).
// Only Place<S> fills a slot, with the slot's own type, so Get<S> answers that very type even
// where it is only declared. The pointers are held untyped for that reason alone.
template <typename TSlot, std::size_t N>
class SlotPointers {
public:
    static constexpr std::size_t SLOT_COUNT = N;

    // The slot's part as its own type; nullptr while the slot is empty.
    template <TSlot S>
    SlotType<S>* Get() const {
        return static_cast<SlotType<S>*>(_parts[Index(S)]);
    }
    // Any slot, untyped (what Need hands to the typed cast of its slot); nullptr while empty.
    void* At(TSlot slot) const { return _parts[Index(slot)]; }

    template <TSlot S>
    void Place(SlotType<S>* part) {
        _parts[Index(S)] = part;
    }
    void Clear(TSlot slot) { _parts[Index(slot)] = nullptr; }

    // Every slot's enum name with `suffix` after it ("Box" + "DataRepository"), by slot: the
    // names skip lines give the parts.
    static std::array<std::string, N> SuffixedNames(std::string_view suffix) {
        std::array<std::string, N> all;
        for (std::size_t i = 0; i < N; ++i)
            all[i] = std::string(Platform::EnumName(static_cast<TSlot>(i))) + std::string(suffix);
        return all;
    }

private:
    static constexpr std::size_t Index(TSlot slot) { return static_cast<std::size_t>(slot); }

    std::array<void*, N> _parts{};
};

}  // namespace Tessaly::Swishvale::App
