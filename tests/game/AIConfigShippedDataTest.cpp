// The opponent data the game ships: the defaults in data/Data/Config/ and the title data the
// local backend publishes hold the same values, and those values keep the rules the
// opponent's play and its generation rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "common/CardId.h"
#include "game/application/data/AICardConfigDataRepository.h"
#include "game/application/data/AICharacterConfigDataRepository.h"
#include "game/application/data/AIConfigDataRepository.h"
#include "game/application/data/AILevelCourtConfigDataRepository.h"
#include "game/application/data/AIShotConfigDataRepository.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "game/application/data/OpponentNameConfigDataRepository.h"
#include "game/application/data/OpponentStatsConfigDataRepository.h"
#include "game/application/data/PlayFabAIConfigTitleData.h"
#include "matchmaking/application/data/MatchmakingConfigDataRepository.h"
#include "platform/core/Log.h"
#include "ShippedData.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Platform::Json;


// The key doubles as the file name, so "AIConfig" reads backend/TitleData/AIConfig.json. A renamed
// key therefore needs its file renamed with it.
std::string TitleText(const std::string& key) {
    return ::Tessaly::Testing::ShippedText("backend/TitleData/" + key + ".json");
}

// A collection's values without the repository's own bookkeeping.
template <typename T>
Json Values(const T* collection) {
    // A missing collection becomes JSON null, so comparing it with a loaded one shows up as a
    // plain mismatch instead of a null dereference.
    if (collection == nullptr) return nullptr;
    Json json = Platform::JsonCodec::Write(*collection);
    // These three describe the stored file rather than the opponent, and would make equal settings
    // compare as different.
    for (const char* own : {"Version", "FileName", "Path"}) json.erase(own);
    return json;
}

// Holds copies as JSON, not references, so a snapshot taken after one launch can still be compared
// once a second launch has loaded the collections again.
struct OpponentValues {
    Json card, shot, levelCourt, character, ai;
};

class AIConfigShippedDataTest : public ::testing::Test {
protected:
    App::ConfigRepositoryContainer& Configs() { return App::ConfigRepositoryContainer::Instance(); }
    // Can run more than once in a test: Init comes first each time, and Launch then loads from
    // whatever title data is published at that moment. The assertion ends this helper alone, so
    // the calling test carries on after a failure here.
    void Launch() {
        Configs().Init();
        Configs().Launch();
        ASSERT_TRUE(Configs().Ready());
    }
    // The values are matched to OpponentValues by position. All five members have the same type,
    // so a swapped pair would still compile and would be reported under the wrong config's name.
    OpponentValues Current() {
        return {Values(Configs().Get<App::ConfigRepositorySlot::AICardConfig>()->DataCollection()),
                Values(Configs().Get<App::ConfigRepositorySlot::AIShotConfig>()->DataCollection()),
                Values(Configs().Get<App::ConfigRepositorySlot::AILevelCourtConfig>()->DataCollection()),
                Values(Configs().Get<App::ConfigRepositorySlot::AICharacterConfig>()->DataCollection()),
                Values(Configs().Get<App::ConfigRepositorySlot::AIConfig>()->DataCollection())};
    }
    // The launch with every key these rules look at published as the local backend ships it.
    void LaunchWithTitleData() {
        // Config lists the tests read without a key here, such as the courts, opponent names and
        // opponent statistics, come from the launch without published title data.
        std::map<std::string, std::string> table;
        for (const char* key :
             {"AICardConfig_v2", "AIShotConfig_v2", "AILevelCourtConfig", "AICharacterConfig", "AIConfig",
              "MatchmakingConfig_v2", "CharacterConfig_v4"})
            table[key] = TitleText(key);
        // Must come before Launch, which reads the published table while it loads the
        // repositories.
        Backend::PlayFabTitleDataStore::Save(&table);
        Launch();
        // An entry that can't be read can leave the shipped values in place, and those may satisfy
        // the same rules. Turning captured error lines into failures keeps such a fallback from
        // passing as published data. ADD_FAILURE doesn't stop the loop, so all error lines are
        // reported.
        for (const auto& line : log.Lines())
            if (line.level == Platform::LogLevel::Error) ADD_FAILURE() << line.text;
    }

    std::vector<std::string> CourtIds() {
        std::vector<std::string> ids;
        for (const CourtConfigInfoData& court :
             Configs().Get<App::ConfigRepositorySlot::CourtConfig>()->DataCollection()->CourtConfigInfoDataList)
            ids.push_back(court.Id);
        return ids;
    }

    Tessaly::Testing::ContainerTestFolders folders;
    // Captures from the fixture's construction and is not cleared between launches, so a test that
    // calls Launch before LaunchWithTitleData has the errors of both counted.
    Platform::LogCapture log;
};

// Works for any entry type with a CourtId. The tests expect exactly 1: 0 means the court was
// forgotten, and 2 means a duplicate that a first-match look-up would never reach.
template <typename TEntry>
int CountCourt(const std::vector<TEntry>& list, const std::string& court) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](const TEntry& entry) { return entry.CourtId == court; }));
}

TEST_F(AIConfigShippedDataTest, TheShippedDefaultsAndThePublishedTitleDataHoldTheSameValues) {
    // The defaults have to be captured before anything is published. With the two launches
    // swapped, the second would load the title data as well and the comparison would prove
    // nothing.
    Launch();
    const OpponentValues shipped = Current();
    LaunchWithTitleData();
    const OpponentValues published = Current();
    EXPECT_EQ(shipped.card, published.card) << "ConfigAICard / AICardConfig_v2";
    EXPECT_EQ(shipped.shot, published.shot) << "ConfigAIShot / AIShotConfig_v2";
    EXPECT_EQ(shipped.levelCourt, published.levelCourt) << "ConfigAILevelCourt / AILevelCourtConfig";
    EXPECT_EQ(shipped.character, published.character) << "ConfigAICharacter / AICharacterConfig";
    EXPECT_EQ(shipped.ai, published.ai) << "ConfigAI / AIConfig";

    // The premium weights are rolled in the listed order. The shipped default is read through
    // the game's JSON value, which sorts members by id, so its ids stand sorted; the title data
    // lists them in the same order.
    const std::vector<std::string> shippedOrder = ObjectMemberOrder(
        ::Tessaly::Testing::ShippedText("Data/Config/ConfigAICharacter.json"), {"PremiumCharacterSelectionConfigData", "RatioList"});
    // The path differs from the default's: the title data names the outer object without the
    // "Data" ending. The order is taken from the raw text because comparing the JSON values above
    // can't show a difference in member order.
    const std::vector<std::string> publishedOrder =
        ObjectMemberOrder(TitleText("AICharacterConfig"), {"PremiumCharacterSelectionConfig", "RatioList"});
    // Two empty lists would be equal and count as sorted, so a wrong path could otherwise pass
    // unnoticed.
    ASSERT_FALSE(shippedOrder.empty());
    EXPECT_EQ(shippedOrder, publishedOrder);
    EXPECT_TRUE(std::is_sorted(shippedOrder.begin(), shippedOrder.end()));
    // The last launch used the title data, so this is the order that survived the whole way from
    // the published text into the repository.
    std::vector<std::string> loaded;
    for (const auto& [id, weight] :
         Configs().Get<App::ConfigRepositorySlot::AICharacterConfig>()->DataCollection()->PremiumCharacterSelectionConfigData.RatioList)
        loaded.push_back(id);
    EXPECT_EQ(loaded, publishedOrder);
}

TEST_F(AIConfigShippedDataTest, EveryCourtHasEachOfTheTwelveCardsInBothCardUseListsWithinItsMatchLength) {
    LaunchWithTitleData();
    const std::vector<std::string> courts = CourtIds();
    // The court and card counts are written out on purpose: adding a court or a card stops the
    // test here until the number is raised, and the checks below then demand entries for the
    // newcomer.
    ASSERT_EQ(courts.size(), 7u);
    const AICardConfigDataCollection& cards = *Configs().Get<App::ConfigRepositorySlot::AICardConfig>()->DataCollection();
    const MatchConfigData& match = Configs().Get<App::ConfigRepositorySlot::MatchmakingConfig>()->DataCollection()->MatchConfig;
    EXPECT_EQ(cards.ManipulatedLevel, match.ManipulatedLevel)
        << "the opponent's manipulated card times and the shorter match are for the same players";
    const std::vector<Common::CardId> allCards = Platform::EnumValues<Common::CardId>();
    ASSERT_EQ(allCards.size(), 12u);

    // Refers to the vectors inside the loaded collection without copying them, so it must not be
    // used after another launch. The look-up below also relies on this, as it recognises a list by
    // its storage address.
    struct List {
        const char* name;
        const std::vector<AICardUseTimeCourtConfigData>& courts;
        float matchLength;
    };
    // The shorter length is the limit for manipulated times: with matches of 60 and 45, a card
    // timed up to 50 would fail.
    const List lists[] = {
        {"AICardUseTimeCourtConfigDataList", cards.AICardUseTimeCourtConfigDataList,
         static_cast<float>(match.MatchDuration)},
        // Players at or below the manipulated level also play the first, tutorial-length matches.
        {"ManipulatedAICardUseTimeCourtConfigDataList", cards.ManipulatedAICardUseTimeCourtConfigDataList,
         static_cast<float>(std::min(match.ManipulatedMatchDuration, match.TutorialMatchDuration))},
    };
    for (const List& list : lists) {
        for (const std::string& court : courts) {
            SCOPED_TRACE(std::string(list.name) + ", court " + court);
            EXPECT_EQ(CountCourt(list.courts, court), 1);
            // Goes through the game's own look-up instead of searching the list directly. The
            // level picks the list: with a manipulated level of 3, level 4 reads the normal list
            // and level 3 the manipulated one.
            const AICardUseTimeCourtConfigData* entry =
                Configs().Get<App::ConfigRepositorySlot::AICardConfig>()->GetAICardUseTimeCourtConfigData(
                    court, list.courts.data() == cards.AICardUseTimeCourtConfigDataList.data()
                               ? cards.ManipulatedLevel + 1
                               : cards.ManipulatedLevel);
            ASSERT_NE(entry, nullptr);
            // A multiset keeps repeats, so a card listed twice counts 2 and a missing one 0. Both
            // fail the check for exactly 1 after the loop, where a plain set would hide the
            // repeat.
            std::multiset<Common::CardId> named;
            for (const AICardUseTimeData& use : entry->AICardUseTimeDataList) {
                named.insert(use.CardId);
                EXPECT_GE(use.MinUseTime, 0.0f) << Platform::EnumName(use.CardId);
                EXPECT_LE(use.MinUseTime, use.MaxUseTime) << Platform::EnumName(use.CardId);
                EXPECT_LE(use.MaxUseTime, list.matchLength)
                    << Platform::EnumName(use.CardId) << " would never be played";
            }
            for (Common::CardId card : allCards) EXPECT_EQ(named.count(card), 1u) << Platform::EnumName(card);
        }
    }
}

TEST_F(AIConfigShippedDataTest, StreaksLeaveTheHitRatioAloneAtZeroAndNeverMakeItNegative) {
    LaunchWithTitleData();
    const auto& streak = Configs().Get<App::ConfigRepositorySlot::AIShotConfig>()->DataCollection()->MatchStreakConfigData;
    // The optionals are checked from the outside in, since each one is dereferenced by the lines
    // after it.
    ASSERT_TRUE(streak.has_value());
    ASSERT_TRUE(streak->WinStreakConfig.has_value());
    ASSERT_TRUE(streak->LoseStreakConfig.has_value());
    // The ratio is p + p * m: m must be 0 at a streak of 0, and above -1 at the worst.
    EXPECT_EQ(streak->WinStreakConfig->BaseValue, 0.0f);
    EXPECT_GT(streak->WinStreakConfig->ManipulationConstant, 0.0f);
    EXPECT_EQ(streak->LoseStreakConfig->BaseValue, 0.0f);
    EXPECT_GT(streak->LoseStreakConfig->ManipulationConstant, 0.0f);
    EXPECT_LT(streak->LoseStreakConfig->MinimumValue, 0.0f);
    // With p = 0.4, m = -0.5 leaves a ratio of 0.2, m = -1 leaves 0, and anything lower turns it
    // negative. The check is strict, so even the worst streak leaves some chance to score.
    EXPECT_GT(streak->LoseStreakConfig->MinimumValue, -1.0f);
    for (const std::string& court : CourtIds()) {
        EXPECT_EQ(CountCourt(streak->WinStreakConfig->CourtBasedLimitList, court), 1) << court;
        EXPECT_EQ(CountCourt(streak->LoseStreakConfig->CourtBasedLimitList, court), 1) << court;
    }
}

TEST_F(AIConfigShippedDataTest, EveryCourtHasAPaceAndLevelsAndEveryLevelItCanGiveHasShotAndStatisticsRows) {
    LaunchWithTitleData();
    const AIShotConfigDataCollection& shots = *Configs().Get<App::ConfigRepositorySlot::AIShotConfig>()->DataCollection();
    const AILevelCourtConfigDataCollection& levels = *Configs().Get<App::ConfigRepositorySlot::AILevelCourtConfig>()->DataCollection();
    const OpponentStatsConfigDataCollection& stats = *Configs().Get<App::ConfigRepositorySlot::OpponentStatsConfig>()->DataCollection();

    // Collects the levels of the plain court lists and the player-level ranges together. A level
    // with a possibility of 0 is included too, so it needs its rows as well.
    std::set<int> given;
    auto addLevels = [&](const std::vector<AILevelConfigData>& list, const std::string& where) {
        float total = 0.0f;
        for (const AILevelConfigData& level : list) {
            EXPECT_GE(level.Level, 1) << where;
            EXPECT_GE(level.Possibility, 0.0f) << where;
            total += level.Possibility;
            given.insert(level.Level);
        }
        // Fails for an empty list as well as for one whose possibilities are all 0, because the
        // total stays at 0 in both cases.
        EXPECT_GT(total, 0.0f) << where << ": no level can be drawn";
    };
    for (const std::string& court : CourtIds()) {
        SCOPED_TRACE("court " + court);
        EXPECT_EQ(CountCourt(shots.ShootTimeCourtConfigDataList, court), 1);
        EXPECT_EQ(CountCourt(levels.AILevelCourtConfigDataList, court), 1);
    }
    for (const AIShootTimeCourtConfigData& pace : shots.ShootTimeCourtConfigDataList)
        EXPECT_LE(pace.ShootTimeRange.Min, pace.ShootTimeRange.Max) << pace.CourtId;
    for (const AILevelCourtConfigData& court : levels.AILevelCourtConfigDataList)
        addLevels(court.LevelConfigDataList, "court " + court.CourtId);
    // Ranges are optional: no count per court is demanded, but those present must hold drawable
    // levels and a range that isn't reversed.
    for (const AILevelRangeCourtConfigData& range : levels.AILevelRangeCourtConfigDataList) {
        addLevels(range.LevelConfigDataList, "range of court " + range.CourtId);
        EXPECT_LE(range.PlayerLevelRange.Min, range.PlayerLevelRange.Max) << range.CourtId;
    }
    // Guards the rbegin below, which may not be dereferenced on an empty set. The three assertions
    // that follow do the same for back() on the row lists.
    ASSERT_FALSE(given.empty());

    // A level below the last row needs a row of its own; the last row serves the levels above.
    ASSERT_FALSE(shots.ShotLevelConfigDataList.empty());
    ASSERT_FALSE(stats.ShotRatioConfigDataList.empty());
    ASSERT_FALSE(stats.WinStreakConfigDataList.empty());
    auto hasRow = [](const auto& rows, int level) {
        return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.Level == level; });
    };
    // Walks all whole levels up to the highest, including gaps no list gives. If the highest is 12
    // and a table's last row is level 10, levels 1 to 9 must have rows while 11 and 12 fall to the
    // last one. Each table is measured against its own last row, so they may differ in length.
    for (int level = 1; level <= *given.rbegin(); ++level) {
        if (level < shots.ShotLevelConfigDataList.back().Level) {
            EXPECT_TRUE(hasRow(shots.ShotLevelConfigDataList, level)) << "shot table, level " << level;
        }
        if (level < stats.ShotRatioConfigDataList.back().Level) {
            EXPECT_TRUE(hasRow(stats.ShotRatioConfigDataList, level)) << "shown ratios, level " << level;
        }
        if (level < stats.WinStreakConfigDataList.back().Level) {
            EXPECT_TRUE(hasRow(stats.WinStreakConfigDataList, level)) << "shown streaks, level " << level;
        }
    }
    for (const AIShotLevelConfigData& row : shots.ShotLevelConfigDataList)
        EXPECT_EQ(row.ShotConfigData.PointSuccessfulShotMap.size(), 3u) << "level " << row.Level;
    for (const OpponentStatsWinStreakConfigData& row : stats.WinStreakConfigDataList)
        EXPECT_LE(row.MinValue, row.MaxValue) << "level " << row.Level;
    EXPECT_FALSE(Configs().Get<App::ConfigRepositorySlot::OpponentNameConfig>()->DataCollection()->OpponentNameConfigData.NameList.empty());
}

TEST_F(AIConfigShippedDataTest, PremiumWeightsReachTheRollAndNamePremiumCharacters) {
    LaunchWithTitleData();
    const PremiumCharacterSelectionConfig& premium =
        Configs().Get<App::ConfigRepositorySlot::AICharacterConfig>()->DataCollection()->PremiumCharacterSelectionConfigData;
    const std::string period = Backend::PlayFabTitleDataStore::PlayFabAICharacterConfigTitleData
                                   ->PremiumCharacterSelectionConfig.Period;
    // Stricter than the parser, which also takes numbers: "4" would load as Prime, yet fails here
    // because the member's name is "Prime". A misspelt name loads as Rookie and fails in the same
    // way.
    EXPECT_EQ(Platform::EnumName(premium.Period), period) << "the published period names a member exactly";

    // The ids come from the character config published in the same launch, so the weights are
    // checked against the characters that go with them.
    std::set<std::string> premiumIds;
    for (const PremiumCharacterConfigData& character :
         Configs().Get<App::ConfigRepositorySlot::CharacterConfig>()->DataCollection()->PremiumCharacterConfigDataList)
        premiumIds.insert(character.Id);
    int total = 0;
    for (const auto& [id, weight] : premium.RatioList) {
        EXPECT_TRUE(premiumIds.count(id)) << id << " is no premium character";
        // A weight of 0 is allowed and keeps a character listed without a share of the roll. A
        // negative one would lower the running total.
        EXPECT_GE(weight, 0) << id;
        total += weight;
    }
    EXPECT_GE(total, 99) << "a roll of 0 to 99 must always find a character";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data
