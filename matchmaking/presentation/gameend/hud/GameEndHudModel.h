#pragma once

#include <optional>

#include "framework/core/KBehaviourData.h"
#include "framework/core/KModel.h"
#include "common/GameStatsData.h"
#include "common/CurrencyData.h"
#include "common/LevelData.h"
#include "common/GameplayModeConfigData.h"
#include "contracts/SeasonPassUserData.h"

namespace Tessaly::Swishvale::Matchmaking {

// What the match-end bars read, set once by the match-end controller when the match scene
// starts. The level, coin and statistics records are copies: the bars read the live ones
// (the level and currency managers, the running match's statistics) at the moment of use and
// fall back on these only where that owner is absent, so a bar shown after the match always
// sees the values after it.
class GameEndHudModel : public Tessaly::Mvc::KModel {
public:
    Data::GameStatsData GameStatsData;
    Data::GameplayModeConfigData GameplayModeConfigData;
    Data::PlayerLevelData PlayerLevelData;
    Data::CurrencyCoinData PlayerCoin;
    std::optional<Contracts::SeasonPassUserData> SeasonPassUserData;
    // The season pass's current tier when the match scene started, and its configuration's
    // required experience (the tier record itself carries no configuration here).
    std::optional<Contracts::SeasonPassTierUserData> CurrentTierUserDataBeforeTheMatch;
    int CurrentTierRequiredXpBeforeTheMatch = 0;
    bool IsSeasonPassCompletedBeforeTheMatch = false;
};

// The bars' records, made fresh from the model each time a bar is shown.
struct GameEndHudXpBarUIData : Core::Behaviours::KBehaviourData {
    Data::GameStatsData GameStatsData;
    Data::GameplayModeConfigData GameplayModeConfigData;
    Data::PlayerLevelData PlayerLevelData;
};

struct GameEndHudCoinBarUIData : Core::Behaviours::KBehaviourData {
    Data::GameStatsData GameStatsData;
    Data::GameplayModeConfigData GameplayModeConfigData;
    Data::CurrencyCoinData PlayerCoin;
};

struct GameEndHudSeasonPassBarUIData : Core::Behaviours::KBehaviourData {
    std::optional<Contracts::SeasonPassUserData> SeasonPassUserData;
    std::optional<Contracts::SeasonPassTierUserData> CurrentTierUserDataBeforeTheMatch;
    int CurrentTierRequiredXpBeforeTheMatch = 0;
    bool IsSeasonPassCompletedBeforeTheMatch = false;
    Data::GameStatsData GameStatsData;
    Data::GameplayModeConfigData GameplayModeConfigData;
};

}  // namespace Tessaly::Swishvale::Matchmaking
