/*
 * Stores the predefined opponent names as one record inside a config collection, which the
 * single-collection repository base reads from the config folder.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

struct OpponentNameConfigData {
    // The predefined opponent names.
    std::vector<std::string> NameList;
    TESSALY_JSON_FIELDS(NameList)
};

// Config "ConfigOpponentName"; keeps its shipped default (no title data).
struct OpponentNameConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    // The member has the same name as its type, so the type is qualified with Data:: to keep the
    // plain name from changing meaning inside the struct.
    Data::OpponentNameConfigData OpponentNameConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, OpponentNameConfigData)
};

class OpponentNameConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<OpponentNameConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
};

}  // namespace Tessaly::Swishvale::Data
