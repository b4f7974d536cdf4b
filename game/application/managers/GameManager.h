#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "framework/core/KManager.h"
#include "framework/core/KModule.h"

namespace Tessaly::Swishvale::Game {

// The seven modules of a match, in the order every step walks them.
enum class GameModuleSlot : int { Gameplay = 0, Ball, Score, AI, GameStats, Card, HoopBlock };

// The match's rules, split into seven modules for both users. Its build step makes the
// modules; its begin step builds, begins and registers them (each step over all seven, in
// slot order), so every subscription to the clock exists before the round starts; its end
// step unregisters and then ends them. A module not built yet holds nothing and is skipped
// with its skip line, once, when the module would be made.
class GameManager : public Core::Managers::KManager {
public:
    static constexpr std::size_t MODULE_COUNT = 7;

    // The class name of the module in a slot ("GameplayModule", "GameBallModule", ...).
    static std::string_view ModuleName(GameModuleSlot slot);

    // The module in a slot, or nullptr while none is made or built.
    Core::Modules::KModule* Module(GameModuleSlot slot) const {
        return _modules[static_cast<std::size_t>(slot)].get();
    }

    // Hands the frame's scaled time to the card module.
    void Update(float deltaTime);

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override;

    // Makes the module of a slot; nullptr (after its skip line) for one not built yet.
    virtual std::unique_ptr<Core::Modules::KModule> CreateModule(GameModuleSlot slot);

private:
    template <typename F>
    void ForEachModule(F&& step) {
        for (auto& module : _modules)
            if (module) step(*module);
    }

    std::array<std::unique_ptr<Core::Modules::KModule>, MODULE_COUNT> _modules;
};

}  // namespace Tessaly::Swishvale::Game
