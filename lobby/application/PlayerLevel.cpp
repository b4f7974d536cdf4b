#include "lobby/application/PlayerLevel.h"

#include "app/AppManagerContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"

namespace Tessaly::Swishvale::Application::Helpers {

int PlayerLevel::Current() {
    App::AppManagerContainer* managers = App::AppManagerContainer::Instance();
    Managers::LevelManager* level = managers ? managers->Get<App::AppManagerSlot::Level>() : nullptr;
    if (level == nullptr) {
        Core::Missing("PlayerLevel", "Current", "LevelManager");
        return 0;
    }
    return level->Level();
}

}  // namespace Tessaly::Swishvale::Application::Helpers
