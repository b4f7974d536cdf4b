#pragma once

#include <memory>
#include <optional>

#include "common/MatchType.h"
#include "common/UserType.h"
#include "framework/core/KModel.h"
#include "common/GameplayModeConfigData.h"

namespace Tessaly::Swishvale::Data {
struct CharacterData;
}

namespace Tessaly::Swishvale::Data {
struct GameStatsData;
struct PlayerLevelData;
struct PlayerProfileData;
struct StatsData;
struct OpponentInfo;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Game {
struct GameScoreData;
}

namespace Tessaly::Swishvale::Matchmaking {

// What the match-end screen shows, filled by the match screen when the match scene starts.
// Every record is the live one of its owner (the app state, the match's modules, the
// managers), so it reads the values after the match when the screen finally shows; any of
// them is null when its owner is not there.
class GameEndModel : public Tessaly::Mvc::KModel {
public:
    Common::MatchType MatchType = Common::MatchType::NormalMode;
    // A copy: the app state lets go of its record when the player leaves the match scene.
    std::optional<Data::GameplayModeConfigData> GameplayModeConfigData;
    const Data::GameStatsData* GameStatsData = nullptr;
    const Data::PlayerProfileData* PlayerProfileData = nullptr;
    // A copy of the equipped character's record as the match started.
    std::shared_ptr<const Data::CharacterData> PlayerCharacterData;
    // The generated opponent: its profile and character travel together in one record.
    const Data::OpponentInfo* OpponentProfileData = nullptr;
    const Data::PlayerLevelData* PlayerLevelData = nullptr;
    const Data::StatsData* PlayerStatsData = nullptr;
    const Game::GameScoreData* PlayerScore = nullptr;
    const Game::GameScoreData* OpponentScore = nullptr;

    // A tie is the opponent's: only a higher score wins.
    Common::UserType Winner() const;
    // The experience this match gave: the mode record's win value on a win, else its lose value.
    int XpGained() const;
};

}  // namespace Tessaly::Swishvale::Matchmaking
