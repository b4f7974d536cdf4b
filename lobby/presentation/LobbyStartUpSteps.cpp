#include "lobby/presentation/LobbyStartUpSteps.h"

#include "framework/core/KMissing.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Steps = LobbyStartUpSteps;

bool Skipped(const char* step, const char* what) {
    Core::Missing(Steps::OWNER, step, what);
    return false;
}

// The steps of the parts not built yet: each condition answers false with its skip line.
void AddMissingSteps(Steps::StepTable& table) {
    table.Register(
        Steps::BLACKTOP_LAST_TOURNAMENT_REWARDS_POPUP,
        [] {
            return Skipped("AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime", "BlacktopManager");
        },
        // With analytics on.
        [] { Skipped("ShowBlacktopLastTournamentRewardsPopup", "BlacktopManager"); });
}

}  // namespace

LobbyStartUpSteps::StepTable& LobbyStartUpSteps::Table() {
    static StepTable table{AddMissingSteps};
    return table;
}

namespace {
const Platform::ProcessReset::Registrar resetLobbyStartUpSteps{"LobbyStartUpSteps",
                                                               [] { LobbyStartUpSteps::Table().Reset(); }};
}  // namespace

}  // namespace Tessaly::Swishvale::Lobby
