#pragma once

#include <optional>

#include "common/BlacktopCourtConfigData.h"
#include "common/LeaderboardData.h"
#include "contracts/BlacktopUserData.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Events {

// One opening of the court info panel, made by the Blacktop menu.
class BlacktopCourtInfoModel : public Tessaly::Mvc::KModel {
public:
    // The Blacktop configuration's court, which lives for the run.
    const Data::BlacktopCourtConfigData* CourtConfigData = nullptr;
    // Copies taken at the opening: a backend reply merged meanwhile leaves them as they were.
    std::optional<Contracts::BlacktopUserData> UserData;
    // The court's tournament entry the opener chose; none for a court without one.
    std::optional<Contracts::BlacktopCourtData> CourtUserData;
    // The stored record of the court leaderboard, which the leaderboard manager updates in
    // place and keeps for the run; none when the court has no configured leaderboard.
    Data::LeaderboardData* LeaderboardData = nullptr;
};

}  // namespace Tessaly::Swishvale::Events
