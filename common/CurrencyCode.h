#pragma once

#include <string_view>

namespace Tessaly::Swishvale::Common {

// The backend's currency codes, as they stand in replies, catalogue prices and balances.
struct CurrencyCode {
    static constexpr std::string_view GO = "GO";  // coins
    static constexpr std::string_view GM = "GM";  // gems
    static constexpr std::string_view RM = "RM";  // real money: the price kind of a store product
};

}  // namespace Tessaly::Swishvale::Common
