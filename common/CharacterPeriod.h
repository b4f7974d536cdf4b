#pragma once

#include <string_view>

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// The career period a ball character is in; the names enter card and avatar sprite names.
enum class CharacterPeriod : int {
    Default = 0,
    None = 1,
    Rookie = 2,
    AllStar = 3,
    Prime = 4,
    HallOfFame = 5
};
TESSALY_ENUM_NAMES(CharacterPeriod, Default, None, Rookie, AllStar, Prime, HallOfFame)

// Labels of the members whose names do not read well on screen; the others have none and
// show their names (KExtensions::GetDescriptionFromEnum).
constexpr std::string_view KEnumDescription(CharacterPeriod value) {
    switch (value) {
        case CharacterPeriod::AllStar:
            return "All Star";
        case CharacterPeriod::HallOfFame:
            return "Hall Of Fame";
        default:
            return {};
    }
}

}  // namespace Tessaly::Swishvale::Common
