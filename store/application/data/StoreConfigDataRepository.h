#pragma once

#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigStore".
struct StoreConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    // Product ids whose purchase does not mark the player as paying.
    std::vector<std::string> ExcludedItemListForValuableTag;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, ExcludedItemListForValuableTag)
};

class StoreConfigDataRepository : public Tessaly::Data::KRepositorySingle<StoreConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Product ids whose purchase leaves the player unmarked as paying; nullptr while the
    // repository holds no collection.
    const std::vector<std::string>* GetExcludedItemListForValuableTag() const {
        const StoreConfigDataCollection* collection = DataCollection();
        return collection != nullptr ? &collection->ExcludedItemListForValuableTag : nullptr;
    }

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // Takes "ExcludedItemListForValuableTag" of title data "StoreConfig".
    void OnInjectDataCollection(StoreConfigDataCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
