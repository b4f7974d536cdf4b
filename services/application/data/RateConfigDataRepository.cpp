/*
 * Hands the rating config's collection to the title data reader, which fills it from the value
 * under "RateConfig".
 */
#include "services/application/data/RateConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

void RateConfigDataRepository::OnInjectDataCollection(RateConfigDataRepositoryCollection& collection) {
    Tessaly::Data::KTitleDataReader::TakeRecord(ClassName(), "RateConfig", collection);
}

}  // namespace Tessaly::Swishvale::Data
