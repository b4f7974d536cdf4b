#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

struct NoAdsConfigData {
    // Read by nothing.
    int Duration = 0;
    TESSALY_JSON_FIELDS(Duration)
};

// The interstitial gate: career-match threshold and minimum level.
struct InterstitialAdsConfigData {
    int Level = 0;
    int MatchCount = 0;
    TESSALY_JSON_FIELDS(Level, MatchCount)
};

// Config "ConfigAd".
struct AdConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    NoAdsConfigData NoAdsConfig;
    InterstitialAdsConfigData InterstitialAdsConfig;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, NoAdsConfig,
                                  InterstitialAdsConfig)
};

class AdConfigDataRepository : public Tessaly::Data::KRepositorySingle<AdConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // New records copied from title data "AdConfig_v3".
    void OnInjectDataCollection(AdConfigDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
