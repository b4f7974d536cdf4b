/*
 * Describes one named server function as a pair of JSON-mapped structs: the request picks an offer
 * and the state to store, and the reply brings back the player's offer lists.
 */
#pragma once

#include <optional>
#include <string>

#include "common/OfferState.h"
#include "contracts/OfferGroupData.h"
#include "platform/json/JsonCodec.h"
#include "platform/json/JsonEnumName.h"

namespace Tessaly::Swishvale::Contracts {

// Sets one offer's state; timed, by the one-time and permanent offer modules.
struct UpdateOfferState {
    static constexpr const char* NAME = "OfferAction_UpdateOfferState_v2";
    struct Request {
        std::string OfferId;
        Common::OfferState OfferState = Common::OfferState::Waiting;
        template <typename S, typename V>
        static void JsonFields(S& self, V& visit) {
            visit("OfferId", self.OfferId);
            // Sent by name, as in OfferData; enums listed in the plain field macro travel as
            // numbers.
            Platform::VisitEnumByName(visit, "OfferState", self.OfferState);
        }
    };
    struct Reply {
        std::optional<Contracts::OfferGroupData> OfferGroupData;
        TESSALY_JSON_FIELDS(OfferGroupData)
    };
};

}  // namespace Tessaly::Swishvale::Contracts
