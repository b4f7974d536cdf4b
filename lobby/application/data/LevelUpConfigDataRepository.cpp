#include "lobby/application/data/LevelUpConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {
namespace {

// Title data "LevelUpConfig_v2".
struct LevelUpConfigTitleData {
    std::vector<LevelUpGemRewardConfigData> GemRewardList;
    TESSALY_JSON_FIELDS(GemRewardList)
};

}  // namespace

using Tessaly::Data::KTitleDataReader;

void LevelUpConfigDataRepository::OnInjectDataCollection(LevelUpConfigDataRepositoryCollection& collection) {
    constexpr const char* KEY = "LevelUpConfig_v2";
    const Platform::Json* record = KTitleDataReader::Record(ClassName(), KEY);
    if (record == nullptr) return;
    // Whatever the shipped default held is dropped.
    if (auto title = KTitleDataReader::Read<LevelUpConfigTitleData>(ClassName(), KEY, *record)) {
        collection.GemRewardList = std::move(title->GemRewardList);
    }
}

}  // namespace Tessaly::Swishvale::Data
