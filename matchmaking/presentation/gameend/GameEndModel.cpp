/*
 * Derives the match result from the score records at each call, so an answer follows the scores as
 * they stand then.
 */
#include "matchmaking/presentation/gameend/GameEndModel.h"

#include "common/GameStatsData.h"
#include "game/application/modules/GameScoreModule.h"

namespace Tessaly::Swishvale::Matchmaking {

Common::UserType GameEndModel::Winner() const {
    // A missing score record counts as 0, so a lone score of 3 is compared as 3 to 0.
    const int player = PlayerScore != nullptr ? PlayerScore->Value : 0;
    const int opponent = OpponentScore != nullptr ? OpponentScore->Value : 0;
    return Data::GameStatsData::WinnerOf(player, opponent);
}

int GameEndModel::XpGained() const {
    if (!GameplayModeConfigData) return 0;
    return Winner() == Common::UserType::Player ? GameplayModeConfigData->XpWinValue
                                                : GameplayModeConfigData->XpLoseValue;
}

}  // namespace Tessaly::Swishvale::Matchmaking
