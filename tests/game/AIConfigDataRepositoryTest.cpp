// The opponent configs as the launch leaves them: the card-use look-up by court and player
// level, the premium-character period taken from title data, and the premium weights kept in
// the order the title data lists them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "app/launch/GameHarness.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataTable.h"
#include "game/application/data/AICardConfigDataRepository.h"
#include "game/application/data/AICharacterConfigDataRepository.h"
#include "game/application/data/PlayFabAIConfigTitleData.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Backend::PlayFabTitleDataStore;
using Common::CharacterPeriod;

using Ratios = std::vector<std::pair<std::string, int>>;

class AIConfigDataRepositoryTest : public ::testing::Test {
protected:
    App::ConfigRepositoryContainer& Configs() { return App::ConfigRepositoryContainer::Instance(); }
    void Launch() {
        Configs().Init();
        Configs().Launch();
        ASSERT_TRUE(Configs().Ready());
    }
    // Publishes title data through the game's store, as the launch does.
    static void Publish(std::map<std::string, std::string> table) { PlayFabTitleDataStore::Save(&table); }
    const PremiumCharacterSelectionConfig& Premium() {
        return Configs()
            .Get<App::ConfigRepositorySlot::AICharacterConfig>()
            ->DataCollection()
            ->PremiumCharacterSelectionConfigData;
    }
    static std::string CharacterEntry(const std::string& period, const std::string& ratios) {
        return R"({"PremiumCharacterSelectionConfig": {"MaxLevel": 6, "Period": )" + period +
               R"(, "RatioList": )" + ratios + "}}";
    }

    Tessaly::Testing::ContainerTestFolders folders;
};

// Court "1" of each list names a card of its own, so a look-up shows which list it searched.
constexpr const char* CARD_ENTRY = R"({"ManipulatedLevel": 3, "AICardUseClutchPlus10ScoreThreshold": 10,
    "AICardUseTimeCourtConfigDataList": [
        {"CourtId": "1", "AICardUseTimeDataList": [{"CardId": "Magnet", "MinUseTime": 20, "MaxUseTime": 30}]},
        {"CourtId": "1", "AICardUseTimeDataList": [{"CardId": "Gravity", "MinUseTime": 1, "MaxUseTime": 2}]},
        {"CourtId": "2", "AICardUseTimeDataList": []}],
    "ManipulatedAICardUseTimeCourtConfigDataList": [
        {"CourtId": "1", "AICardUseTimeDataList": [{"CardId": "SlowMo", "MinUseTime": 5, "MaxUseTime": 9}]},
        {"CourtId": "3", "AICardUseTimeDataList": []}]})";

TEST_F(AIConfigDataRepositoryTest, CardUseTimesComeFromTheManipulatedListUpToItsLevelAndTheNormalOneAbove) {
    Publish({{"AICardConfig_v2", CARD_ENTRY}});
    Launch();
    const AICardConfigDataRepository& cards = *Configs().Get<App::ConfigRepositorySlot::AICardConfig>();

    struct Case {
        int level;
        std::string court;
        std::optional<Common::CardId> firstCard;  // nothing: no entry
    };
    const std::vector<Case> cases = {
        {3, "1", Common::CardId::SlowMo},  // exactly the manipulated level
        {1, "1", Common::CardId::SlowMo},
        {0, "1", Common::CardId::SlowMo},
        {4, "1", Common::CardId::Magnet},  // one above; the first of two entries of the court
        {40, "1", Common::CardId::Magnet},
        {4, "3", std::nullopt},  // only in the manipulated list
        {3, "2", std::nullopt},  // only in the normal list
        {4, "9", std::nullopt},
        {4, " 1", std::nullopt},
        {4, "", std::nullopt},
    };
    for (const Case& c : cases) {
        const AICardUseTimeCourtConfigData* court = cards.GetAICardUseTimeCourtConfigData(c.court, c.level);
        SCOPED_TRACE("level " + std::to_string(c.level) + ", court \"" + c.court + "\"");
        if (!c.firstCard) {
            EXPECT_EQ(court, nullptr);
            continue;
        }
        ASSERT_NE(court, nullptr);
        EXPECT_EQ(court->CourtId, c.court);
        ASSERT_FALSE(court->AICardUseTimeDataList.empty());
        EXPECT_EQ(court->AICardUseTimeDataList[0].CardId, *c.firstCard);
    }
    // Court "2" of the normal list is there, even with no cards.
    EXPECT_NE(cards.GetAICardUseTimeCourtConfigData("2", 4), nullptr);
}

TEST_F(AIConfigDataRepositoryTest, TheCardUseLookUpReadsThePlayersLevelFromTheLevelManager) {
    // The init scene first: its launch makes the config repositories again.
    Platform::Engine engine;
    Swishvale::Testing::GameHarness harness(engine);
    harness.LoadBare();
    Publish({{"AICardConfig_v2", CARD_ENTRY}});
    Launch();
    const AICardConfigDataRepository& cards = *Configs().Get<App::ConfigRepositorySlot::AICardConfig>();
    // Without a level manager the level counts as 0: the manipulated list.
    ASSERT_NE(cards.GetAICardUseTimeCourtConfigData("1"), nullptr);
    EXPECT_EQ(cards.GetAICardUseTimeCourtConfigData("1")->AICardUseTimeDataList[0].CardId,
              Common::CardId::SlowMo);

    harness.Set<App::AppManagerSlot::Level>(std::make_unique<Application::Managers::LevelManager>());

    App::RepositoryContainer::Instance().Init();
    App::RepositoryContainer::Instance().Launch();
    PlayerLevelData& level = App::RepositoryContainer::Instance()
                                 .Get<App::RepositorySlot::Level>()
                                 ->DataCollection()
                                 ->PlayerLevelData;

    level.Level = 3;
    EXPECT_EQ(cards.GetAICardUseTimeCourtConfigData("1")->AICardUseTimeDataList[0].CardId,
              Common::CardId::SlowMo);
    level.Level = 4;
    EXPECT_EQ(cards.GetAICardUseTimeCourtConfigData("1")->AICardUseTimeDataList[0].CardId,
              Common::CardId::Magnet);
    EXPECT_EQ(cards.GetAICardUseTimeCourtConfigData("3"), nullptr);
}

TEST_F(AIConfigDataRepositoryTest, ThePeriodIsAMemberNameInExactCaseOrANumberElseRookie) {
    const std::vector<std::pair<std::string, CharacterPeriod>> cases = {
        {"AllStar", CharacterPeriod::AllStar},
        {"HallOfFame", CharacterPeriod::HallOfFame},
        {"Prime", CharacterPeriod::Prime},
        {"None", CharacterPeriod::None},
        {"Default", CharacterPeriod::Default},
        {"0", CharacterPeriod::Default},
        {"3", CharacterPeriod::AllStar},
        {"5", CharacterPeriod::HallOfFame},
        {"allstar", CharacterPeriod::Rookie},  // a case-blind match would say AllStar
        {"ALLSTAR", CharacterPeriod::Rookie},
        {"prime", CharacterPeriod::Rookie},
        {"Hall Of Fame", CharacterPeriod::Rookie},  // the display name, not the member name
        {"Legend", CharacterPeriod::Rookie},
        {"", CharacterPeriod::Rookie},
        {" 3", CharacterPeriod::Rookie},
        {"3.0", CharacterPeriod::Rookie},
        {"6", CharacterPeriod::Rookie},  // no member has it
        {"-1", CharacterPeriod::Rookie},
        {"99999999999", CharacterPeriod::Rookie},
    };
    for (const auto& [text, period] : cases)
        EXPECT_EQ(CharacterPeriodFromTitleText(text), period) << '"' << text << '"';

    // Through the title data into the opponent's config, replacing the shipped rule.
    Publish({{"AICharacterConfig", CharacterEntry(R"("prime")", R"({"frost": 100})")}});
    Launch();
    EXPECT_EQ(Premium().Period, CharacterPeriod::Rookie);
    EXPECT_EQ(Premium().MaxLevel, 6);
    EXPECT_EQ(Premium().RatioList.Entries, (Ratios{{"frost", 100}}));

    Publish({{"AICharacterConfig", CharacterEntry(R"("4")", R"({"frost": 100})")}});
    Launch();
    EXPECT_EQ(Premium().Period, CharacterPeriod::Prime);
}

TEST_F(AIConfigDataRepositoryTest, PremiumWeightsKeepTheOrderTheTitleDataListsThem) {
    // Not sorted by id: a roll of 0..69 must find "titan" first.
    Publish({{"AICharacterConfig",
              CharacterEntry(R"("AllStar")", R"({"titan": 70, "blaze": 20, "frost": 10})")}});
    Launch();
    EXPECT_EQ(Premium().Period, CharacterPeriod::AllStar);
    EXPECT_EQ(Premium().RatioList.Entries, (Ratios{{"titan", 70}, {"blaze", 20}, {"frost", 10}}));
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabAICharacterConfigTitleData->PremiumCharacterSelectionConfig
                  .RatioList.Entries,
              (Ratios{{"titan", 70}, {"blaze", 20}, {"frost", 10}}));

    // Every load takes the order again.
    Publish(
        {{"AICharacterConfig", CharacterEntry(R"("AllStar")", R"({"frost": 1, "titan": 98, "blaze": 1})")}});
    Launch();
    EXPECT_EQ(Premium().RatioList.Entries, (Ratios{{"frost", 1}, {"titan", 98}, {"blaze", 1}}));
}

TEST_F(AIConfigDataRepositoryTest, AnUnreadableCharacterEntryKeepsTheShippedRule) {
    Launch();
    const PremiumCharacterSelectionConfig shipped = Premium();
    ASSERT_FALSE(shipped.RatioList.empty());

    for (const std::string& entry :
         {CharacterEntry("3", R"({"frost": 100})"),           // Period must be text
          CharacterEntry(R"("Prime")", R"({"frost": "x"})"),  // a weight must be a whole number
          CharacterEntry(R"("Prime")", R"([["frost", 100]])")}) {
        SCOPED_TRACE(entry);
        Publish({{"AICharacterConfig", entry}});
        Launch();
        EXPECT_EQ(Premium().RatioList, shipped.RatioList);
        EXPECT_EQ(Premium().MaxLevel, shipped.MaxLevel);
    }
}

TEST_F(AIConfigDataRepositoryTest, ATitleDataSourceOtherThanTheStoreIsReadAsItIs) {
    Tessaly::Data::KTitleDataTable table;
    table.Set("AICharacterConfig",
              Platform::Json::parse(CharacterEntry(R"("HallOfFame")", R"({"frost": 100})")));
    Tessaly::Data::KTitleData::SetSource(&table);
    Launch();
    EXPECT_EQ(Premium().Period, CharacterPeriod::HallOfFame);
    EXPECT_EQ(Premium().RatioList.Entries, (Ratios{{"frost", 100}}));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data
