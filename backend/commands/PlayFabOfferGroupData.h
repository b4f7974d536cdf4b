#pragma once

#include <string>
#include <vector>

#include "framework/data/KJsonEnumName.h"
#include "platform/json/JsonCodec.h"
#include "store/application/data/OfferConfigData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// One of the player's offers as the server keeps it; its state travels by name ("Purchased").
struct PlayFabOfferData {
    std::string Id;
    Data::OfferState State = Data::OfferState::Waiting;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("Id", self.Id);
        Tessaly::Data::VisitEnumByName(visit, "State", self.State);
    }
};

struct PlayFabPermanentOfferData : PlayFabOfferData {
    // Times the offer was bought.
    int PurchaseCount = 0;

    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabOfferData, PurchaseCount)
};

// The player's offers, the reply of both offer commands.
struct PlayFabOfferGroupData {
    std::vector<PlayFabOfferData> OneTimeOfferDataList;
    std::vector<PlayFabPermanentOfferData> PermanentOfferDataList;

    TESSALY_JSON_FIELDS(OneTimeOfferDataList, PermanentOfferDataList)
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
