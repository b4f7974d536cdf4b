#include "lobby/application/data/LevelUpConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

// A "GemRewardList" in title data replaces the shipped list whole.
void LevelUpConfigDataRepository::OnInjectDataCollection(LevelUpConfigDataRepositoryCollection& collection) {
    Tessaly::Data::KTitleDataReader::MergeRecord(ClassName(), "LevelUpConfig_v2", collection);
}

}  // namespace Tessaly::Swishvale::Data
