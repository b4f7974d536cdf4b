#include "lobby/application/PlayerLevel.h"

#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/data/LevelDataRepository.h"

namespace Tessaly::Swishvale::Application::Helpers {

int PlayerLevel::Current() {
    const Data::LevelDataRepository* level = App::RepositoryContainer::Instance().Level();
    const Data::LevelDataRepositoryCollection* collection = level ? level->DataCollection() : nullptr;
    if (collection == nullptr) {
        Core::Missing("PlayerLevel", "Current", "LevelDataRepository");
        return 0;
    }
    return collection->PlayerLevelData.Level;
}

}  // namespace Tessaly::Swishvale::Application::Helpers
