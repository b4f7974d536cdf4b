/*
 * Follows eight title-data entries about characters, card packs, balls and computer opponents from
 * JSON text into PlayFabTitleDataStore and on into the configs of ConfigRepositoryContainer. The
 * order matters: Save fills the store's static pointers first, and Launch then starts the
 * container, whose configs take over what the store read. The tests compare the two sides, because
 * several members change their name or type on the way. They also pin down what absent, null and
 * wrongly shaped values do, and that an entry which does not read leaves the earlier record in
 * place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "characters/application/data/BallConfigDataRepository.h"
#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "characters/application/data/PlayFabBallConfigTitleData.h"
#include "characters/application/data/PlayFabCharacterCardPackConfigTitleData.h"
#include "game/application/data/AICardConfigDataRepository.h"
#include "game/application/data/AICharacterConfigDataRepository.h"
#include "game/application/data/AIConfigDataRepository.h"
#include "game/application/data/AILevelCourtConfigDataRepository.h"
#include "game/application/data/AIShotConfigDataRepository.h"
#include "game/application/data/PlayFabAIConfigTitleData.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace Backend = Tessaly::Swishvale::Backend;
namespace Common = Tessaly::Swishvale::Common;
namespace Data = Tessaly::Swishvale::Data;
namespace Platform = Tessaly::Platform;
using Backend::PlayFabTitleDataStore;
using Platform::LogCapture;
using Platform::LogLevel;

namespace {

// The names serve both as title-data keys and as shipped file names, so a version suffix has to
// match in both places. The store's members leave the suffix out.
const std::vector<std::string> EIGHT_KEYS = {
    "CharacterConfig_v4", "CharacterCardPackConfig_v2", "BallConfig",     "AICharacterConfig", "AIConfig",
    "AICardConfig_v2",    "AILevelCourtConfig",         "AIShotConfig_v2"};

// A file that does not open gives an empty string without an error here; the tests notice it
// through the missing or unread record.
std::string ShippedTitleData(const std::string& key) {
    std::ifstream file(::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend/TitleData/" + key +
                       ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Gtest builds a new fixture object for each test, so the folders and the captured log are new
// each time. The store's records and the container are static and are not part of the fixture.
class PlayFabCharacterAndOpponentTitleDataTest : public ::testing::Test {
protected:
    void Save(std::map<std::string, std::string> table) { PlayFabTitleDataStore::Save(&table); }
    // Call it after Save, since the configs take over the store's records when the container
    // launches. A test may call it again after another Save to see the newer record. The check is
    // an EXPECT because the ASSERT macros return without a value and do not compile in a function
    // that returns one.
    Tessaly::Swishvale::App::ConfigRepositoryContainer& Launch() {
        auto& container = Tessaly::Swishvale::App::ConfigRepositoryContainer::Instance();
        container.Init();
        container.Launch();
        EXPECT_TRUE(container.Ready());
        return container;
    }

    Tessaly::Testing::ContainerTestFolders folders;
    LogCapture log;
};

TEST_F(PlayFabCharacterAndOpponentTitleDataTest,
       TheEightShippedEntriesReadIntoTheStoreAndTheConfigsTakeThem) {
    std::map<std::string, std::string> table;
    // All eight go into one table and one Save, so the single log check below covers them
    // together.
    for (const std::string& key : EIGHT_KEYS) table[key] = ShippedTitleData(key);
    Save(table);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "does not read"));

    // These are references to the store's static pointers, so a later Save or Reset would show
    // through them. This test saves just once.
    const auto& characters = PlayFabTitleDataStore::PlayFabCharacterConfigTitleData;
    const auto& packs = PlayFabTitleDataStore::PlayFabCharacterCardPackConfigTitleData;
    const auto& balls = PlayFabTitleDataStore::PlayFabBallConfigTitleData;
    const auto& premium = PlayFabTitleDataStore::PlayFabAICharacterConfigTitleData;
    const auto& ai = PlayFabTitleDataStore::PlayFabAIConfigTitleData;
    const auto& cards = PlayFabTitleDataStore::PlayFabAICardConfigTitleData;
    const auto& levels = PlayFabTitleDataStore::PlayFabAILevelCourtConfigTitleData;
    const auto& shots = PlayFabTitleDataStore::PlayFabAIShotConfigTitleData;
    // Checks all eight pointers in one go, before the lines below dereference them.
    ASSERT_TRUE(characters && packs && balls && premium && ai && cards && levels && shots);
    EXPECT_FALSE(characters->PremiumCharacterConfigDataList.empty());
    EXPECT_FALSE(packs->PackConfigList.empty());
    EXPECT_FALSE(balls->BallConfigDataList.empty());
    // The card-use times and the opponent levels each have an entry for seven courts.
    EXPECT_EQ(cards->AICardUseTimeCourtConfigDataList.size(), 7u);
    EXPECT_EQ(levels->AILevelCourtConfigDataList.size(), 7u);
    EXPECT_FALSE(shots->ShotLevelConfigDataList.empty());
    EXPECT_FALSE(ai->AIPlayFabIdList.empty());

    // The configs hold what the store read, member for member.
    auto& container = Launch();
    const auto& characterConfig =
        *container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::CharacterConfig>()->DataCollection();
    EXPECT_EQ(characterConfig.RequiredLevelToUnlock, characters->RequiredLevelToUnlock);
    // The sizes are asserted first, and the store's list is known from above not to be empty, so
    // index 0 exists on both sides.
    ASSERT_EQ(characterConfig.PremiumCharacterConfigDataList.size(),
              characters->PremiumCharacterConfigDataList.size());
    EXPECT_EQ(characterConfig.PremiumCharacterConfigDataList[0].Id,
              characters->PremiumCharacterConfigDataList[0].Id);
    const auto& packConfig =
        *container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::CharacterCardPackConfig>()
             ->DataCollection();
    // The names differ between the two sides: the store's PackConfigList becomes
    // CharacterCardPackConfigDataList in the config, and TutorialPackConfig becomes
    // TutorialCharacterCardPackConfigData. A rename on one side has to be followed in the step
    // that copies them.
    ASSERT_EQ(packConfig.CharacterCardPackConfigDataList.size(), packs->PackConfigList.size());
    EXPECT_EQ(packConfig.CharacterCardPackConfigDataList[0].Id, packs->PackConfigList[0].Id);
    EXPECT_EQ(packConfig.TutorialCharacterCardPackConfigData.CardId, packs->TutorialPackConfig.CardId);
    // For the balls, the shots and the level ranges just the number of elements is compared, so a
    // member lost in copying would not show here.
    EXPECT_EQ(container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::BallConfig>()
                  ->DataCollection()
                  ->BallConfigDataList.size(),
              balls->BallConfigDataList.size());
    // The id list is compared whole, with its order, as it is a plain list of strings.
    EXPECT_EQ(container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::AIConfig>()
                  ->DataCollection()
                  ->AIPlayFabIdList,
              ai->AIPlayFabIdList);
    EXPECT_EQ(container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::AICardConfig>()
                  ->DataCollection()
                  ->ManipulatedLevel,
              cards->ManipulatedLevel);
    EXPECT_EQ(container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::AIShotConfig>()
                  ->DataCollection()
                  ->ShotLevelConfigDataList.size(),
              shots->ShotLevelConfigDataList.size());
    EXPECT_EQ(container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::AILevelCourtConfig>()
                  ->DataCollection()
                  ->AILevelRangeCourtConfigDataList.size(),
              levels->AILevelRangeCourtConfigDataList.size());
    // PremiumCharacterSelectionConfig in the store is PremiumCharacterSelectionConfigData in the
    // config. Its ratios are compared in full, while its Period changes type on the way and has a
    // test of its own below.
    EXPECT_EQ(container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::AICharacterConfig>()
                  ->DataCollection()
                  ->PremiumCharacterSelectionConfigData.RatioList,
              premium->PremiumCharacterSelectionConfig.RatioList);
}

TEST_F(PlayFabCharacterAndOpponentTitleDataTest, RaritiesPeriodsAndCardsReadByNameOrNumber) {
    // Mixes both spellings of an enum on purpose: Type is 0 in one character and "Premium" in
    // another, and Rarity is "Epic" in one and 4 in the next. Members such as the second
    // character's Type are left out to show that a sparse element still reads.
    Save({{"CharacterConfig_v4", R"({"RequiredLevelToUnlock": 3,
            "DefaultCharacterConfigDataList": [{"Id": "d", "Type": 0, "UnlockLevel": 1,
                "CharacterPurchaseRequirementsConfigData": {"VCType": "GO", "Amount": 300}}],
            "PremiumCharacterConfigDataList": [
                {"Id": "p", "CardId": "card_p", "Type": "Premium", "Rarity": "Epic",
                 "CharacterPeriodConfigDataList": [{"Period": "AllStar", "TotalLevelAmount": 5,
                     "CharacterPowerUpCardBoostConfigDataList": [{"PowerUpCardId": "Magnet", "Type": "Effect",
                         "BoostValueList": [1.5, 2], "MaxValue": 2}],
                     "CharacterLevelUpRequirementsConfigDataList": [{"CardAmount": 2, "GoldAmount": 50}]}]},
                {"Id": "q", "Rarity": 4}]})"},
          {"CharacterCardPackConfig_v2",
           R"({"PackConfigList": [{"Id": "pack", "State": true, "Rarity": "Draft",
                "TotalCardCount": 8, "MaxUniqueCardCount": 2, "DropRatioList": [{"Rarity": "Rare", "Ratio": 60}],
                "UIDropRatioList": [{"Rarity": 3, "Ratio": 40}]}, {"Id": "bare", "Rarity": 1}],
                "TutorialPackConfig": {"CardId": "card_p", "TotalCardCount": 3}})"},
          {"BallConfig", R"({"BallConfigDataList": [{"Id": "0", "ProductId": "ball_0"},
                {"Id": "1", "ProductId": "ball_1", "BallPurchaseRequirementsConfigData": {"VCType": "GM", "Amount": 9}}]})"}});
    EXPECT_FALSE(log.Contains(LogLevel::Error, "does not read"));

    const auto& characters = *PlayFabTitleDataStore::PlayFabCharacterConfigTitleData;
    ASSERT_EQ(characters.PremiumCharacterConfigDataList.size(), 2u);
    const auto& epic = characters.PremiumCharacterConfigDataList[0];
    // Fixes the number behind the name, because entries may use either. With Epic at 3, the 3 in
    // UIDropRatioList below has to read as Epic too.
    EXPECT_EQ(static_cast<int>(epic.Rarity), 3);
    EXPECT_EQ(epic.Rarity, Common::CharacterRarity::Epic);
    EXPECT_EQ(epic.Type, Data::CharacterType::Premium);
    ASSERT_EQ(epic.CharacterPeriodConfigDataList.size(), 1u);
    EXPECT_EQ(epic.CharacterPeriodConfigDataList[0].Period, Common::CharacterPeriod::AllStar);
    const auto& boost = epic.CharacterPeriodConfigDataList[0].CharacterPowerUpCardBoostConfigDataList.at(0);
    EXPECT_EQ(boost.PowerUpCardId, Common::CardId::Magnet);
    EXPECT_EQ(boost.Type, Data::CharacterPowerUpCardBoostType::Effect);
    // The entry mixes 1.5 and the whole number 2, and both become floats.
    EXPECT_EQ(boost.BoostValueList, (std::vector<float>{1.5f, 2.0f}));
    // This one came in as the bare number 4.
    EXPECT_EQ(characters.PremiumCharacterConfigDataList[1].Rarity, Common::CharacterRarity::Legendary);
    // The purchase requirements are optional, so their presence is asserted before Amount is read
    // through the arrow.
    ASSERT_TRUE(characters.DefaultCharacterConfigDataList.at(0).CharacterPurchaseRequirementsConfigData);
    EXPECT_EQ(characters.DefaultCharacterConfigDataList[0].CharacterPurchaseRequirementsConfigData->Amount,
              300);

    const auto& packs = *PlayFabTitleDataStore::PlayFabCharacterCardPackConfigTitleData;
    ASSERT_EQ(packs.PackConfigList.size(), 2u);
    EXPECT_EQ(packs.PackConfigList[0].Rarity, Common::CharacterCardPackRarity::Draft);
    EXPECT_EQ(packs.PackConfigList[0].DropRatioList->at(0).Rarity, Common::CharacterRarity::Rare);
    // The same element type as in DropRatioList, but with its rarity given as the number 3.
    EXPECT_EQ(packs.PackConfigList[0].UIDropRatioList->at(0).Rarity, Common::CharacterRarity::Epic);
    // Packs have a rarity enum of their own, with members such as Draft, and the 1 in the entry is
    // Rare in that enum.
    EXPECT_EQ(packs.PackConfigList[1].Rarity, Common::CharacterCardPackRarity::Rare);
    // The lists are optional so that a pack without one can be told from a pack with an empty one.
    EXPECT_FALSE(packs.PackConfigList[1].DropRatioList.has_value()) << "an absent list stays absent";
    EXPECT_EQ(packs.TutorialPackConfig.TotalCardCount, 3);

    const auto& balls = *PlayFabTitleDataStore::PlayFabBallConfigTitleData;
    ASSERT_EQ(balls.BallConfigDataList.size(), 2u);
    // Ball 0 has no purchase block and ball 1 has one, so the optional is seen both empty and
    // filled.
    EXPECT_FALSE(balls.BallConfigDataList[0].BallPurchaseRequirementsConfigData.has_value());
    EXPECT_EQ(balls.BallConfigDataList[1].BallPurchaseRequirementsConfigData->VCType, "GM");

    // The pack config takes the differently named drop lists.
    auto& container = Launch();
    const auto& pack =
        container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::CharacterCardPackConfig>()
            ->DataCollection()
            ->CharacterCardPackConfigDataList.at(0);
    // UIDropRatioList in the store arrives as UIDropRatioConfigDataList here. The Ratio of 40
    // stands just in the UI list, as the other drop list has 60, so the check also catches the two
    // being swapped.
    ASSERT_TRUE(pack.UIDropRatioConfigDataList.has_value());
    EXPECT_EQ(pack.UIDropRatioConfigDataList->at(0).Ratio, 40);
    EXPECT_EQ(container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::CharacterConfig>()
                  ->DataCollection()
                  ->PremiumCharacterConfigDataList.at(0)
                  .Rarity,
              Common::CharacterRarity::Epic);
}

TEST_F(PlayFabCharacterAndOpponentTitleDataTest, APeriodThatIsNoMemberNameGivesTheOpponentConfigRookie) {
    // "Legend" is not a period name. The store's Period is plain text, so the entry reads without
    // complaint, and the name is first judged when the opponent config is built at launch.
    Save(
        {{"AICharacterConfig",
          R"({"PremiumCharacterSelectionConfig": {"MaxLevel": 8, "Period": "Legend", "RatioList": {"frost": 100}}})"}});
    ASSERT_NE(PlayFabTitleDataStore::PlayFabAICharacterConfigTitleData, nullptr);
    EXPECT_EQ(
        PlayFabTitleDataStore::PlayFabAICharacterConfigTitleData->PremiumCharacterSelectionConfig.Period,
        "Legend")
        << "the store keeps the text; the opponent config parses it";
    const auto& config = Launch()
                             .Get<Tessaly::Swishvale::App::ConfigRepositorySlot::AICharacterConfig>()
                             ->DataCollection()
                             ->PremiumCharacterSelectionConfigData;
    EXPECT_EQ(config.Period, Common::CharacterPeriod::Rookie);
    // The 8 comes from the same entry, so the unknown period falls back by itself and the rest of
    // the block is kept.
    EXPECT_EQ(config.MaxLevel, 8);
}

TEST_F(PlayFabCharacterAndOpponentTitleDataTest, AnEmptyIdListReadsAsEmptyAndReplacesTheShippedOne) {
    auto& shipped = Launch();
    // The list has to start out with ids in it, or the empty lists below would prove nothing about
    // replacing it.
    ASSERT_FALSE(shipped.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::AIConfig>()
                     ->DataCollection()
                     ->AIPlayFabIdList.empty());

    // Three ways to say that there are no ids: an empty array, a missing member and a null. Each
    // has to give an empty list in the store and also in the config, where an empty list must not
    // be taken as a reason to keep the old ids.
    for (const char* entry : {R"({"AIPlayFabIdList": []})", "{}", R"({"AIPlayFabIdList": null})"}) {
        SCOPED_TRACE(entry);
        Save({{"AIConfig", entry}});
        ASSERT_NE(PlayFabTitleDataStore::PlayFabAIConfigTitleData, nullptr);
        EXPECT_TRUE(PlayFabTitleDataStore::PlayFabAIConfigTitleData->AIPlayFabIdList.empty());
        // Launches again in each round, so that the config is checked against the record just
        // saved.
        EXPECT_TRUE(Launch()
                        .Get<Tessaly::Swishvale::App::ConfigRepositorySlot::AIConfig>()
                        ->DataCollection()
                        ->AIPlayFabIdList.empty());
    }
    // A list of the wrong shape is no list: the record read before stays.
    Save({{"AIConfig", R"({"AIPlayFabIdList": ["A1"]})"}});
    // A single string stands where the array belongs. The entry is refused as a whole, so the list
    // is neither {"A2"} nor empty but still {"A1"} from the Save before.
    Save({{"AIConfig", R"({"AIPlayFabIdList": "A2"})"}});
    ASSERT_NE(PlayFabTitleDataStore::PlayFabAIConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabAIConfigTitleData->AIPlayFabIdList,
              std::vector<std::string>{"A1"});
}

TEST_F(PlayFabCharacterAndOpponentTitleDataTest,
       AnEntryThatDoesNotReadKeepsTheLastRecordAndResetEmptiesAllEight) {
    std::map<std::string, std::string> table;
    for (const std::string& key : EIGHT_KEYS) table[key] = ShippedTitleData(key);
    Save(table);
    // Copies of the pointers, so that they still name the first records when they are compared
    // after the failed Save.
    const auto cards = PlayFabTitleDataStore::PlayFabAICardConfigTitleData;
    const auto balls = PlayFabTitleDataStore::PlayFabBallConfigTitleData;
    ASSERT_TRUE(cards && balls);

    // Two different failures: an unknown card name deep inside nested lists, and an object where a
    // list belongs. Here the unknown name costs the whole entry, unlike an unknown Id in
    // PowerUpCardConfig, which drops a single card.
    Save({{"AICardConfig_v2", R"({"AICardUseTimeCourtConfigDataList": [{"CourtId": "1",
            "AICardUseTimeDataList": [{"CardId": "NoSuchCard"}]}]})"},
          {"BallConfig", R"({"BallConfigDataList": {"Id": "0"}})"}});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AICardConfig_v2 does not read"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BallConfig does not read"));
    // Equal pointers mean that the earlier records were neither replaced nor partly overwritten.
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabAICardConfigTitleData, cards);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabBallConfigTitleData, balls);

    // The local copies cards and balls still hold the old pointer values after this, so the checks
    // go to the store's own members.
    PlayFabTitleDataStore::Reset();
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabCharacterConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabCharacterCardPackConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabBallConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabAICharacterConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabAIConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabAICardConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabAILevelCourtConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabAIShotConfigTitleData, nullptr);
}

}  // namespace
