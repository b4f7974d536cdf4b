/*
 * Turns a leaderboard name or its reward rows into a reward, and a leaderboard type into an icon
 * or a text colour. A name is resolved through the repository to the board's linked configuration,
 * and the rows found there are searched in list order. The amount look-ups stand on the row
 * look-ups, so a gap at an earlier step ends as 0 or a null pointer, not as an error. No state is
 * kept between calls.
 */
#include "events/application/helpers/LeaderboardHelper.h"

#include "app/Config.h"
#include "app/RepositoryContainer.h"
#include "events/application/data/LeaderboardDataRepository.h"

namespace Tessaly::Swishvale::Application::Helpers {

using Common::LeaderboardType;
using Data::LeaderboardRewardData;
using SRP = Infrastructure::Services::SpriteResourceProvider;

LeaderboardType LeaderboardHelper::GetLeaderboardType(const std::string& name) {
    return name == App::Config::LEADERBOARD_STATISTICS_RING ? LeaderboardType::Ring : LeaderboardType::Crown;
}

// The pointer leads into the configuration the board is linked to, so it must not be kept longer
// than that configuration lives.
const LeaderboardHelper::RewardRows* LeaderboardHelper::GetLeaderboardRewardData(const std::string& name) {
    Data::LeaderboardDataRepository* repository =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Leaderboard>();
    const Data::LeaderboardData* board =
        repository != nullptr ? repository->GetLeaderboardData(name) : nullptr;
    if (board == nullptr || board->LeaderboardConfigData == nullptr) return nullptr;
    return &board->LeaderboardConfigData->RewardTableData.RewardDataList;
}

int LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement(const std::string& name, int placement) {
    const RewardRows* rows = GetLeaderboardRewardData(name);
    return rows != nullptr ? GetLeaderboardRewardAmountWithPlacement(*rows, placement) : 0;
}

int LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement(const RewardRows& rows, int placement) {
    const LeaderboardRewardData* row = GetLeaderboardRewardDataWithPlacement(rows, placement);
    return row != nullptr ? row->Amount : 0;
}

const LeaderboardRewardData* LeaderboardHelper::GetLeaderboardRewardDataWithPlacement(const RewardRows& rows,
                                                                                      int placement) {
    // With rows 1 to 1 and 2 to 3, placement 3 gives the second row and placement 4 gives none.
    // Where ranges overlap the earlier row wins, so list order matters; empty pointers are
    // skipped.
    for (const auto& row : rows) {
        if (row && row->Standing.Min <= placement && placement <= row->Standing.Max) return row.get();
    }
    return nullptr;
}

const LeaderboardRewardData* LeaderboardHelper::GetLeaderboardRewardDataWithStandings(const RewardRows& rows,
                                                                                      int min, int max) {
    for (const auto& row : rows) {
        // Both ends must match: a row 1 to 3 is not found by asking for 1 to 1, although it holds
        // placement 1.
        if (row && row->Standing.Min == min && row->Standing.Max == max) return row.get();
    }
    return nullptr;
}

const LeaderboardRewardData* LeaderboardHelper::GetLeaderboardRewardDataWithStandings(const RewardRows& rows,
                                                                                      int min) {
    return GetLeaderboardRewardDataWithStandings(rows, min, min);
}

SRP::Sprite LeaderboardHelper::GetLeaderboardStatIcon(LeaderboardType type) {
    switch (type) {
        case LeaderboardType::Crown:
            return SRP::GetCrownIconBorderedMedium();
        case LeaderboardType::Ring:
            return SRP::GetRingIconWhiteBorderedBig();
        case LeaderboardType::GOAT:
            return SRP::GetGOATBallIcon();
        default:
            // King's Cup has no case of its own and is served here, as is a type without a case.
            return SRP::GetKingsCupIcon();
    }
}

std::string LeaderboardHelper::GetLeaderboardTextHexColor(LeaderboardType type) {
    return type == LeaderboardType::Ring ? "#4FD6F8" : "#FDE701";
}

}  // namespace Tessaly::Swishvale::Application::Helpers
