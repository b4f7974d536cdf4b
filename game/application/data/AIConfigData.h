#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/BallPoint.h"
#include "common/CardId.h"
#include "common/CharacterPeriod.h"
#include "framework/data/KJsonEnumName.h"
#include "framework/utilities/MinMaxEntity.h"
#include "platform/json/JsonCodec.h"

// The computer opponent's tuning records: card-use times, shot tables, level odds and the
// premium-character rule.
namespace Tessaly::Swishvale::Data {

// When the opponent plays a card: a time drawn from [MinUseTime, MaxUseTime] seconds.
struct AICardUseTimeData {
    Common::CardId CardId = Common::CardId::CleanShot;
    float MinUseTime = 0.0f;
    float MaxUseTime = 0.0f;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        Tessaly::Data::VisitEnumByName(visit, "CardId", self.CardId);
        visit("MinUseTime", self.MinUseTime);
        visit("MaxUseTime", self.MaxUseTime);
    }
};

struct AICardUseTimeCourtConfigData {
    std::string CourtId;
    std::vector<AICardUseTimeData> AICardUseTimeDataList;
    TESSALY_JSON_FIELDS(CourtId, AICardUseTimeDataList)
};

struct AIShootTimeCourtConfigData {
    std::string CourtId;
    // Seconds between the opponent's ball being ready and its shot.
    Utilities::MinMaxEntity ShootTimeRange;
    TESSALY_JSON_FIELDS(CourtId, ShootTimeRange)
};

// The opponent's accuracy.
struct AIShotConfigData {
    // Success percentage by ball value; keys by name (OnePt, TwoPts, ThreePts).
    std::map<Common::BallPoint, float> PointSuccessfulShotMap;
    float CleanShotPossibility = 0.0f;
    float BackwardsShotPossibility = 0.0f;
    TESSALY_JSON_FIELDS(PointSuccessfulShotMap, CleanShotPossibility, BackwardsShotPossibility)
};

struct AIShotLevelConfigData {
    int Level = 0;
    AIShotConfigData ShotConfigData;
    TESSALY_JSON_FIELDS(Level, ShotConfigData)
};

struct AIShotRollConfigData {
    float Possibility = 0.0f;
    AIShotConfigData ShotConfigData;
    TESSALY_JSON_FIELDS(Possibility, ShotConfigData)
};

struct AIShotRollCourtConfigData {
    std::string CourtId;
    std::vector<AIShotRollConfigData> AIShotRollConfigDataList;
    TESSALY_JSON_FIELDS(CourtId, AIShotRollConfigDataList)
};

struct AIShotManipulationStreakCourtLimitConfigData {
    std::string CourtId;
    int OnePointLimit = 0;
    int TwoPointLimit = 0;
    int ThreePointLimit = 0;
    TESSALY_JSON_FIELDS(CourtId, OnePointLimit, TwoPointLimit, ThreePointLimit)
};

struct AIShotManipulationStreakConfigData {
    float BaseValue = 0.0f;
    float MinimumValue = 0.0f;
    float ManipulationConstant = 0.0f;
    std::vector<AIShotManipulationStreakCourtLimitConfigData> CourtBasedLimitList;
    TESSALY_JSON_FIELDS(BaseValue, MinimumValue, ManipulationConstant, CourtBasedLimitList)
};

struct MatchStreakManipulationConfigData {
    std::optional<AIShotManipulationStreakConfigData> WinStreakConfig;
    std::optional<AIShotManipulationStreakConfigData> LoseStreakConfig;
    TESSALY_JSON_FIELDS(WinStreakConfig, LoseStreakConfig)
};

struct ManipulatedCourtBasedAIShotConfigData {
    std::string CourtId;
    AIShotConfigData ShotConfigData;
    TESSALY_JSON_FIELDS(CourtId, ShotConfigData)
};

// Settings for the player's first matches.
struct ManipulatedAIShotConfigData {
    int ManipulatedMatchCount = 0;
    std::vector<int> ManipulationOverriddenMatches;
    int RequiredAIScoreBeforeManipulation = 0;
    int RequiredScoreDifference = 0;
    int TutorialRequiredScoreDifference = 0;
    std::vector<ManipulatedCourtBasedAIShotConfigData> CourtBasedAIShotConfigDataList;
    std::vector<AIShootTimeCourtConfigData> ManipulatedCourtShotTimeConfigList;
    TESSALY_JSON_FIELDS(ManipulatedMatchCount, ManipulationOverriddenMatches,
                        RequiredAIScoreBeforeManipulation, RequiredScoreDifference,
                        TutorialRequiredScoreDifference, CourtBasedAIShotConfigDataList,
                        ManipulatedCourtShotTimeConfigList)
};

// One weighted opponent level.
struct AILevelConfigData {
    int Level = 0;
    float Possibility = 0.0f;
    TESSALY_JSON_FIELDS(Level, Possibility)
};

struct AILevelCourtConfigData {
    std::string CourtId;
    std::vector<AILevelConfigData> LevelConfigDataList;
    TESSALY_JSON_FIELDS(CourtId, LevelConfigDataList)
};

struct AILevelRangeCourtConfigData {
    Utilities::MinMaxEntity PlayerLevelRange;
    std::string CourtId;
    std::vector<AILevelConfigData> LevelConfigDataList;
    TESSALY_JSON_FIELDS(PlayerLevelRange, CourtId, LevelConfigDataList)
};

// How the opponent's premium character is chosen.
struct PremiumCharacterSelectionConfig {
    int MaxLevel = 0;
    Common::CharacterPeriod Period = Common::CharacterPeriod::Rookie;
    // Premium character id to weight in percent.
    std::map<std::string, int> RatioList;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("MaxLevel", self.MaxLevel);
        Tessaly::Data::VisitEnumByName(visit, "Period", self.Period);
        visit("RatioList", self.RatioList);
    }
};

}  // namespace Tessaly::Swishvale::Data
