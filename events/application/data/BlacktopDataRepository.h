#pragma once

#include "events/application/data/BlacktopData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Player file "Blacktop".
struct BlacktopDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::BlacktopData BlacktopData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, BlacktopData)
};

class BlacktopDataRepository : public Tessaly::Data::KRepositorySingle<BlacktopDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
