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

void Add(Steps::Table& table, Steps::Step step, std::function<bool()> allow, std::function<void()> show) {
    table.Register({step.Order, step.Name, std::move(allow), std::move(show)});
}

// The steps of the parts not built yet: each condition answers false with its skip line.
void AddMissingSteps(Steps::Table& table) {
    Add(
        table, Steps::FORCE_DAILY_REWARDS_POPUP,
        [] { return Skipped("AllowForceDailyRewardsPopup", "DailyRewardsManager"); },
        [] { Skipped("ShowDailyRewardsPopup", "DailyRewardsManager"); });
    Add(
        table, Steps::OFFER_POPUP, [] { return Skipped("AllowShowOfferPopup", "OfferManager"); },
        [] {
            if (Skipped("InitialOfferPopupShown", "OfferManager"))
                Skipped("ShowOfferPopup", "OfferManager");
            else
                Skipped("ShowInitialOfferPopup", "OfferManager");
        });
    // No condition of its own here: the season pass tests its rule itself.
    Add(
        table, Steps::SEASON_PASS_REMINDER_POPUP, [] { return true; },
        [] { Skipped("ShowSeasonPassReminderPopup", "SeasonPassManager"); });
    Add(
        table, Steps::BLACKTOP_LAST_TOURNAMENT_REWARDS_POPUP,
        [] {
            return Skipped("AllowShowBlacktopLastTournamentRewardsPopupForTheFirstTime", "BlacktopManager");
        },
        // With analytics on.
        [] { Skipped("ShowBlacktopLastTournamentRewardsPopup", "BlacktopManager"); });
}

}  // namespace

LobbyStartUpSteps::Table& LobbyStartUpSteps::Steps() {
    static Table table = [] {
        Table missing;
        AddMissingSteps(missing);
        return missing;
    }();
    return table;
}

namespace {
const Platform::ProcessReset::Registrar resetSteps{"LobbyStartUpSteps", [] {
                                                       LobbyStartUpSteps::Table& table =
                                                           LobbyStartUpSteps::Steps();
                                                       table.Clear();
                                                       AddMissingSteps(table);
                                                   }};
}  // namespace

}  // namespace Tessaly::Swishvale::Lobby
