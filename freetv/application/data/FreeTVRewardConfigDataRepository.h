#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "freetv/application/data/FreeTVRewardConfigData.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigFreeTVReward".
struct FreeTVRewardConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::FreeTVRewardConfigData FreeTVRewardConfigData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, FreeTVRewardConfigData)
};

class FreeTVRewardConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<FreeTVRewardConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // The ladders of title data "FreeTVRewardConfig_v4"; box steps keep a card's Rarity and a
    // box's Id; the pack rewards are taken only when the title data has the list.
    void OnInjectDataCollection(FreeTVRewardConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
