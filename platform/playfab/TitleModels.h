#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/CommonModels.h"

// Title data, the catalogue and the stores: what the backend publishes to every player.
namespace Tessaly::Platform::PlayFab {

// GetTitleData: null or empty Keys ask for every key. OverrideLabel picks a labelled
// variant of the title data where the backend has one.
struct GetTitleDataRequest : RequestBase {
    std::optional<std::vector<std::string>> Keys;
    std::optional<std::string> OverrideLabel;

    TESSALY_JSON_FIELDS(Keys, OverrideLabel)
};

// Key to text; each text is usually a JSON document of its own.
struct GetTitleDataResult {
    std::map<std::string, std::string> Data;

    TESSALY_JSON_FIELDS(Data)
};

// How a consumable item is used up: UsageCount uses per grant.
struct CatalogItemConsumableInfo {
    std::optional<std::uint32_t> UsageCount;
    std::optional<std::uint32_t> UsagePeriod;  // seconds until it expires
    std::optional<std::string> UsagePeriodGroup;

    TESSALY_JSON_FIELDS(UsageCount, UsagePeriod, UsagePeriodGroup)
};

// What buying a bundle grants: items (an id listed twice is granted twice) and currencies.
struct CatalogItemBundleInfo {
    std::optional<std::vector<std::string>> BundledItems;
    std::optional<std::map<std::string, std::uint32_t>> BundledVirtualCurrencies;

    TESSALY_JSON_FIELDS(BundledItems, BundledVirtualCurrencies)
};

// One item of a catalogue. VirtualCurrencyPrices maps a currency code ("GO", "GM", or "RM"
// for real money, in cents) to the price; CustomData is free JSON text.
struct CatalogItem {
    std::string ItemId;
    std::optional<std::string> ItemClass;
    std::optional<std::string> CatalogVersion;
    std::optional<std::string> DisplayName;
    std::optional<std::string> Description;
    std::optional<std::map<std::string, std::uint32_t>> VirtualCurrencyPrices;
    std::optional<std::vector<std::string>> Tags;
    std::optional<std::string> CustomData;
    std::optional<CatalogItemConsumableInfo> Consumable;
    std::optional<CatalogItemBundleInfo> Bundle;
    bool IsStackable = false;
    bool IsTradable = false;
    std::optional<std::string> ItemImageUrl;

    TESSALY_JSON_FIELDS(ItemId, ItemClass, CatalogVersion, DisplayName, Description, VirtualCurrencyPrices,
                        Tags, CustomData, Consumable, Bundle, IsStackable, IsTradable, ItemImageUrl)
};

// GetCatalogItems: null CatalogVersion asks for the primary catalogue.
struct GetCatalogItemsRequest : RequestBase {
    std::optional<std::string> CatalogVersion;

    TESSALY_JSON_FIELDS(CatalogVersion)
};

struct GetCatalogItemsResult {
    std::vector<CatalogItem> Catalog;

    TESSALY_JSON_FIELDS(Catalog)
};

// One item of a store, with the store's own prices (absent: the catalogue's).
struct StoreItem {
    std::string ItemId;
    std::optional<std::map<std::string, std::uint32_t>> VirtualCurrencyPrices;
    Json CustomData;
    std::optional<std::uint32_t> DisplayPosition;

    TESSALY_JSON_FIELDS(ItemId, VirtualCurrencyPrices, CustomData, DisplayPosition)
};

// A store's presentation; Metadata is free JSON (the game keeps its store type there).
struct StoreMarketingModel {
    std::optional<std::string> DisplayName;
    std::optional<std::string> Description;
    Json Metadata;

    TESSALY_JSON_FIELDS(DisplayName, Description, Metadata)
};

struct GetStoreItemsRequest : RequestBase {
    std::optional<std::string> CatalogVersion;
    std::string StoreId;

    TESSALY_JSON_FIELDS(CatalogVersion, StoreId)
};

struct GetStoreItemsResult {
    std::optional<std::string> CatalogVersion;
    std::optional<std::string> StoreId;
    std::vector<StoreItem> Store;
    std::optional<StoreMarketingModel> MarketingData;
    std::optional<std::string> Source;  // "Store"

    TESSALY_JSON_FIELDS(CatalogVersion, StoreId, Store, MarketingData, Source)
};

}  // namespace Tessaly::Platform::PlayFab
