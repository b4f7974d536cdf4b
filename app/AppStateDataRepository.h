#pragma once

#include <string>

#include "app/AppStateData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Player file "AppState".
struct AppStateDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::AppStateData AppStateData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, AppStateData)
};

// The app-state data; a version difference is settled by the framework's default rule.
class AppStateDataRepository : public Tessaly::Data::KRepositorySingle<AppStateDataRepositoryCollection> {
public:
    static constexpr const char* LTV_TAG_WORTHLESS = "Worthless";
    static constexpr const char* LTV_TAG_VALUABLE = "Valuable";

    using KRepositorySingle::KRepositorySingle;

    // True only for the exact tag "Valuable" (any other text, an empty tag or no record is not).
    bool IsLTVTagValuable() const;
    // Sets the tag (creating the record with conversion value 0 and now, UTC, when there is
    // none; an existing record keeps its update time) and saves at once.
    void SetLTVTag(const std::string& ltvTag);

protected:
    // An existing record with an empty or absent tag gets "Worthless"; a missing record stays
    // missing. A session count outside 0..int max is clamped with a warning.
    void OnInjectDataCollection(AppStateDataRepositoryCollection& collection) override;
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
