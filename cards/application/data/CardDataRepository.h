#pragma once

#include <vector>

#include "common/CardConfigData.h"
#include "framework/data/KCounterFields.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// The owned cards, in the order the stacks were created (player file "Card").
struct CardDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<CardData> CardDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, CardDataList)
};

class CardDataRepository : public Tessaly::Data::KRepositorySingle<CardDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // A stack's count outside 0..int max is clamped with a warning.
    void OnInjectDataCollection(CardDataRepositoryCollection& collection) override {
        Tessaly::Data::KCounterFields::ClampLoaded(collection, ClassName(), "");
    }
};

}  // namespace Tessaly::Swishvale::Data
