#pragma once

#include <memory>

#include "common/BlacktopCourtConfigData.h"
#include "common/GameStatsData.h"
#include "common/LevelData.h"
#include "common/PlayerProfileData.h"
#include "common/UserType.h"
#include "framework/core/KModel.h"
#include "game/application/modules/GameScoreModule.h"

namespace Tessaly::Swishvale::Data {
struct StatsData;
struct CharacterData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Matchmaking {

// What the Blacktop end screen presents; filled by the match-end controller with the live
// records of the scene's managers (as the normal screen's model). No coin record.
struct GameEndScreenBlacktopModel : Tessaly::Mvc::KModel {
    const Data::GameStatsData* GameStatsData = nullptr;
    const Data::PlayerProfileData* PlayerProfileData = nullptr;
    std::shared_ptr<const Data::CharacterData> PlayerCharacterData;
    const Data::PlayerLevelData* PlayerLevelData = nullptr;
    const Data::StatsData* PlayerStatsData = nullptr;
    const Data::PlayerProfileData* OpponentProfileData = nullptr;
    std::shared_ptr<const Data::CharacterData> OpponentCharacterData;
    // The Blacktop module's current court; null without one.
    const Data::BlacktopCourtConfigData* CourtConfigData = nullptr;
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
