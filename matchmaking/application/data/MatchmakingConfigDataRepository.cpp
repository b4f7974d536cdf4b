#include "matchmaking/application/data/MatchmakingConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {
namespace {

struct MatchConfigTitleData {
    MatchConfigData MatchConfig;
    TESSALY_JSON_FIELDS(MatchConfig)
};

}  // namespace

void MatchmakingConfigDataRepository::OnInjectDataCollection(
    MatchmakingConfigDataRepositoryCollection& collection) {
    Tessaly::Data::KTitleDataReader::Take<MatchConfigTitleData>(
        ClassName(), "MatchmakingConfig_v2",
        [&](MatchConfigTitleData& title) { collection.MatchConfig = title.MatchConfig; });
}

}  // namespace Tessaly::Swishvale::Data
