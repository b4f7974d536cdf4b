#include "lobby/application/PlayerLevel.h"

#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/data/LevelDataRepository.h"

namespace Tessaly::Swishvale::Application::Helpers {

namespace {

// The loaded record; nullptr (one skip line naming the step) while the repository is not loaded.
const Data::PlayerLevelData* Loaded(const char* step) {
    const Data::LevelDataRepository* level = App::RepositoryContainer::Instance().Level();
    const Data::LevelDataRepositoryCollection* collection = level ? level->DataCollection() : nullptr;
    if (collection == nullptr) {
        Core::Missing("PlayerLevel", step, "LevelDataRepository");
        return nullptr;
    }
    return &collection->PlayerLevelData;
}

}  // namespace

int PlayerLevel::Current() {
    const Data::PlayerLevelData* data = Loaded("Current");
    return data ? data->Level : 0;
}

int PlayerLevel::Xp() {
    const Data::PlayerLevelData* data = Loaded("Xp");
    return data ? data->Xp : 0;
}

}  // namespace Tessaly::Swishvale::Application::Helpers
