#pragma once

#include <string_view>

#include "app/SlotTable.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Game {
class InputManager;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialGameBallModule;
class TutorialModuleManager;
class TutorialStateManager;

// The tutorial scene container's parts: its three managers in the order every step walks them
// (the input manager sits in the scene, Init makes the other two), and the module manager's
// ball module, which most of the scene listens to.
enum class TutorialManagerSlot : int { Input = 0, State, Module, Ball };

}  // namespace Tessaly::Swishvale::Tutorial

namespace Tessaly::Swishvale::App {

// How Need reaches a part of the tutorial scene: At(slot) is the live tutorial container's part
// in that slot (nullptr outside the tutorial scene or while it is not made), Name(slot) its class
// name ("TutorialStateManager"). A manager and a module share only their lifetime base.
template <>
struct SlotContainer<Tutorial::TutorialManagerSlot> {
    static Platform::Trackable* At(Tutorial::TutorialManagerSlot slot);
    static std::string_view Name(Tutorial::TutorialManagerSlot slot);
};

TESSALY_SLOT(Tutorial::TutorialManagerSlot::Input, true, Game::InputManager)
TESSALY_SLOT(Tutorial::TutorialManagerSlot::State, false, Tutorial::TutorialStateManager)
TESSALY_SLOT(Tutorial::TutorialManagerSlot::Module, false, Tutorial::TutorialModuleManager)
TESSALY_SLOT(Tutorial::TutorialManagerSlot::Ball, false, Tutorial::TutorialGameBallModule)

}  // namespace Tessaly::Swishvale::App
