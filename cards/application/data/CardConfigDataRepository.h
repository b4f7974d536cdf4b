#pragma once

#include <memory>
#include <vector>

#include "common/CardConfigData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigCard", read with the settings of CardConfigDataRepositoryHelper.
struct CardConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    // The configs in use, in the order the game lists cards; a tuning step may change them.
    std::vector<std::unique_ptr<CardConfigData>> CardConfigDataList;
    // Copies of the configs as the backend published them, same order.
    std::vector<std::unique_ptr<CardConfigData>> OriginalCardConfigDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, CardConfigDataList,
                                  OriginalCardConfigDataList)
};

class CardConfigDataRepository : public Tessaly::Data::KRepositorySingle<CardConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // The configs in use, by reference (not copies); empty while nothing has loaded.
    const std::vector<std::unique_ptr<CardConfigData>>& GetCardConfigDataList() const {
        const CardConfigDataCollection* collection = DataCollection();
        return collection != nullptr ? collection->CardConfigDataList : _noConfigs;
    }

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // Takes the list of title data "PowerUpCardConfig", keeps copies of it and builds each
    // card's synergy rows from the character config, which loads before it.
    void OnInjectDataCollection(CardConfigDataCollection& collection) override;

private:
    // What the list reads as before the first load.
    std::vector<std::unique_ptr<CardConfigData>> _noConfigs;
};

}  // namespace Tessaly::Swishvale::Data
