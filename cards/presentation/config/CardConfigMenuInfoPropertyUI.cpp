/*
 * Turns slider values into label text, either with two decimals (2.5 reads "2.50") or rounded to
 * the nearest whole number.
 */
#include "cards/presentation/config/CardConfigMenuInfoPropertyUI.h"

#include <fmt/format.h>

namespace Tessaly::Swishvale::Cards::CardConfigMenuText {

std::string Decimal(float value) {
    return fmt::format("{0:.2f}", value);
}

std::string Whole(float value) {
    const long rounded = std::lround(value);
    return std::to_string(rounded);
}

}  // namespace Tessaly::Swishvale::Cards::CardConfigMenuText
