#pragma once

#include <vector>

#include "cards/application/data/CardConfigData.h"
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
};

}  // namespace Tessaly::Swishvale::Data
