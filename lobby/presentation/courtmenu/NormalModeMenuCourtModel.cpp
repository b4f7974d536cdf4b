/*
 * Answers a court card's questions by passing the court's id to the match calculator or the court
 * manager. Nothing is cached, so each read reflects what those return at that moment.
 */
#include "lobby/presentation/courtmenu/NormalModeMenuCourtModel.h"

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "common/MatchType.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/data/CourtStateDataRepository.h"
#include "matchmaking/application/helpers/MatchResultCalculator.h"

namespace Tessaly::Swishvale::Lobby {

using Calculator = Application::Helpers::MatchResultCalculator;

int NormalModeMenuCourtModel::GoldRewardValue() const {
    return Calculator::CalculateNormalModeMatchRewardGold(Id());
}

int NormalModeMenuCourtModel::XpWinValue() const {
    return Calculator::CalculateMatchXpWinValue(Common::MatchType::NormalMode, Id());
}

int NormalModeMenuCourtModel::XpLoseValue() const {
    return Calculator::CalculateMatchXpLoseValue(Common::MatchType::NormalMode, Id());
}

int NormalModeMenuCourtModel::CrownRewardValue() const {
    // The crown key selects which leaderboard statistic the calculator works out for this court.
    return Calculator::CalculateMatchLeaderboardReward(Common::MatchType::NormalMode, Id(),
                                                       App::Config::LEADERBOARD_STATISTICS_CROWN);
}

bool NormalModeMenuCourtModel::DidCourtUnlockAnimationPlay() const {
    const auto* courts =
        App::Need<App::AppManagerSlot::Court>("NormalModeMenuCourtModel", "DidCourtUnlockAnimationPlay");
    // A missing manager and a missing record both read as "not played yet", so a caller can't tell
    // them from a saved false.
    if (courts == nullptr) return false;
    // The record is used only within this call; the pointer mustn't be kept, because a reload
    // replaces the records.
    const Data::CourtStateInfoData* state = courts->GetCourtStateInfoData(Id());
    return state != nullptr && state->DidCourtUnlockAnimationPlay;
}

}  // namespace Tessaly::Swishvale::Lobby
