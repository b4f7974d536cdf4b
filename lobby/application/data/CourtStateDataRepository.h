#pragma once

#include <memory>
#include <optional>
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

// One entry per court, from the shipped default (player file "CourtState"); nothing adds
// entries at run time.
struct CourtStateDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<CourtStateInfoData> CourtStateInfoDataList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, CourtStateInfoDataList)
};

class CourtStateDataRepository : public Tessaly::Data::KRepositorySingle<CourtStateDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Among the courts open at the player's level that are not coming soon, the id of the one
    // with the greatest number (the first of equal numbers in list order). None without such
    // a court (an empty list, or no playable court open yet); ids that are not whole decimal
    // numbers take no part.
    std::optional<std::string> GetLatestUnlockedCourtId() const;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // A shipped default of another version: the default's courts in its order, each with the
    // stored state of the same id where there is one. States of courts the default no longer
    // lists are dropped.
    std::shared_ptr<CourtStateDataRepositoryCollection> OnUpdateDataCollection(
        std::shared_ptr<CourtStateDataRepositoryCollection> local,
        std::shared_ptr<CourtStateDataRepositoryCollection> persistent) override;
};

}  // namespace Tessaly::Swishvale::Data
