#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// Premium character id to weight in percent, in the order the data lists them: the
// character roll walks them in this order, so a sorted map would change which character a
// roll picks. Read and written as a JSON object.
struct PremiumCharacterRatioList {
    std::vector<std::pair<std::string, int>> Entries;

    auto begin() const { return Entries.begin(); }
    auto end() const { return Entries.end(); }
    std::size_t size() const { return Entries.size(); }
    bool empty() const { return Entries.empty(); }
    // The weight of an id, or nothing.
    std::optional<int> Find(std::string_view id) const;
    // Puts the entries in the order of `ids` (the object's member names as the text lists
    // them); ids it does not hold are skipped, entries the order does not name keep their place
    // at the end.
    void OrderLike(const std::vector<std::string>& ids);

    bool operator==(const PremiumCharacterRatioList&) const = default;
};

void to_json(Platform::Json& json, const PremiumCharacterRatioList& list);
void from_json(const Platform::Json& json, PremiumCharacterRatioList& list);

// How the opponent's premium character is chosen.
struct PremiumCharacterSelectionConfig {
    int MaxLevel = 0;
    Common::CharacterPeriod Period = Common::CharacterPeriod::Rookie;
    PremiumCharacterRatioList RatioList;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        visit("MaxLevel", self.MaxLevel);
        Tessaly::Data::VisitEnumByName(visit, "Period", self.Period);
        visit("RatioList", self.RatioList);
    }
};

// The period a title-data text names: a member name in exact case ("AllStar", not "allstar")
// or a member's number ("3"); Rookie for anything else.
Common::CharacterPeriod CharacterPeriodFromTitleText(std::string_view text);

// The member names of the object at `path` (member names from the root) in the order `text`
// lists them; empty when the text does not parse or holds no object there. The game's JSON
// value sorts members by name, so an order that matters is taken from the text itself.
std::vector<std::string> ObjectMemberOrder(std::string_view text, const std::vector<std::string>& path);

}  // namespace Tessaly::Swishvale::Data
