#pragma once

#include <map>
#include <string>

#include "characters/application/data/CharacterData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// Player file "Character".
struct CharacterDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    CharacterUserData UserData;
    // Character id to: the unlock animation of its item has been played.
    std::map<std::string, bool> CharacterItemViewLockAnimationMap;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, UserData,
                                  CharacterItemViewLockAnimationMap)
};

class CharacterDataRepository : public Tessaly::Data::KRepositorySingle<CharacterDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
