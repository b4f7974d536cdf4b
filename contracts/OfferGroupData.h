#pragma once

#include <string>
#include <vector>

#include "common/OfferState.h"
#include "platform/json/JsonCodec.h"
#include "platform/json/JsonEnumName.h"

namespace Tessaly::Swishvale::Contracts {

// One of the player's offers as the server keeps it; its state travels by name ("Purchased").
struct OfferData {
    std::string Id;
    Common::OfferState State = Common::OfferState::Waiting;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("Id", self.Id);
        Platform::VisitEnumByName(visit, "State", self.State);
    }
};

struct PermanentOfferData : OfferData {
    // Times the offer was bought.
    int PurchaseCount = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(OfferData, PurchaseCount)
};

// The player's offers, the reply of both offer functions.
struct OfferGroupData {
    std::vector<OfferData> OneTimeOfferDataList;
    std::vector<PermanentOfferData> PermanentOfferDataList;
    TESSALY_JSON_FIELDS(OneTimeOfferDataList, PermanentOfferDataList)
};

}  // namespace Tessaly::Swishvale::Contracts
