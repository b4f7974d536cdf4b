/*
 * Makes the match's modules and takes them through their life in slot order, finishing each step
 * for all of them before the next step starts. The build step only fills the slots; the modules'
 * own Build, Begin and Register run in the begin step. Per-frame time goes to the card module
 * alone.
 */
#include "game/application/managers/GameManager.h"

#include <array>
#include <utility>

#include "framework/core/KMissing.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameAIModule.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/application/modules/GameplayModule.h"

namespace Tessaly::Swishvale::Game {

std::string_view GameManager::ModuleName(GameModuleSlot slot) {
    switch (slot) {
        case GameModuleSlot::Gameplay:
            return "GameplayModule";
        case GameModuleSlot::Ball:
            return "GameBallModule";
        case GameModuleSlot::Score:
            return "GameScoreModule";
        case GameModuleSlot::AI:
            return "GameAIModule";
        case GameModuleSlot::GameStats:
            return "GameStatsModule";
        case GameModuleSlot::Card:
            return "CardModule";
        case GameModuleSlot::HoopBlock:
            return "GameHoopBlockModule";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new slot has no name here.
    return "";
}

GameManager::GameManager()
    : SlotTable(App::DefaultSlotMakers<GameModuleSlot, MODULE_COUNT, Core::Modules::KModule>()) {}

void GameManager::OnBuild() {
    // Whether each slot's module is built (its row names its own type, not the stand-in).
    static constexpr auto BUILT = []<std::size_t... I>(std::index_sequence<I...>) {
        // Expands to one bool per slot index at compile time: index 2 becomes
        // GameModuleSlot::Score, so BUILT[2] answers for the score module. This needs the
        // enumerators to run from 0 without gaps.
        return std::array<bool, MODULE_COUNT>{App::BuiltSlot<static_cast<GameModuleSlot>(I)>...};
    }
    (std::make_index_sequence<MODULE_COUNT>());
    for (GameModuleSlot slot : WalkOrder()) {
        Make(slot);
        if (!BUILT[static_cast<std::size_t>(slot)]) Core::Missing("GameManager", "OnBuild", ModuleName(slot));
    }
}

void GameManager::OnBegin() {
    // Three separate passes, so a module's Begin can count on every made module being built, and
    // its Register on all of them having begun.
    ForEachModule([](Core::Modules::KModule& module) { module.Build(); });
    ForEachModule([](Core::Modules::KModule& module) { module.Begin(); });
    ForEachModule([](Core::Modules::KModule& module) { module.Register(); });
}

// Build, Begin and Register are not repeated here; a restart runs only the modules' ReBegin.
void GameManager::OnReBegin() {
    ForEachModule([](Core::Modules::KModule& module) { module.ReBegin(); });
}

void GameManager::OnEnd() {
    // All modules unregister before the first one ends, so none is ended while another has yet to
    // unregister.
    ForEachModule([](Core::Modules::KModule& module) { module.UnRegister(); });
    ForEachModule([](Core::Modules::KModule& module) { module.End(); });
}

void GameManager::Update(float deltaTime) {
    // The running cards count down on the scaled frame time, so a slow motion slows them too.
    if (CardModule* cards = Get<GameModuleSlot::Card>()) cards->Update(deltaTime);
}

}  // namespace Tessaly::Swishvale::Game

namespace Tessaly::Swishvale::App {

// Forwards to ModuleName so that the slot names are kept in one place.
std::string_view SlotContainer<Game::GameModuleSlot>::Name(Game::GameModuleSlot slot) {
    return Game::GameManager::ModuleName(slot);
}

}  // namespace Tessaly::Swishvale::App
