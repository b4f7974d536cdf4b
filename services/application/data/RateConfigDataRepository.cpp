#include "services/application/data/RateConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {
namespace {

struct RateConfigTitleData {
    int MinLevelToShowGameEndRatePopup = 0;
    TESSALY_JSON_FIELDS(MinLevelToShowGameEndRatePopup)
};

}  // namespace

using Tessaly::Data::KTitleDataReader;

void RateConfigDataRepository::OnInjectDataCollection(RateConfigDataRepositoryCollection& collection) {
    constexpr const char* KEY = "RateConfig";
    const Platform::Json* record = KTitleDataReader::Record(ClassName(), KEY);
    if (record == nullptr) return;
    if (auto title = KTitleDataReader::Read<RateConfigTitleData>(ClassName(), KEY, *record)) {
        collection.MinLevelToShowGameEndRatePopup = title->MinLevelToShowGameEndRatePopup;
    }
}

}  // namespace Tessaly::Swishvale::Data
