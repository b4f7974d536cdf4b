#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "contracts/VirtualCurrencyBalance.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Contracts {

// Grants currency rewards; sent by the reward manager, an owed reward's grant again at a later
// launch until the backend has answered its grant id.
struct GrantVirtualCurrency {
    static constexpr const char* NAME = "InventoryVCAction_GrantVirtualCurrency";
    // A currency code ("GO", "GM") and an amount to grant.
    using Reward = VirtualCurrencyBalance;
    struct Request {
        std::vector<Reward> VirtualCurrencies;
        // The reward outbox's id of the grant, which the backend applies once; empty (and not
        // written) for a grant sent once.
        std::string GrantId;
        template <typename S, typename V>
        static void JsonFields(S& self, V& visit) {
            visit("VirtualCurrencies", self.VirtualCurrencies);
            if (!std::is_const_v<S> || !self.GrantId.empty()) visit("GrantId", self.GrantId);
        }
    };
    struct Reply {
        // The new balances.
        std::vector<VirtualCurrencyBalance> VirtualCurrency;
        // The grant id the answer is for, when the grant carried one.
        std::optional<std::string> GrantId;
        TESSALY_JSON_FIELDS(VirtualCurrency, GrantId)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
