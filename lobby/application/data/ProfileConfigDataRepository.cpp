#include "lobby/application/data/ProfileConfigDataRepository.h"

#include "backend/titledata/PlayFabProfileConfigTitleData.h"
#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {

void ProfileConfigDataRepository::OnInjectDataCollection(ProfileConfigDataRepositoryCollection& collection) {
    using Backend::PlayFabProfileConfigTitleData;
    Tessaly::Data::KTitleDataReader::Take<PlayFabProfileConfigTitleData>(
        ClassName(), "ProfileConfig", [&](PlayFabProfileConfigTitleData& title) {
            collection.ProfilePopupRequiredLevel = title.ProfilePopupRequiredLevel;
        });
}

}  // namespace Tessaly::Swishvale::Data
