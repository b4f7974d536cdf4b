#include "lobby/application/data/ProfileConfigDataRepository.h"

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {
namespace {

struct ProfileConfigTitleData {
    int ProfilePopupRequiredLevel = 0;
    TESSALY_JSON_FIELDS(ProfilePopupRequiredLevel)
};

}  // namespace

using Tessaly::Data::KTitleDataReader;

void ProfileConfigDataRepository::OnInjectDataCollection(ProfileConfigDataRepositoryCollection& collection) {
    constexpr const char* KEY = "ProfileConfig";
    const Platform::Json* record = KTitleDataReader::Record(ClassName(), KEY);
    if (record == nullptr) return;
    if (auto title = KTitleDataReader::Read<ProfileConfigTitleData>(ClassName(), KEY, *record)) {
        collection.ProfilePopupRequiredLevel = title->ProfilePopupRequiredLevel;
    }
}

}  // namespace Tessaly::Swishvale::Data
