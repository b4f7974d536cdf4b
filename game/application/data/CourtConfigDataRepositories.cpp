#include "backend/titledata/PlayFabHoopBlockConfigTitleData.h"
#include "framework/data/KTitleDataReader.h"
#include "game/application/data/CourtConfigDataRepository.h"
#include "game/application/data/HoopBlockConfigDataRepository.h"

// The inject hooks of the court and hoop-block configs.
namespace Tessaly::Swishvale::Data {
namespace {

using Tessaly::Data::KTitleDataReader;

// The part of title data "MatchmakingConfig_v2" the courts take: the court objects have the
// nine fields of a court config under the same names.
struct CourtListTitleData {
    std::vector<CourtConfigInfoData> CourtConfigList;
    TESSALY_JSON_FIELDS(CourtConfigList)
};

}  // namespace

void CourtConfigDataRepository::OnInjectDataCollection(CourtConfigDataRepositoryCollection& collection) {
    KTitleDataReader::Take<CourtListTitleData>(
        ClassName(), "MatchmakingConfig_v2", [&](CourtListTitleData& title) {
            collection.CourtConfigInfoDataList = std::move(title.CourtConfigList);
        });
}

void HoopBlockConfigDataRepository::OnInjectDataCollection(
    HoopBlockConfigDataRepositoryCollection& collection) {
    KTitleDataReader::Take<Backend::PlayFabHoopBlockConfigTitleData>(
        ClassName(), "HoopBlockConfig", [&](Backend::PlayFabHoopBlockConfigTitleData& title) {
            collection.TutorialMatchHoopBlockConfigData = title.TutorialMatchHoopBlockConfigData;
            collection.CourtHoopBlockConfigDataList = std::move(title.CourtHoopBlockConfigDataList);
        });
}

}  // namespace Tessaly::Swishvale::Data
