#pragma once

#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/MacroForEach.h"

namespace Tessaly::Platform {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Declares the names of an enumeration's values once, at namespace scope next to the
// enumeration (the names are found through the enumeration's own namespace):
//
//     enum class CardRarity { Common = 0, Rare = 1, Epic = 2 };
//     TESSALY_ENUM_NAMES(CardRarity, Common, Rare, Epic)
//
// The order given is the order EnumValues returns. JSON writes enumeration values as
// numbers, dictionary keys by these names; reading takes either.
#define TESSALY_ENUM_NAMES(E, ...)                                                           \
    [[maybe_unused]] inline constexpr auto TessalyEnumNames(E) {                             \
        return std::array{TESSALY_FOR_EACH_WITH(TESSALY_ENUM_NAMES_ENTRY_, E, __VA_ARGS__)}; \
    }
#define TESSALY_ENUM_NAMES_ENTRY_(E, name) ::Tessaly::Platform::EnumEntry<E>{E::name, #name},

// An enumeration whose names were declared with TESSALY_ENUM_NAMES (or by hand: a
// constexpr function TessalyEnumNames(E) returning a range of EnumEntry<E>).
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    TessalyEnumNames(E{});
};

// The name of a value, or the empty text for a value without one.
template <typename E>
constexpr std::string_view EnumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (const auto& entry : TessalyEnumNames(E{})) {
            if (entry.value == value) return entry.name;
        }
    }
    return {};
}

// The value of a name: an exact match first, then one that differs only in case.
template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    if constexpr (NamedEnum<E>) {
        const auto entries = TessalyEnumNames(E{});
        for (const auto& entry : entries) {
            if (entry.name == name) return entry.value;
        }
        for (const auto& entry : entries) {
            if (entry.name.size() != name.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < name.size() && same; ++i) {
                same = std::tolower(static_cast<unsigned char>(entry.name[i])) ==
                       std::tolower(static_cast<unsigned char>(name[i]));
            }
            if (same) return entry.value;
        }
    }
    return std::nullopt;
}

// Every named value in the declared order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : TessalyEnumNames(E{})) values.push_back(entry.value);
    return values;
}

}  // namespace Tessaly::Platform
