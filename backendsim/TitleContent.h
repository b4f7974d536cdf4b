#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonCodec.h"
#include "platform/playfab/TitleModels.h"

namespace Tessaly::BackendSim {

// A virtual currency of the title and what a new account starts with.
struct CurrencyDefinition {
    std::string CurrencyCode;
    std::string DisplayName;
    int InitialDeposit = 0;

    TESSALY_JSON_FIELDS(CurrencyCode, DisplayName, InitialDeposit)
};

// One catalogue file: "Catalog*.json".
struct CatalogDefinition {
    std::string CatalogVersion;
    bool IsPrimary = false;
    std::vector<Platform::PlayFab::CatalogItem> Catalog;

    TESSALY_JSON_FIELDS(CatalogVersion, IsPrimary, Catalog)
};

// One store file: "Stores/<StoreId>.json".
struct StoreDefinition {
    std::string StoreId;
    std::string CatalogVersion;
    std::optional<Platform::PlayFab::StoreMarketingModel> MarketingData;
    std::vector<Platform::PlayFab::StoreItem> Store;

    TESSALY_JSON_FIELDS(StoreId, CatalogVersion, MarketingData, Store)
};

// What the local backend publishes to every player, read from its content folder
// (data/backend/ by default):
//   TitleData/<Key>.json    one title-data entry per file; the key is the file name, the
//                           value the file's text as it stands
//   Catalog*.json           a CatalogDefinition each; the one marked IsPrimary (or the only
//                           one, or the first by file name) answers requests without a version
//   Stores/<StoreId>.json   a StoreDefinition each; StoreId defaults to the file name and
//                           CatalogVersion to the primary catalogue's
//   Currencies.json         a list of CurrencyDefinition; "GO" and "GM" at 0 when absent
// A file that cannot be read is logged, counted in Problems and left out; the rest still loads.
class TitleContent {
public:
    explicit TitleContent(std::string folder);

    // Reads the folder again.
    void Reload();

    const std::string& Folder() const { return _folder; }
    // The files and entries refused by the last load, one line each.
    const std::vector<std::string>& Problems() const { return _problems; }

    const std::map<std::string, std::string>& TitleData() const { return _titleData; }

    const std::string& PrimaryCatalogVersion() const { return _primaryCatalog; }
    // The catalogue of that version (the primary one for nothing); nullptr when unknown.
    const CatalogDefinition* FindCatalog(const std::optional<std::string>& version) const;
    const Platform::PlayFab::CatalogItem* FindItem(const std::optional<std::string>& version,
                                                   const std::string& itemId) const;
    // The store of that id sold from that catalogue version; nullptr when unknown.
    const StoreDefinition* FindStore(const std::optional<std::string>& catalogVersion,
                                     const std::string& storeId) const;

    const std::vector<CurrencyDefinition>& Currencies() const { return _currencies; }
    bool IsCurrency(const std::string& code) const;

private:
    void LoadTitleData();
    void LoadCatalogs();
    void LoadStores();
    void LoadCurrencies();
    void Problem(const std::string& text);

    std::string _folder;
    std::vector<std::string> _problems;
    std::map<std::string, std::string> _titleData;
    std::map<std::string, CatalogDefinition> _catalogs;
    std::string _primaryCatalog;
    std::map<std::string, StoreDefinition> _stores;
    std::vector<CurrencyDefinition> _currencies;
};

}  // namespace Tessaly::BackendSim
