#include "services/application/data/AdConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {
namespace {

// Title data "AdConfig_v3": the same two records under the same names.
struct AdConfigTitleData {
    NoAdsConfigData NoAdsConfig;
    InterstitialAdsConfigData InterstitialAdsConfig;
    TESSALY_JSON_FIELDS(NoAdsConfig, InterstitialAdsConfig)
};

}  // namespace

using Tessaly::Data::KTitleDataReader;

void AdConfigDataRepository::OnInjectDataCollection(AdConfigDataRepositoryCollection& collection) {
    constexpr const char* KEY = "AdConfig_v3";
    const Platform::Json* record = KTitleDataReader::Record(ClassName(), KEY);
    if (record == nullptr) return;
    if (auto title = KTitleDataReader::Read<AdConfigTitleData>(ClassName(), KEY, *record)) {
        collection.NoAdsConfig = title->NoAdsConfig;
        collection.InterstitialAdsConfig = title->InterstitialAdsConfig;
    }
}

}  // namespace Tessaly::Swishvale::Data
