/*
 * Fills the profile config from the title data record "ProfileConfig", passing this repository's
 * class name along with the request.
 */
#include "lobby/application/data/ProfileConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

void ProfileConfigDataRepository::OnInjectDataCollection(ProfileConfigDataRepositoryCollection& collection) {
    Tessaly::Data::KTitleDataReader::TakeRecord(ClassName(), "ProfileConfig", collection);
}

}  // namespace Tessaly::Swishvale::Data
