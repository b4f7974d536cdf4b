#pragma once

#include <cstddef>
#include <string_view>

#include "app/SlotTable.h"
#include "framework/core/KManager.h"
#include "framework/core/KModule.h"

namespace Tessaly::Swishvale::Game {

class CardModule;
class GameAIModule;
class GameBallModule;
class GameHoopBlockModule;
class GameScoreModule;
class GameStatsModule;
class GameplayModule;

// The seven modules of a match, in the order every step walks them.
enum class GameModuleSlot : int { Gameplay = 0, Ball, Score, AI, GameStats, Card, HoopBlock };

}  // namespace Tessaly::Swishvale::Game

namespace Tessaly::Swishvale::App {

// How Need reaches a module of the running match: At(slot) is the module in that slot of the
// live match container's game manager (nullptr outside a match or while none is made), Name(slot)
// its class name (GameManager::ModuleName).
template <>
struct SlotContainer<Game::GameModuleSlot> {
    static Core::Modules::KModule* At(Game::GameModuleSlot slot);
    static std::string_view Name(Game::GameModuleSlot slot);
};
// A module not built yet.
template <>
struct SlotStandIn<Game::GameModuleSlot> {
    using Type = NotBuilt<Core::Modules::KModule>;
};

// Each slot's module type (see SlotOf); a derived module (a test's) fits its slot.
TESSALY_SLOT(Game::GameModuleSlot::Gameplay, false, Game::GameplayModule)
TESSALY_SLOT(Game::GameModuleSlot::Ball, false, Game::GameBallModule)
TESSALY_SLOT(Game::GameModuleSlot::Score, false, Game::GameScoreModule)
TESSALY_SLOT(Game::GameModuleSlot::AI, false, Game::GameAIModule)
TESSALY_SLOT(Game::GameModuleSlot::GameStats, false, Game::GameStatsModule)
TESSALY_SLOT(Game::GameModuleSlot::Card, false, Game::CardModule)
TESSALY_SLOT(Game::GameModuleSlot::HoopBlock, false, Game::GameHoopBlockModule)

}  // namespace Tessaly::Swishvale::App

namespace Tessaly::Swishvale::Game {

// The match's rules, split into seven modules for both users. Its build step makes the
// modules; its begin step builds, begins and registers them (each step over all seven, in
// slot order), so every subscription to the clock exists before the round starts; its end
// step unregisters and then ends them. A module not built yet holds nothing and is skipped
// with its skip line, once, when the module would be made.
//
// The modules are its slot table (the rows above): Get<Slot>() answers a slot's module as its
// own type, At(slot) as the steps see it; nullptr while none is made. A test's own module goes
// in with Set<Slot> or SetMaker<Slot> (before the build step), which take only the slot's type
// or one derived from it.
class GameManager : public Core::Managers::KManager,
                    public App::SlotTable<GameModuleSlot, 7, Core::Modules::KModule, Core::Modules::KModule,
                                          Core::Modules::KModule> {
public:
    static constexpr std::size_t MODULE_COUNT = SLOT_COUNT;

    GameManager();

    // The class name of the module in a slot ("GameplayModule", "GameBallModule", ...).
    static std::string_view ModuleName(GameModuleSlot slot);

    // Hands the frame's scaled time to the card module.
    void Update(float deltaTime);

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override;

private:
    template <typename F>
    void ForEachModule(F&& step) {
        for (GameModuleSlot slot : WalkOrder())
            if (Core::Modules::KModule* module = At(slot)) step(*module);
    }
};

}  // namespace Tessaly::Swishvale::Game
