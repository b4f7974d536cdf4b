#pragma once

// A level-1 player's first lost match, as the lobby's process tests play it: from Home into
// court 1's match, no shot, the match's experience levels the player up, the level-up popup's
// three pages are claimed, and the tutorial character pack (five Blaze cards) is opened through
// its steps: the swipe, the one card, the reveal's and the return's steps, Collect All.

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "main/GameProcess.h"
#include "main/LobbyPaths.h"

namespace Tessaly::Testing::FirstLostMatch {

inline constexpr const char* CLAIM = "GameView/PopupCanvas/PopupContainer/LevelUpPopup/Panel/BtnClaim";
inline constexpr const char* PACK_POPUP = "GameView/PopupCanvas/PopupContainer/CharacterCardPackPopup";
inline constexpr const char* PACK_STEP = "GameView/PopupCanvas/PopupContainer/CharacterCardPackPopup/BtnStep";
inline constexpr const char* PACK_CARD =
    "GameView/PopupCanvas/PopupContainer/CharacterCardPackPopup/Panel/Content/CardContainer/"
    "ClosedCardContent/CharacterCardPackItemUI_1/BtnCard/ImgRarityFrame";
inline constexpr const char* PACK_COLLECT_ALL =
    "GameView/PopupCanvas/PopupContainer/CharacterCardPackPopup/Panel/Content/YouGotContainer/BtnCollectAll";

// Level 1 with 95 of the 100 experience points the level needs; four SlowMo cards (id 1) for
// the card selection.
inline void PrepareLevelOnePlayer(const GameProcess& game) {
    game.SaveTutorialComplete();
    game.SavePlayerLevel(1, 95);
    const nlohmann::json cards = {{"Version", "1.0"}, {"CardDataList", {{{"CardId", 1}, {"Count", 4}}}}};
    std::ofstream(game.DataDir() + "/Data/Common/Card.json") << cards.dump();
}

// The script, from the lobby's start; the pack is collected by 97 s.
inline std::string LostMatchThroughTheCharacterPack() {
    using namespace LobbyPaths;
    std::ostringstream script;
    script << "9.5 tap-object " << MENU_BAR_PLAY << "\n"
           << "10.5 tap-object " << ONE_VS_ONE << "\n"
           << "11.5 tap-object " << COURT_ONE_PLAY << "\n"
           << "22.5 tap-object " << SLOW_MO << "\n"
           << "23.5 tap-object " << DONE << "\n"
           << "84.0 tap-object " << CLAIM << "\n"
           << "86.0 tap-object " << CLAIM << "\n"
           << "88.0 tap-object " << CLAIM << "\n"
           << "89.5 tap-object " << PACK_STEP << "\n"
           << "91.0 tap-object " << PACK_CARD << "\n"
           << "94.0 tap-object " << PACK_STEP << "\n"
           << "96.0 tap-object " << PACK_STEP << "\n"
           << "97.0 tap-object " << PACK_COLLECT_ALL << "\n";
    return script.str();
}

}  // namespace Tessaly::Testing::FirstLostMatch
