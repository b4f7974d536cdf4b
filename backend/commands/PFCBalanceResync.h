#pragma once

#include <string>

namespace Tessaly::Swishvale::Infrastructure::Backend {

// What the gem commands do with a refused payment: the server sends its own balance back,
// which replaces the local one.
class PFCBalanceResync {
public:
    PFCBalanceResync() = delete;

    // "GO" sets the coin balance, "GM" the gem balance of the currency repository; any other
    // code changes nothing. Written straight into the repository's data: no save and no
    // change event (the sender refreshes the currency display afterwards).
    static void ApplyServerBalance(const std::string& virtualCurrency, int balance);
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
