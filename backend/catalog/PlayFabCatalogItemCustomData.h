#pragma once

#include "platform/json/JsonCodec.h"

// The JSON text in a catalogue item's custom data; every item class reads the same record.
namespace Tessaly::Swishvale::Backend {

struct PlayFabCatalogItemCustomData {
    // 0 consumable, 1 non-consumable, 2 subscription; absent reads as 0.
    int ProductType = 0;
    TESSALY_JSON_FIELDS(ProductType)
};

struct PlayFabCatalogGoldItemCustomData : PlayFabCatalogItemCustomData {};
struct PlayFabCatalogGemItemCustomData : PlayFabCatalogItemCustomData {};
struct PlayFabCatalogBoxItemCustomData : PlayFabCatalogItemCustomData {};
struct PlayFabCatalogOfferItemCustomData : PlayFabCatalogItemCustomData {};
struct PlayFabCatalogSeasonPassItemCustomData : PlayFabCatalogItemCustomData {};
struct PlayFabCatalogNoAdsItemCustomData : PlayFabCatalogItemCustomData {};
struct PlayFabCatalogCharacterCardItemCustomData : PlayFabCatalogItemCustomData {};
struct PlayFabCatalogCharacterCardPackItemCustomData : PlayFabCatalogItemCustomData {};
struct PlayFabCatalogBallItemCustomData : PlayFabCatalogItemCustomData {};

}  // namespace Tessaly::Swishvale::Backend
