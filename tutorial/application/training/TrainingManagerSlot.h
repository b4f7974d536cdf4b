#pragma once

#include <string_view>

#include "app/SlotTable.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Game {
class InputManager;
}

namespace Tessaly::Swishvale::Tutorial {

class TrainingBallModule;
class TrainingGameplayModule;
class TrainingManager;
class TrainingStateManager;

// The training scene container's parts: its three managers in the order every step walks them
// (the input manager sits in the scene, Init makes the other two), and the training manager's
// two modules, which the scene's objects listen to.
enum class TrainingManagerSlot : int { Input = 0, State, Training, Gameplay, Ball };

}  // namespace Tessaly::Swishvale::Tutorial

namespace Tessaly::Swishvale::App {

// How Need reaches a part of the training scene: At(slot) is the live training container's part
// in that slot (nullptr outside the training scene or while it is not made), Name(slot) its
// class name ("TrainingStateManager").
template <>
struct SlotContainer<Tutorial::TrainingManagerSlot> {
    static Platform::Trackable* At(Tutorial::TrainingManagerSlot slot);
    static std::string_view Name(Tutorial::TrainingManagerSlot slot);
};

TESSALY_SLOT(Tutorial::TrainingManagerSlot::Input, true, Game::InputManager)
TESSALY_SLOT(Tutorial::TrainingManagerSlot::State, false, Tutorial::TrainingStateManager)
TESSALY_SLOT(Tutorial::TrainingManagerSlot::Training, false, Tutorial::TrainingManager)
TESSALY_SLOT(Tutorial::TrainingManagerSlot::Gameplay, false, Tutorial::TrainingGameplayModule)
TESSALY_SLOT(Tutorial::TrainingManagerSlot::Ball, false, Tutorial::TrainingBallModule)

}  // namespace Tessaly::Swishvale::App
