#include "lobby/application/PlayerLevel.h"

#include "app/AppManagerContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"

namespace Tessaly::Swishvale::Application::Helpers {
namespace {

// The level manager; nullptr (one skip line naming the step) while there is none.
const Managers::LevelManager* Manager(const char* step) {
    App::AppManagerContainer* managers = App::AppManagerContainer::Instance();
    const Managers::LevelManager* level = managers ? managers->Get<App::AppManagerSlot::Level>() : nullptr;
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
