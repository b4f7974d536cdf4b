#pragma once

#include <string>
#include <utility>

#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::Application::Managers {

// The backend equipped a character.
struct EquippedCharacterUpdatedEventArgs : Core::KEventArgs {
    EquippedCharacterUpdatedEventArgs(std::string equippedCharacterId, std::string unequippedCharacterId)
        : EquippedCharacterId(std::move(equippedCharacterId)),
          UnequippedCharacterId(std::move(unequippedCharacterId)) {}
    const std::string EquippedCharacterId;
    // Empty when nothing was equipped before.
    const std::string UnequippedCharacterId;
};

}  // namespace Tessaly::Swishvale::Application::Managers
