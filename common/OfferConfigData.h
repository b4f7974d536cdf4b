#pragma once

#include <string>

#include "common/OfferState.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

// The special offers' configuration records.
namespace Tessaly::Swishvale::Data {

enum class OfferType : int { OneTime = 0, Limited = 1, Permanent = 2, LimitedOneTime = 3 };
TESSALY_ENUM_NAMES(OfferType, OneTime, Limited, Permanent, LimitedOneTime)

// Which popup and card design an offer uses.
enum class OfferAssetType : int { Starter = 0, SuperDeal = 1, MegaDeal = 2, Daily = 3, ChestDeal = 4 };
TESSALY_ENUM_NAMES(OfferAssetType, Starter, SuperDeal, MegaDeal, Daily, ChestDeal)

using OfferState = Common::OfferState;

struct OfferConfigData {
    virtual ~OfferConfigData() = default;
    // Equals the offer's product id.
    std::string Id;
    std::string Name;
    OfferType Type = OfferType::OneTime;
    OfferAssetType AssetType = OfferAssetType::Starter;
    int SaleMultiplierValue = 0;
    int RequiredGameCountToShowPopup = 0;
    // The offer is switched on.
    bool State = false;
    TESSALY_JSON_FIELDS(Id, Name, Type, AssetType, SaleMultiplierValue, RequiredGameCountToShowPopup, State)
};

struct PermanentOfferConfigData : OfferConfigData {
    // Used instead when there is no one-time offer.
    int RequiredAlternateGameCountToShowPopup = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(OfferConfigData, RequiredAlternateGameCountToShowPopup)
};

struct LimitedOfferConfigData : OfferConfigData {
    int Duration = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(OfferConfigData, Duration)
};

}  // namespace Tessaly::Swishvale::Data
