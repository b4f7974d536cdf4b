/*
 * Feeds title-data JSON to PlayFabTitleDataStore and checks the typed records it builds for the
 * power-up cards, card burning, DezaZevor and the hoop block. Save hands the store a table of key
 * and text, and the results are read from the store's static pointers, which outlive a single
 * Save. Some tests use the shipped entries, and one of them also launches the config container to
 * see the same cards arrive there. The others use small hand-written entries to pin down defaults,
 * unknown names and what remains when an entry does not read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace Backend = Tessaly::Swishvale::Backend;
namespace Common = Tessaly::Swishvale::Common;
namespace Data = Tessaly::Swishvale::Data;
namespace Platform = Tessaly::Platform;
using Backend::PlayFabTitleDataStore;
using Common::CardId;
using Common::CardRarity;
using Platform::LogCapture;
using Platform::LogLevel;

namespace {

// Reads a shipped entry by its title-data key, which is also its file name. A file that does not
// open gives an empty string and no error here, so a wrong key shows up later, in the checks on
// the record.
std::string ShippedTitleData(const std::string& key) {
    std::ifstream file(::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend/TitleData/" + key +
                       ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A template rather than a lambda, so that one instance per class can be stored as a plain
// function pointer in the table below. The cast also accepts a class derived from T.
template <typename T>
bool IsA(const Data::CardConfigData& card) {
    return dynamic_cast<const T*>(&card) != nullptr;
}

// Each card, in the order the game lists them, and the class its config must be.
const std::vector<std::pair<CardId, bool (*)(const Data::CardConfigData&)>> CARD_CLASSES = {
    {CardId::CleanShot, &IsA<Data::CleanShotCardConfigData>},
    {CardId::SlowMo, &IsA<Data::SlowMoCardConfigData>},
    {CardId::Multiplier2x, &IsA<Data::Multiplier2xCardConfigData>},
    {CardId::Pistons, &IsA<Data::PistonsCardConfigData>},
    {CardId::Gravity, &IsA<Data::GravityCardConfigData>},
    {CardId::Locked3Pts, &IsA<Data::Locked3PtsCardConfigData>},
    {CardId::ClutchPlus10, &IsA<Data::ClutchPlus10CardConfigData>},
    {CardId::FreeZone, &IsA<Data::FreeZoneCardConfigData>},
    {CardId::DrDiet, &IsA<Data::DrDietCardConfigData>},
    {CardId::XLarge, &IsA<Data::XLargeCardConfigData>},
    {CardId::BlindTest, &IsA<Data::BlindTestCardConfigData>},
    {CardId::Magnet, &IsA<Data::MagnetCardConfigData>},
};

// Compares position by position, so both the order and the class of the cards count. The size is
// checked first, which keeps the index into CARD_CLASSES in range, and the null check comes before
// the card is dereferenced. An ASSERT that fails here leaves this helper but not the test that
// called it.
void ExpectTheTwelveClasses(const std::vector<std::unique_ptr<Data::CardConfigData>>& cards,
                            const std::string& where) {
    ASSERT_EQ(cards.size(), CARD_CLASSES.size()) << where;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ASSERT_NE(cards[i], nullptr) << where << " [" << i << "]";
        EXPECT_EQ(cards[i]->Id, CARD_CLASSES[i].first) << where << " [" << i << "]";
        EXPECT_TRUE(CARD_CLASSES[i].second(*cards[i]))
            << where << ": " << Platform::EnumName(CARD_CLASSES[i].first) << " is not of its class";
    }
}

class PlayFabCardAndHoopBlockTitleDataTest : public ::testing::Test {
protected:
    // The store is given the address of this by-value copy, which lives until Save returns.
    void Save(std::map<std::string, std::string> table) { PlayFabTitleDataStore::Save(&table); }

    // Dereferences the record without a check, so a readable PowerUpCardConfig must have been
    // saved first. The result refers into that record, so fetch it again after another Save or a
    // Reset.
    const std::vector<std::unique_ptr<Data::CardConfigData>>& StoredCards() const {
        return PlayFabTitleDataStore::PlayFabPowerUpCardConfigTitleData->CardConfigDataList;
    }

    LogCapture log;
};

TEST_F(PlayFabCardAndHoopBlockTitleDataTest, TheShippedCardsReadAsTheirClassesInTheStoreAndTheCardConfig) {
    Tessaly::Testing::ContainerTestFolders folders;
    // Saved before the container launches below, so that the launch finds the store's record in
    // place.
    Save({{"PowerUpCardConfig", ShippedTitleData("PowerUpCardConfig")}});
    ASSERT_NE(PlayFabTitleDataStore::PlayFabPowerUpCardConfigTitleData, nullptr);
    ExpectTheTwelveClasses(StoredCards(), "store");
    // Index 8 is DrDiet in CARD_CLASSES, counted from 0. A cast to a reference throws
    // std::bad_cast when the class is another one, so there is no null to check.
    EXPECT_FLOAT_EQ(dynamic_cast<const Data::DrDietCardConfigData&>(*StoredCards()[8]).RimScale, 0.75f);

    auto& container = Tessaly::Swishvale::App::ConfigRepositoryContainer::Instance();
    container.Init();
    container.Launch();
    ASSERT_TRUE(container.Ready());
    const Data::CardConfigDataCollection& config =
        *container.Get<Tessaly::Swishvale::App::ConfigRepositorySlot::CardConfig>()->DataCollection();
    ExpectTheTwelveClasses(config.CardConfigDataList, "ConfigCard");
    EXPECT_EQ(config.OriginalCardConfigDataList.size(), 12u);
    // A card with an unknown Id is dropped with this warning, so its absence shows that the
    // shipped entry has no such card.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "names no power-up card"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "PowerUpCardConfig"));
    // Instance() hands out one shared container, so what this test launched is taken down again.
    container.DeInit();
}

TEST_F(PlayFabCardAndHoopBlockTitleDataTest, TheShippedCardGameAndHoopBlockValuesRead) {
    // The keys carry their version suffix, while the store's members, such as
    // PlayFabCardBurnConfigTitleData, do not.
    Save({{"CardBurnConfig_v2", ShippedTitleData("CardBurnConfig_v2")},
          {"DezaZevorConfig_v4", ShippedTitleData("DezaZevorConfig_v4")},
          {"HoopBlockConfig", ShippedTitleData("HoopBlockConfig")}});
    EXPECT_FALSE(log.Contains(LogLevel::Error, "does not read"));

    const auto& burn = PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData;
    ASSERT_NE(burn, nullptr);
    // Both blocks are optional in the record, so their presence is asserted before they are
    // dereferenced.
    ASSERT_TRUE(burn->PriceConfig.has_value());
    ASSERT_TRUE(burn->RewardConfig.has_value());
    EXPECT_EQ(burn->PriceConfig->VCType, "GO");
    EXPECT_EQ(burn->RewardConfig->Epic, 10);

    const auto& deza = PlayFabTitleDataStore::PlayFabDezaZevorConfigTitleData;
    ASSERT_NE(deza, nullptr);
    ASSERT_EQ(deza->SeriesCardPoolConfigDataList.size(), 3u);
    // The list keeps the order and the duplicates of the entry: Common stands in it twice.
    EXPECT_EQ(deza->SeriesCardPoolConfigDataList[0].FillerCardRarityList,
              (std::vector<CardRarity>{CardRarity::Common, CardRarity::Common, CardRarity::Rare}));
    EXPECT_EQ(deza->SeriesCardPoolConfigDataList[2].GuaranteedCardPoolConfigDataList.at(0).CardRarity,
              CardRarity::Epic);
    // The last series has to end exactly at the total round count, so changing one of the two
    // numbers in the shipped entry means changing the other.
    EXPECT_EQ(deza->SeriesCardPoolConfigDataList.back().Max, deza->TotalRoundCount);
    EXPECT_GE(deza->EveryGuaranteeRoundCount, 1);

    const auto& hoop = PlayFabTitleDataStore::PlayFabHoopBlockConfigTitleData;
    ASSERT_NE(hoop, nullptr);
    EXPECT_EQ(hoop->CourtHoopBlockConfigDataList.size(), 7u);
    EXPECT_EQ(hoop->CourtHoopBlockConfigDataList[0].CourtId, "1");
    // The tutorial match's meter fills soonest.
    const int tutorialThreshold = hoop->TutorialMatchHoopBlockConfigData.ScoreThresholdForActivation;
    // A threshold of 0 would pass each comparison below without proving anything, so it is ruled
    // out first.
    EXPECT_GT(tutorialThreshold, 0);
    for (const auto& court : hoop->CourtHoopBlockConfigDataList)
        EXPECT_LE(tutorialThreshold, court.HoopBlockConfigData.ScoreThresholdForActivation) << court.CourtId;
}

TEST_F(PlayFabCardAndHoopBlockTitleDataTest, ACardReadsAsTheClassItsIdNamesWithItsOwnValue) {
    // RimScale appears under two different Ids, so the Id and not the set of members decides the
    // class. No check reads "Surprise"; it is there to show that the card loads with such a member
    // present.
    Save({{"PowerUpCardConfig", R"({"CardConfigDataList": [
        {"Id": "DrDiet", "RimScale": 0.8, "Rarity": "Epic", "Surprise": true},
        {"Id": "Locked3Pts", "BallScoreValue": "TwoPts"},
        {"Id": 9, "RimScale": 1.25},
        {"Id": "BlindTest", "ShotEffectToAI": -10}]})"}});
    const auto& cards = StoredCards();
    ASSERT_EQ(cards.size(), 4u);
    auto* drDiet = dynamic_cast<Data::DrDietCardConfigData*>(cards[0].get());
    ASSERT_NE(drDiet, nullptr);
    EXPECT_FLOAT_EQ(drDiet->RimScale, 0.8f);
    EXPECT_EQ(drDiet->Rarity, CardRarity::Epic);
    auto* locked = dynamic_cast<Data::Locked3PtsCardConfigData*>(cards[1].get());
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->BallScoreValue, Common::BallPoint::TwoPts);
    // An enum member also takes its number, the discriminator among them.
    auto* xLarge = dynamic_cast<Data::XLargeCardConfigData*>(cards[2].get());
    // The Id 9 gives XLarge, which is also its index in CARD_CLASSES counted from 0.
    ASSERT_NE(xLarge, nullptr);
    EXPECT_FLOAT_EQ(xLarge->RimScale, 1.25f);
    EXPECT_NE(dynamic_cast<Data::BlindTestCardConfigData*>(cards[3].get()), nullptr);
}

TEST_F(PlayFabCardAndHoopBlockTitleDataTest, AnIdThatNamesNoCardIsLeftOutWithAWarningAndTheRestLoad) {
    // Two usable cards stand around four unusable elements: an unknown name, the number 12, which
    // is one past the last index in CARD_CLASSES, an object without an Id, and null.
    Save({{"PowerUpCardConfig", R"({"CardConfigDataList": [
        {"Id": "CleanShot", "IncreaseValue": 2},
        {"Id": "Banana", "Duration": 3},
        {"Id": 12},
        {"Duration": 5},
        null,
        {"Id": "Magnet", "UnlockLevel": 10}]})"}});
    ASSERT_NE(PlayFabTitleDataStore::PlayFabPowerUpCardConfigTitleData, nullptr);
    const auto& cards = StoredCards();
    // The dropped elements leave no gaps: CleanShot stays at 0 and Magnet moves from position 5 to
    // 1.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(dynamic_cast<Data::CleanShotCardConfigData&>(*cards[0]).IncreaseValue, 2);
    EXPECT_EQ(dynamic_cast<Data::MagnetCardConfigData&>(*cards[1]).UnlockLevel, 10);
    for (const char* named : {"Id \"Banana\" names no power-up card", "Id 12 names no power-up card",
                              "Id (missing) names no power-up card"})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, named)) << named;
    // A bad element costs itself and not the whole entry, so there is a warning for it but no read
    // error.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "does not read"));
    ASSERT_NE(PlayFabTitleDataStore::Instance().Find("PowerUpCardConfig"), nullptr);
}

TEST_F(PlayFabCardAndHoopBlockTitleDataTest, AnAbsentCardBurnBlockStaysAbsentAndAnEmptyOneReadsAsZeros) {
    Save({{"CardBurnConfig_v2",
           R"({"UnlockLevel": 6, "PriceConfig": {"VCType": "GO", "Common": 20, "Rare": 60}})"}});
    // A reference to the store's static pointer and not a copy of it, so after the second Save
    // below the same name shows the new record.
    const auto& burn = PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData;
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(burn->UnlockLevel, 6);
    EXPECT_FALSE(burn->RewardConfig.has_value());
    ASSERT_TRUE(burn->PriceConfig.has_value());
    EXPECT_EQ(burn->PriceConfig->Rare, 60);
    // Epic is missing from a block that is present, so it reads as 0; a missing block, by
    // contrast, leaves the optional empty.
    EXPECT_EQ(burn->PriceConfig->Epic, 0);

    // An explicit null counts as absent, and an empty object counts as present with its members at
    // 0. PriceConfig was set by the first Save, so this also shows that nothing carries over from
    // the old record.
    Save({{"CardBurnConfig_v2", R"({"PriceConfig": null, "RewardConfig": {}})"}});
    EXPECT_FALSE(burn->PriceConfig.has_value());
    ASSERT_TRUE(burn->RewardConfig.has_value());
    EXPECT_EQ(burn->RewardConfig->Common, 0);
}

TEST_F(PlayFabCardAndHoopBlockTitleDataTest, DezaZevorRaritiesReadByNameInTheirOrder) {
    Save({{"DezaZevorConfig_v4", R"({"EveryGuaranteeRoundCount": 3, "SeriesCardPoolConfigDataList": [
        {"Min": 1, "Max": 3, "GuaranteedCardPoolConfigDataList": [{"CardRarity": "Epic", "CardCount": 1}],
         "FillerCardRarityList": ["Rare", "Common"]}],
        "CardRarityPriceConfigData": {"VCType": "GM", "Rare": 6.5}})"}});
    // A copy of the pointer this time, because it has to go on naming the first record when it is
    // compared after the failed Save.
    const auto first = PlayFabTitleDataStore::PlayFabDezaZevorConfigTitleData;
    ASSERT_NE(first, nullptr);
    const auto& pool = first->SeriesCardPoolConfigDataList.at(0);
    // Rare before Common, as written in the entry: the list is not sorted by rarity.
    EXPECT_EQ(pool.FillerCardRarityList, (std::vector<CardRarity>{CardRarity::Rare, CardRarity::Common}));
    EXPECT_EQ(pool.GuaranteedCardPoolConfigDataList.at(0).CardRarity, CardRarity::Epic);
    EXPECT_FLOAT_EQ(first->CardRarityPriceConfigData.Rare, 6.5f);
    EXPECT_TRUE(first->SeriesFailPercentageConfigDataList.empty());

    // A rarity that names none does not read: the record before it stays.
    Save({{"DezaZevorConfig_v4",
           R"({"SeriesCardPoolConfigDataList": [{"FillerCardRarityList": ["Legendary"]}]})"}});
    // Comparing the pointers shows that it is the very same record and not an equal one read
    // again.
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabDezaZevorConfigTitleData, first);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Key: DezaZevorConfig_v4 does not read"));
}

TEST_F(PlayFabCardAndHoopBlockTitleDataTest, TheHoopBlockReadsAndResetEmptiesTheFourRecords) {
    // An empty object, or an empty card list, is enough to create a record, so all four pointers
    // are set before Reset and the null checks after it mean something.
    Save({{"HoopBlockConfig", R"({"TutorialMatchHoopBlockConfigData": {"BlockMaxY": 0.5},
            "CourtHoopBlockConfigDataList": [{"CourtId": "4", "HoopBlockConfigData": {"ScoreThresholdForActivation": 11}}]})"},
          {"CardBurnConfig_v2", "{}"},
          {"DezaZevorConfig_v4", "{}"},
          {"PowerUpCardConfig", R"({"CardConfigDataList": []})"}});
    const auto& hoop = PlayFabTitleDataStore::PlayFabHoopBlockConfigTitleData;
    ASSERT_NE(hoop, nullptr);
    EXPECT_FLOAT_EQ(hoop->TutorialMatchHoopBlockConfigData.BlockMaxY, 0.5f);
    ASSERT_EQ(hoop->CourtHoopBlockConfigDataList.size(), 1u);
    EXPECT_EQ(hoop->CourtHoopBlockConfigDataList[0].CourtId, "4");
    EXPECT_EQ(hoop->CourtHoopBlockConfigDataList[0].HoopBlockConfigData.ScoreThresholdForActivation, 11);
    ASSERT_NE(PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData, nullptr);
    ASSERT_NE(PlayFabTitleDataStore::PlayFabDezaZevorConfigTitleData, nullptr);
    ASSERT_NE(PlayFabTitleDataStore::PlayFabPowerUpCardConfigTitleData, nullptr);

    // The reference hoop follows the store's pointer, so it is null from here on and must not be
    // dereferenced.
    PlayFabTitleDataStore::Reset();
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabHoopBlockConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabDezaZevorConfigTitleData, nullptr);
    EXPECT_EQ(PlayFabTitleDataStore::PlayFabPowerUpCardConfigTitleData, nullptr);
}

}  // namespace
