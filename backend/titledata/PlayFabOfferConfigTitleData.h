/*
 * Gives the plain records into which the offers value is decoded, and the converter setup that
 * picks a record for each element. A caller runs AddOfferConverter on its settings and decodes
 * PlayFabOfferConfigTitleData with their options; the list then owns a mix of plain, permanent and
 * limited offers through base pointers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"
#include "common/OfferConfigData.h"

// Title data "OfferConfig_v2": the offers, each read as the record its "Type" names.
namespace Tessaly::Swishvale::Backend {

struct PlayFabOfferConfigData {
    // OfferConfigList deletes derived offers through pointers to this base, so the destructor has
    // to stay virtual.
    virtual ~PlayFabOfferConfigData() = default;
    std::string Id;
    std::string Name;
    std::string Type;
    std::string AssetType;
    int SaleMultiplierValue = 0;
    int RequiredGameCountToShowPopup = 0;
    bool State = false;
    TESSALY_JSON_FIELDS(Id, Name, Type, AssetType, SaleMultiplierValue, RequiredGameCountToShowPopup, State)
};

struct PlayFabPermanentOfferConfigData : PlayFabOfferConfigData {
    int RequiredAlternateGameCountToShowPopup = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabOfferConfigData, RequiredAlternateGameCountToShowPopup)
};

struct PlayFabLimitedOfferConfigData : PlayFabOfferConfigData {
    int Duration = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(PlayFabOfferConfigData, Duration)
};

struct PlayFabOfferConfigTitleData {
    std::vector<std::string> OfferTypePriority;
    int RemainingGameOpenCountToShowPopup = 0;
    std::vector<std::unique_ptr<PlayFabOfferConfigData>> OfferConfigList;
    TESSALY_JSON_FIELDS(OfferTypePriority, RemainingGameOpenCountToShowPopup, OfferConfigList)
};

// The offers' sub-records by the names of the offer kinds; any other "Type" ("LimitedOneTime")
// reads as the plain offer.
inline void AddOfferConverter(Tessaly::Data::KJsonSerializerSettings& settings) {
    using Data::OfferType;
    // The keys are the enumerators' names as text, so renaming one in OfferType changes which
    // "Type" values match. An element typed "Limited" becomes a PlayFabLimitedOfferConfigData and
    // so carries Duration.
    settings.AddSubTypeConverter<PlayFabOfferConfigData>("Type")
        .Register<PlayFabOfferConfigData>(std::string(Platform::EnumName(OfferType::OneTime)))
        .Register<PlayFabPermanentOfferConfigData>(std::string(Platform::EnumName(OfferType::Permanent)))
        .Register<PlayFabLimitedOfferConfigData>(std::string(Platform::EnumName(OfferType::Limited)));
}

}  // namespace Tessaly::Swishvale::Backend
