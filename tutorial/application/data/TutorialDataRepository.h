#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "tutorial/application/data/TutorialData.h"

namespace Tessaly::Swishvale::Data {

// Player file "Tutorial".
struct TutorialDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::TutorialData TutorialData;
    Data::SceneTutorialRewardData SceneTutorialRewardData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, TutorialData,
                                  SceneTutorialRewardData)
};

class TutorialDataRepository : public Tessaly::Data::KRepositorySingle<TutorialDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
