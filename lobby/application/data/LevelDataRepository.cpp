#include "lobby/application/data/LevelDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {
namespace {

// Title data "LevelConfig".
struct LevelConfigTitleData {
    std::vector<LevelInfoData> RequiredXpPerLevel;
    int RepeatingIncreaseXp = 0;
    TESSALY_JSON_FIELDS(RequiredXpPerLevel, RepeatingIncreaseXp)
};

}  // namespace

using Tessaly::Data::KTitleDataReader;

void LevelDataRepository::OnInjectDataCollection(LevelDataRepositoryCollection& collection) {
    constexpr const char* KEY = "LevelConfig";
    const Platform::Json* record = KTitleDataReader::Record(ClassName(), KEY);
    if (record == nullptr) return;
    if (auto title = KTitleDataReader::Read<LevelConfigTitleData>(ClassName(), KEY, *record)) {
        collection.LevelInfoDataList = std::move(title->RequiredXpPerLevel);
        collection.LevelInfoConfigData.RepeatingIncreaseXp = title->RepeatingIncreaseXp;
    }
}

}  // namespace Tessaly::Swishvale::Data
