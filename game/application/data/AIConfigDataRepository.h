#pragma once

#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// The backend ids of the computer players of the timed events (config "ConfigAI").
struct AIConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<std::string> AIPlayFabIdList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, AIPlayFabIdList)
};

class AIConfigDataRepository : public Tessaly::Data::KRepositorySingle<AIConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    // Takes "AIPlayFabIdList" of title data "AIConfig".
    void OnInjectDataCollection(AIConfigDataCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
