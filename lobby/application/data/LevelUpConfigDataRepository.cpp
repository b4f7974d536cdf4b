#include "lobby/application/data/LevelUpConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

// Whatever the shipped default held is dropped.
void LevelUpConfigDataRepository::OnInjectDataCollection(LevelUpConfigDataRepositoryCollection& collection) {
    Tessaly::Data::KTitleDataReader::TakeRecord(ClassName(), "LevelUpConfig_v2", collection);
}

}  // namespace Tessaly::Swishvale::Data
