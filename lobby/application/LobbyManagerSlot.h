#pragma once

#include <string_view>

#include "app/SlotTable.h"
#include "framework/core/IKManager.h"

namespace Tessaly::Swishvale::Application::Managers {
class LobbyManager;
}

namespace Tessaly::Swishvale::Lobby {

// The lobby scene container's one manager.
enum class LobbyManagerSlot : int { Lobby = 0 };

}  // namespace Tessaly::Swishvale::Lobby

namespace Tessaly::Swishvale::App {

// How Need reaches the lobby manager: At(slot) is the live lobby container's manager (nullptr
// outside the lobby scene or before its first Init), Name(slot) "LobbyManager".
template <>
struct SlotContainer<Lobby::LobbyManagerSlot> {
    static Core::Managers::IKManager* At(Lobby::LobbyManagerSlot slot);
    static std::string_view Name(Lobby::LobbyManagerSlot slot);
};

TESSALY_SLOT(Lobby::LobbyManagerSlot::Lobby, false, Application::Managers::LobbyManager)

}  // namespace Tessaly::Swishvale::App
