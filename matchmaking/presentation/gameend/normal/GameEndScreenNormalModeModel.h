#pragma once

#include <memory>

#include "common/UserType.h"
#include "framework/core/KModel.h"
#include "common/CourtConfigData.h"
#include "common/GameStatsData.h"
#include "game/application/modules/GameScoreModule.h"
#include "common/CurrencyData.h"
#include "common/LevelData.h"
#include "common/PlayerProfileData.h"

namespace Tessaly::Swishvale::Data {
struct StatsData;
}

namespace Tessaly::Swishvale::Data {
struct CharacterData;
}

namespace Tessaly::Swishvale::Matchmaking {

// What the normal-mode end screen presents. The match-end controller fills it when the match
// scene starts, with the live records of the scene's managers and repositories (they outlive
// the screen), so at the match end it reads the values after the match: the level and
// experience already raised, the scores final. A record left null is drawn as empty or zero.
struct GameEndScreenNormalModeModel : Tessaly::Mvc::KModel {
    const Data::GameStatsData* GameStatsData = nullptr;
    const Data::PlayerProfileData* PlayerProfileData = nullptr;
    std::shared_ptr<const Data::CharacterData> PlayerCharacterData;
    const Data::PlayerLevelData* PlayerLevelData = nullptr;
    // Passed on to the panels; not drawn.
    const Data::StatsData* PlayerStatsData = nullptr;
    const Data::PlayerProfileData* OpponentProfileData = nullptr;
    std::shared_ptr<const Data::CharacterData> OpponentCharacterData;
    // The normal module's current court.
    const Data::CourtConfigInfoData* CourtConfigInfoData = nullptr;
    // Passed on; not drawn (the coin bar shows the balance).
    Data::CurrencyCoinData PlayerCoin;
    const Game::GameScoreData* PlayerScore = nullptr;
    const Game::GameScoreData* OpponentScore = nullptr;

    // A tie is the opponent's, as in the match statistics.
    Common::UserType Winner() const {
        const int player = PlayerScore != nullptr ? PlayerScore->Value : 0;
        const int opponent = OpponentScore != nullptr ? OpponentScore->Value : 0;
        return Data::GameStatsData::WinnerOf(player, opponent);
    }
};

}  // namespace Tessaly::Swishvale::Matchmaking
