#pragma once

#include "framework/core/KStepTable.h"

namespace Tessaly::Swishvale::Matchmaking {

class GameEndView;

// The popups a match end shows once its experience animations have ended, in the table's
// order; each row is handed the match-end screen, which holds what the sequence shares (the
// Box tutorial's state, whether the player levelled up, how many popups have shown) and the
// way to show or queue a popup. A step whose popup reports back later makes the rest wait.
//
// Each feature registers its own rows as its manager (or the match-end screen's controller)
// is built. A row whose part is not built yet stands beside the table, in
// GameEndPopupSteps.cpp, with its skip line; the feature replaces it by registering its own
// under the same name.
class GameEndPopupSteps {
public:
    using StepTable = Core::KStepTable<GameEndView&>;

    using Step = Core::KStep;
    static constexpr Step LEVEL_UP_POPUP{10, "LevelUpPopup"};
    static constexpr Step RATE_POPUP{20, "RatePopup"};
    // Left out when two other popups of the sequence show; the steps after it count in
    // advance (see DailyPassHasRoom).
    static constexpr Step DAILY_PASS_POPUP{30, "DailyPassPopup"};
    static constexpr Step NO_ADS_REWARD_POPUP{40, "NoAdsRewardPopup"};
    static constexpr Step NO_ADS_REWARD_END_POPUP{50, "NoAdsRewardEndPopup"};
    static constexpr Step PROFILE_NAME_POPUP{60, "ProfileNamePopup"};

    // The owner of the steps' skip lines.
    static constexpr const char* OWNER = "GameEndView";

    // The process's table: the rows of the parts not built yet until features register theirs.
    static StepTable& Table();

    // The daily pass's own condition comes after this: the Box tutorial is done and fewer
    // than GameEndView::DAILY_PASS_POPUP_COUNT_LIMIT popups have shown or are to follow.
    static bool DailyPassHasRoom(const GameEndView& view);
};

}  // namespace Tessaly::Swishvale::Matchmaking
