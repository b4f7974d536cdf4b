#pragma once

#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Whether the court menu has played a court's unlock animation.
struct CourtStateInfoData {
    std::string Id;
    bool DidCourtUnlockAnimationPlay = false;
    TESSALY_JSON_FIELDS(Id, DidCourtUnlockAnimationPlay)
};

// One entry per court, from the shipped default (player file "CourtState").
struct CourtStateDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<CourtStateInfoData> CourtStateInfoDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, CourtStateInfoDataList)
};

class CourtStateDataRepository : public Tessaly::Data::KRepositorySingle<CourtStateDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
