/*
 * Holds the one table of match-end popup steps, adds the daily pass row and hooks the table into
 * the process reset.
 */
#include "matchmaking/presentation/gameend/GameEndPopupSteps.h"

#include "matchmaking/presentation/gameend/GameEndView.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Steps = GameEndPopupSteps;

// The screen's own steps, which stand in the table from the start.
void AddScreenSteps(Steps::StepTable& table) {
    // Neither lambda captures anything; both work on the view passed in, so the row can outlive a
    // match-end screen.
    table.Register(
        Steps::DAILY_PASS_POPUP, [](GameEndView& view) { return view.AllowShowDailyPassPopup(); },
        [](GameEndView& view) { view.ShowDailyPassPopup(); });
}

}  // namespace

GameEndPopupSteps::StepTable& GameEndPopupSteps::Table() {
    // Built on the first call, so even a caller running during static initialization finds it
    // constructed.
    static StepTable table{AddScreenSteps};
    return table;
}

bool GameEndPopupSteps::DailyPassHasRoom(const GameEndView& view) {
    // A count equal to the limit already leaves no room.
    return view.BoxTutorialCompleted() && view.ShownPopupCount() < GameEndView::DAILY_PASS_POPUP_COUNT_LIMIT;
}

namespace {
const Platform::ProcessReset::Registrar resetGameEndPopupSteps{"GameEndPopupSteps",
                                                               [] { GameEndPopupSteps::Table().Reset(); }};
}  // namespace

}  // namespace Tessaly::Swishvale::Matchmaking
