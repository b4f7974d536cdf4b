#include "lobby/application/PlayerLevel.h"

#include "app/AppManagerContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"

namespace Tessaly::Swishvale::Application::Helpers {
namespace {

// The level manager; nullptr (one skip line naming the step) while there is none.
const Managers::LevelManager* Manager(const char* step) {
    const Managers::LevelManager* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>();
    if (level == nullptr) Core::Missing("PlayerLevel", step, "LevelManager");
    return level;
}

}  // namespace

int PlayerLevel::Current() {
    const Managers::LevelManager* level = Manager("Current");
    return level ? level->Level() : 0;
}

int PlayerLevel::Xp() {
    const Managers::LevelManager* level = Manager("Xp");
    return level ? level->Xp() : 0;
}

}  // namespace Tessaly::Swishvale::Application::Helpers
