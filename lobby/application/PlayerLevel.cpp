/*
 * Reads level and XP from the manager slot anew at each call and caches nothing. An empty slot
 * gives 0, so a caller cannot tell it from a real 0.
 */
#include "lobby/application/PlayerLevel.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LevelManager.h"

namespace Tessaly::Swishvale::Application::Helpers {

int PlayerLevel::Current() {
    const Managers::LevelManager* level = App::Need<App::AppManagerSlot::Level>("PlayerLevel", "Current");
    return level ? level->Level() : 0;
}

int PlayerLevel::Xp() {
    const Managers::LevelManager* level = App::Need<App::AppManagerSlot::Level>("PlayerLevel", "Xp");
    return level ? level->Xp() : 0;
}

}  // namespace Tessaly::Swishvale::Application::Helpers
