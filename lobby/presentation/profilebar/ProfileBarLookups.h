#pragma once

#include <string>

#include "lobby/application/LobbyMenu.h"

// What the top bars' buttons share: the button feedback, the "Menu_Button_Click" record and the
// lobby manager's tab change. Each call that finds its part missing writes `owner`'s skip
// line for `step` and does nothing else.
namespace Tessaly::Swishvale::Lobby::ProfileBarLookups {

// The button sound every top-bar button plays.
inline constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";

// "Menu_Button_Click" with `buttonName`, read at the moment of the tap.
void SendMenuButtonClick(const char* owner, const char* step, const std::string& buttonName);
// The lobby manager's tab change.
void ChangeLobbyMenu(const char* owner, const char* step, LobbyMenu menu);
// The store service's initialised flag, through the views' neighbours.
bool IsStoreInitialized();

}  // namespace Tessaly::Swishvale::Lobby::ProfileBarLookups
