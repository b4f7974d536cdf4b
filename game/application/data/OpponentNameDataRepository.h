#pragma once

#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// The predefined names already given to opponents, in the order given (player file "OpponentName").
struct OpponentNameDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<std::string> OpponentNameSelectedDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, OpponentNameSelectedDataList)
};

class OpponentNameDataRepository
    : public Tessaly::Data::KRepositorySingle<OpponentNameDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
