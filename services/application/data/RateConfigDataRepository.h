#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigRate".
struct RateConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // The lowest player level at which the match end may show the rating popup.
    int MinLevelToShowGameEndRatePopup = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, MinLevelToShowGameEndRatePopup)
};

class RateConfigDataRepository : public Tessaly::Data::KRepositorySingle<RateConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // Takes the value of title data "RateConfig".
    void OnInjectDataCollection(RateConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
