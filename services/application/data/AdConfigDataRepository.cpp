#include "services/application/data/AdConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

// Title data "AdConfig_v3" holds the same two records under the same names.
void AdConfigDataRepository::OnInjectDataCollection(AdConfigDataRepositoryCollection& collection) {
    Tessaly::Data::KTitleDataReader::TakeRecord(ClassName(), "AdConfig_v3", collection);
}

}  // namespace Tessaly::Swishvale::Data
