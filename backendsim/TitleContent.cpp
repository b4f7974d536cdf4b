/*
 * Loads the content folder into maps held in memory and answers lookups for catalogues, items,
 * stores and currencies from them. Reload empties those maps and runs four loaders in turn, each
 * taking its files in sorted order. Catalogues have to load before stores, because a store is
 * checked against the primary version and the items already held. A refused file or entry goes
 * through Problem, which logs it and keeps the line, and loading carries on with the next one. The
 * lookups return pointers into the maps, so a caller must not keep one across a Reload.
 */
#include "backendsim/TitleContent.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace Tessaly::BackendSim {

using Platform::AtomicFile;
using Platform::IsValidJson;
using Platform::JsonCodec;
using Platform::Log;

namespace {

// The ".json" files directly in a folder, by name, so every load sees the same order.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder,
                                             const std::string& prefix = "") {
    // A missing folder gives an empty list and no error, so an absent "Stores" or "TitleData"
    // simply means no entries.
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = entry.path();
        if (!entry.is_regular_file(error) || path.extension() != ".json") continue;
        if (!path.filename().string().starts_with(prefix)) continue;
        files.push_back(path);
    }
    // Paths compare as text, not by number: "Catalog_v10.json" comes before "Catalog_v2.json".
    // LoadCatalogs relies on this order for its fallback primary and for which of two repeated
    // versions is kept.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TitleContent::TitleContent(std::string folder) : _folder(std::move(folder)) {
    Reload();
}

void TitleContent::Reload() {
    _problems.clear();
    _titleData.clear();
    _catalogs.clear();
    _primaryCatalog.clear();
    _stores.clear();
    _currencies.clear();
    std::error_code error;
    // A missing folder is reported but does not stop the load: the loaders then find nothing, and
    // the default currencies still apply.
    if (!std::filesystem::is_directory(_folder, error)) Problem("content folder missing: " + _folder);
    LoadTitleData();
    LoadCatalogs();
    LoadStores();
    LoadCurrencies();
    Log::Info("[TitleContent] - Loaded (TitleData: {0}, Catalogs: {1}, Stores: {2}, Problems: {3})",
              _titleData.size(), _catalogs.size(), _stores.size(), _problems.size());
}

void TitleContent::Problem(const std::string& text) {
    Log::Error("[TitleContent] - {0}", text);
    _problems.push_back(text);
}

void TitleContent::LoadTitleData() {
    for (const auto& path : JsonFiles(std::filesystem::path(_folder) / "TitleData")) {
        std::optional<std::string> text = AtomicFile::ReadText(path.string());
        if (!text) {
            Problem("title data unreadable: " + path.string());
            continue;
        }
        // The game reads every title-data value as JSON; a broken one is still served, as
        // the hosted backend would, but is worth a line.
        if (!IsValidJson(*text)) Log::Warning("[TitleContent] - title data is not JSON: {0}", path.string());
        // Only the last extension is dropped, so "Shop.Daily.json" is served under the key
        // "Shop.Daily".
        _titleData[path.stem().string()] = std::move(*text);
    }
}

void TitleContent::LoadCatalogs() {
    std::string firstVersion;
    for (const auto& path : JsonFiles(_folder, "Catalog")) {
        std::optional<std::string> text = AtomicFile::ReadText(path.string());
        CatalogDefinition catalog;
        // A failed read is turned into the same error type as a failed parse, so one branch below
        // reports both.
        auto failure = text ? JsonCodec::FromText(*text, catalog) : Platform::JsonReadError{"", "unreadable"};
        if (failure) {
            Problem("catalogue " + path.string() + ": " + failure->Text());
            continue;
        }
        if (catalog.CatalogVersion.empty()) {
            // "Catalog_StoreCatalog_v1.json" names the version when the file does not.
            std::string stem = path.stem().string().substr(std::string("Catalog").size());
            catalog.CatalogVersion = stem.starts_with("_") ? stem.substr(1) : stem;
        }
        // A file named just "Catalog.json" without a version inside ends up here with an empty one
        // and is refused. For a repeated version, the file that sorts first wins.
        if (catalog.CatalogVersion.empty() || _catalogs.contains(catalog.CatalogVersion)) {
            Problem("catalogue " + path.string() + ": missing or repeated CatalogVersion");
            continue;
        }
        std::set<std::string> ids;
        std::vector<Platform::PlayFab::CatalogItem> kept;
        for (auto& item : catalog.Catalog) {
            // The first item with an id is kept and later ones are dropped, so FindItem has one
            // possible match per catalogue.
            if (item.ItemId.empty() || !ids.insert(item.ItemId).second) {
                Problem("catalogue " + catalog.CatalogVersion + ": missing or repeated ItemId '" +
                        item.ItemId + "'");
                continue;
            }
            // The catalogue's version replaces whatever the item itself stated, so the two cannot
            // disagree.
            item.CatalogVersion = catalog.CatalogVersion;
            kept.push_back(std::move(item));
        }
        catalog.Catalog = std::move(kept);
        // Empty can stand for "none yet" because catalogues with an empty version were refused
        // above.
        if (firstVersion.empty()) firstVersion = catalog.CatalogVersion;
        if (catalog.IsPrimary) {
            // A second primary is reported but still stored; it answers when asked for by its
            // version.
            if (!_primaryCatalog.empty())
                Problem("more than one primary catalogue: " + catalog.CatalogVersion);
            else
                _primaryCatalog = catalog.CatalogVersion;
        }
        _catalogs.emplace(catalog.CatalogVersion, std::move(catalog));
    }
    // With no catalogue loaded this stays empty, and LoadStores then refuses every store as having
    // an unknown catalogue.
    if (_primaryCatalog.empty()) _primaryCatalog = firstVersion;
}

void TitleContent::LoadStores() {
    for (const auto& path : JsonFiles(std::filesystem::path(_folder) / "Stores")) {
        std::optional<std::string> text = AtomicFile::ReadText(path.string());
        StoreDefinition store;
        auto failure = text ? JsonCodec::FromText(*text, store) : Platform::JsonReadError{"", "unreadable"};
        if (failure) {
            Problem("store " + path.string() + ": " + failure->Text());
            continue;
        }
        if (store.StoreId.empty()) store.StoreId = path.stem().string();
        if (store.CatalogVersion.empty()) store.CatalogVersion = _primaryCatalog;
        if (!FindCatalog(store.CatalogVersion)) {
            Problem("store " + store.StoreId + ": unknown catalogue '" + store.CatalogVersion + "'");
            continue;
        }
        // Stores are keyed by StoreId alone, so the same id is refused even when it names another
        // catalogue.
        if (_stores.contains(store.StoreId)) {
            Problem("store " + store.StoreId + ": repeated StoreId");
            continue;
        }
        for (const auto& item : store.Store) {
            if (!FindItem(store.CatalogVersion, item.ItemId)) {
                Problem("store " + store.StoreId + ": item '" + item.ItemId + "' is not in its catalogue");
            }
        }
        // Unknown items were reported in the loop above and are removed here, in a separate pass
        // because erasing would upset that loop. The store itself is kept, even if this leaves it
        // empty.
        std::erase_if(store.Store,
                      [&](const auto& item) { return !FindItem(store.CatalogVersion, item.ItemId); });
        _stores.emplace(store.StoreId, std::move(store));
    }
}

void TitleContent::LoadCurrencies() {
    const std::string path = (std::filesystem::path(_folder) / "Currencies.json").string();
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::optional<std::string> text = AtomicFile::ReadText(path);
        std::vector<CurrencyDefinition> currencies;
        auto failure =
            text ? JsonCodec::FromText(*text, currencies) : Platform::JsonReadError{"", "unreadable"};
        if (failure) {
            Problem("currencies " + path + ": " + failure->Text());
        } else {
            for (auto& currency : currencies) {
                // IsCurrency looks at the entries accepted so far, so of two with the same code
                // the first stays. A code must be exactly two bytes long, and a deposit of 0 is
                // allowed.
                if (currency.CurrencyCode.size() != 2 || currency.CurrencyCode == "RM" ||
                    IsCurrency(currency.CurrencyCode) || currency.InitialDeposit < 0) {
                    Problem("currencies: refused '" + currency.CurrencyCode + "'");
                    continue;
                }
                _currencies.push_back(std::move(currency));
            }
        }
    }
    // The defaults also apply when the file is unreadable, lists nothing or has every entry
    // refused. One accepted entry is enough to keep both of them out.
    if (_currencies.empty()) _currencies = {{"GO", "Coins", 0}, {"GM", "Gems", 0}};
}

const CatalogDefinition* TitleContent::FindCatalog(const std::optional<std::string>& version) const {
    // Only an absent version means the primary one. An empty string is looked up as it stands and
    // finds nothing, since no catalogue is stored under it.
    auto it = _catalogs.find(version.value_or(_primaryCatalog));
    return it == _catalogs.end() ? nullptr : &it->second;
}

const Platform::PlayFab::CatalogItem* TitleContent::FindItem(const std::optional<std::string>& version,
                                                             const std::string& itemId) const {
    const CatalogDefinition* catalog = FindCatalog(version);
    if (!catalog) return nullptr;
    for (const auto& item : catalog->Catalog) {
        if (item.ItemId == itemId) return &item;
    }
    return nullptr;
}

const StoreDefinition* TitleContent::FindStore(const std::optional<std::string>& catalogVersion,
                                               const std::string& storeId) const {
    auto it = _stores.find(storeId);
    if (it == _stores.end()) return nullptr;
    // The id alone finds the store, then its version must match too: a store of "v2" asked for
    // with "v1", or with no version while "v1" is primary, gives nullptr.
    return it->second.CatalogVersion == catalogVersion.value_or(_primaryCatalog) ? &it->second : nullptr;
}

bool TitleContent::IsCurrency(const std::string& code) const {
    return std::any_of(_currencies.begin(), _currencies.end(),
                       [&](const CurrencyDefinition& currency) { return currency.CurrencyCode == code; });
}

}  // namespace Tessaly::BackendSim
