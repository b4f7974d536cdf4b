#pragma once

#include "framework/core/KStepTable.h"

namespace Tessaly::Swishvale::Lobby {

// The lobby's start-up checks, run once one frame after the lobby's first frame: each opens
// (or queues) its popup or starts its tutorial part when its condition holds. A popup opens at
// once or waits behind the one before, so they appear in the table's order.
//
// Each feature registers its own rows as its manager is built, looking its manager up when
// the row runs. A row whose part is not built yet stands beside the table, in
// LobbyStartUpSteps.cpp, with its skip line; the feature replaces it by registering its own
// under the same name.
class LobbyStartUpSteps {
public:
    using StepTable = Core::KStepTable<>;

    using Step = Core::KStep;
    static constexpr Step TUTORIAL_REWARD_POPUP{10, "TutorialRewardPopup"};
    static constexpr Step PLAY_NORMAL_MODE_PART_TUTORIAL{20, "PlayNormalModePartTutorial"};
    static constexpr Step BOX_PART_TUTORIAL{30, "BoxPartTutorial"};
    static constexpr Step FORCE_DAILY_REWARDS_POPUP{40, "ForceDailyRewardsPopup"};
    // The initial offer until its popup has been shown once since the app started, then the
    // regular one.
    static constexpr Step OFFER_POPUP{50, "OfferPopup"};
    static constexpr Step RATE_POPUP{60, "RatePopup"};
    static constexpr Step NO_ADS_REWARD_POPUP{70, "NoAdsRewardPopup"};
    static constexpr Step NO_ADS_REWARD_END_POPUP{80, "NoAdsRewardEndPopup"};
    static constexpr Step SEASON_PASS_REMINDER_POPUP{90, "SeasonPassReminderPopup"};
    static constexpr Step BLACKTOP_LAST_TOURNAMENT_REWARDS_POPUP{100, "BlacktopLastTournamentRewardsPopup"};
    static constexpr Step PROFILE_NAME_POPUP{110, "ProfileNamePopup"};

    // The owner of the checks' skip lines.
    static constexpr const char* OWNER = "LobbySceneInitializer";

    // The process's table: the rows of the parts not built yet until features register theirs.
    static StepTable& Table();
};

}  // namespace Tessaly::Swishvale::Lobby
