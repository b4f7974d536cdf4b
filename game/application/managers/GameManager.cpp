#include "game/application/managers/GameManager.h"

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
    return "";
}

std::unique_ptr<Core::Modules::KModule> GameManager::CreateModule(GameModuleSlot slot) {
    switch (slot) {
        case GameModuleSlot::Gameplay:
            return std::make_unique<GameplayModule>();
        case GameModuleSlot::Ball:
            return std::make_unique<GameBallModule>();
        case GameModuleSlot::Score:
            return std::make_unique<GameScoreModule>();
        case GameModuleSlot::AI:
            return std::make_unique<GameAIModule>();
        case GameModuleSlot::GameStats:
            return std::make_unique<GameStatsModule>();
        case GameModuleSlot::Card:
            return std::make_unique<CardModule>();
        case GameModuleSlot::HoopBlock:
            return std::make_unique<GameHoopBlockModule>();
        default:
            break;
    }
    Core::Missing("GameManager", "OnBuild", ModuleName(slot));
    return nullptr;
}

void GameManager::OnBuild() {
    for (std::size_t i = 0; i < MODULE_COUNT; ++i) _modules[i] = CreateModule(static_cast<GameModuleSlot>(i));
}

void GameManager::OnBegin() {
    ForEachModule([](Core::Modules::KModule& module) { module.Build(); });
    ForEachModule([](Core::Modules::KModule& module) { module.Begin(); });
    ForEachModule([](Core::Modules::KModule& module) { module.Register(); });
}

void GameManager::OnReBegin() {
    ForEachModule([](Core::Modules::KModule& module) { module.ReBegin(); });
}

void GameManager::OnEnd() {
    ForEachModule([](Core::Modules::KModule& module) { module.UnRegister(); });
    ForEachModule([](Core::Modules::KModule& module) { module.End(); });
}

void GameManager::Update(float deltaTime) {
    // The running cards count down on the scaled frame time, so a slow motion slows them too.
    if (auto* cards = dynamic_cast<CardModule*>(Module(GameModuleSlot::Card))) cards->Update(deltaTime);
}

}  // namespace Tessaly::Swishvale::Game
