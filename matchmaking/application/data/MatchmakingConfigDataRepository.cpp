#include "matchmaking/application/data/MatchmakingConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

// Only "MatchConfig" of the record is this collection's; its courts are the court config's.
void MatchmakingConfigDataRepository::OnInjectDataCollection(
    MatchmakingConfigDataRepositoryCollection& collection) {
    Tessaly::Data::KTitleDataReader::MergeRecord(ClassName(), "MatchmakingConfig_v2", collection);
}

}  // namespace Tessaly::Swishvale::Data
