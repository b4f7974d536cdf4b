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
        // The manager's rule and show stand ready; the popup itself is not built, and the show
        // marks the period as seen, so the step waits for the popup.
        [] {
            return Skipped("AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime",
                           "BlacktopLastTournamentRewardsPopup");
        },
        // With analytics on.
        [] { Skipped("ShowBlacktopLastTournamentRewardsPopup", "BlacktopLastTournamentRewardsPopup"); });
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
