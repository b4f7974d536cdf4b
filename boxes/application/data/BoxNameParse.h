#pragma once

#include <optional>
#include <string_view>

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Data {

// The value whose name is exactly `name`. The server's box texts are matched with their
// case ("timed" is no box type), unlike the data files' enumeration names.
template <typename E>
std::optional<E> ParseExactName(std::string_view name) {
    for (const auto& entry : TessalyEnumNames(E{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace Tessaly::Swishvale::Data
