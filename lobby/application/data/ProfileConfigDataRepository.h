#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Config "ConfigProfile".
struct ProfileConfigDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // The player level from which the profile-name popup may be offered.
    int ProfilePopupRequiredLevel = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, ProfilePopupRequiredLevel)
};

class ProfileConfigDataRepository
    : public Tessaly::Data::KRepositorySingle<ProfileConfigDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    // Takes "ProfilePopupRequiredLevel" of title data "ProfileConfig".
    void OnInjectDataCollection(ProfileConfigDataRepositoryCollection& collection) override;
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
};

}  // namespace Tessaly::Swishvale::Data
