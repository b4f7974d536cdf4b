#include "matchmaking/presentation/gameend/GameEndPopupSteps.h"

#include "framework/core/KMissing.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Steps = GameEndPopupSteps;

bool Skipped(const char* step, const char* what) {
    Core::Missing(Steps::OWNER, step, what);
    return false;
}

// The steps of the parts not built yet: each condition answers false with its skip line.
void AddMissingSteps(Steps::StepTable& table) {
    table.Register(
        Steps::DAILY_PASS_POPUP,
        [](GameEndView& view) {
            return Steps::DailyPassHasRoom(view) && Skipped("AllowShowDailyPassPopup", "DailyPassManager");
        },
        // The popup's content (the last active pass's current tier against the snapshot
        // taken before the match) comes from the daily-pass manager.
        [](GameEndView&) { Skipped("ShowDailyPassPopup", "DailyPassManager"); });
}

}  // namespace

GameEndPopupSteps::StepTable& GameEndPopupSteps::Table() {
    static StepTable table{AddMissingSteps};
    return table;
}

bool GameEndPopupSteps::DailyPassHasRoom(const GameEndView& view) {
    return view.BoxTutorialCompleted() && view.ShownPopupCount() < GameEndView::DAILY_PASS_POPUP_COUNT_LIMIT;
}

namespace {
const Platform::ProcessReset::Registrar resetGameEndPopupSteps{"GameEndPopupSteps",
                                                               [] { GameEndPopupSteps::Table().Reset(); }};
}  // namespace

}  // namespace Tessaly::Swishvale::Matchmaking
