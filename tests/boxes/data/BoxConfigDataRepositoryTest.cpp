/*
 * Feeds edited copies of a small JSON record through the title data into the box configuration
 * repository and compares the typed collection that comes out. Most tests go through one helper
 * that edits a fresh record, publishes it, clears the log and loads, after which the lookups and
 * the raw collection are read side by side. Two kinds of bad input are told apart: an entry with
 * an unknown name is left out, while an absent member falls back to the shipped configuration.
 * Pointers and references from a lookup are taken again after a load, since a load may replace
 * what they point to.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BoxDataTestSupport.h"

// The box configuration taken from title data "BoxConfig_v4": names matched with their case,
// what is dropped and logged, the lookups, and what a record without a member keeps.
namespace Tessaly::Swishvale::Data::Testing {
namespace {

using Platform::Json;

// The base fixture has already loaded a configuration when a test body starts, so a test may read
// Config() at once or call LoadWith to replace what was loaded.
class BoxConfigDataRepositoryTest : public BoxDataTest {
protected:
    // Loads the configuration from the small record changed by `edit`.
    template <typename F>
    void LoadWith(F&& edit) {
        // Each call starts from a new small record, so edits from an earlier call in the same test
        // do not add up. The edit must come before title.Set, and the log is cleared just before
        // loading so that later counts cover this load alone.
        Json record = SmallBoxConfig();
        edit(record);
        title.Set("BoxConfig_v4", record);
        log.Clear();
        LoadConfig();
    }
};

// Builds a complete entry whose type and rarity are the only doubtful parts, so a dropped entry
// can be blamed on them. The prize list is present but empty, which does not stop the entry from
// being kept.
Json TimedBox(const std::string& id, const std::string& type, const std::string& rarity) {
    return {{"Id", id},
            {"Name", id},
            {"BoxType", type},
            {"Rarity", rarity},
            {"UnlockDuration", 5},
            {"VCType", "GM"},
            {"InstantUnlockBasePrice", 1},
            {"PrizeDropRateConfigList", Json::array()}};
}

TEST_F(BoxConfigDataRepositoryTest, BoxesWhoseTypeOrRarityDoesNotParseAreDroppedWithTheirLine) {
    struct Case {
        const char* name;
        const char* type;
        const char* rarity;
        const char* line;  // nullptr: kept
    };
    // Type is parsed before rarity and the first failure ends the check: with "Sideways" and
    // "Mythic" both are unknown, yet only the type line is logged. Names have to match in case
    // too, so "timed" and "epic" fail like unknown words.
    const Case cases[] = {
        {"both parse", "Timed", "Epic", nullptr},
        {"type in another case", "timed", "Epic", "BoxId: X - BoxType can't be parsed"},
        {"type tested first", "Sideways", "Mythic", "BoxId: X - BoxType can't be parsed"},
        {"rarity of no box", "Timed", "Mythic", "BoxId: X - BoxRarity can't be parsed"},
        {"rarity in another case", "Timed", "epic", "BoxId: X - BoxRarity can't be parsed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The timed and the default list follow the same rules and log the same lines, so each
        // case is run against both.
        for (const char* list : {"TimedBoxConfigList", "DefaultBoxConfigList"}) {
            SCOPED_TRACE(list);
            LoadWith([&](Json& record) {
                // "Y" parses in each case and shows that a bad entry costs only itself: of two
                // entries one remains, not none.
                record[list] = Json::array({TimedBox("X", c.type, c.rarity), TimedBox("Y", "Timed", "Rare")});
            });
            const bool timed = std::string(list) == "TimedBoxConfigList";
            const std::size_t kept = timed ? ConfigCollection().TimedBoxConfigDataList.size()
                                           : ConfigCollection().DefaultBoxConfigDataList.size();
            EXPECT_EQ(kept, c.line == nullptr ? 2u : 1u);
            EXPECT_EQ((timed ? Config().GetTimedBoxConfigData("X") != nullptr
                             : Config().GetDefaultBoxConfigData("X") != nullptr),
                      c.line == nullptr);
            if (c.line != nullptr) {
                EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, c.line));
                // Exactly one line per dropped entry. An entry that failed on its type and was
                // then tested for rarity as well would make this 2.
                EXPECT_EQ(log.Count("can't be parsed"), 1);
            } else {
                EXPECT_EQ(log.Count("can't be parsed"), 0);
            }
        }
    }
}

TEST_F(BoxConfigDataRepositoryTest, ATimedBoxKeepsItsFieldsAndItsCardRatesOfCardRaritiesInOrder) {
    LoadWith([](Json& record) {
        // Four rates go in and two come out. "Legendary" is a box rarity but does not parse as a
        // card rarity, and "common" fails on its case; the remaining "Rare" and "Common" keep
        // their relative order. Unlike a dropped box, a dropped rate logs nothing, and the
        // percentages left are not rescaled: "Common" stays at 100.
        record["TimedBoxConfigList"][0]["PrizeDropRateConfigList"][0]["CardRewards"]["DropRates"] =
            Json::parse(R"([{"Rarity": "Rare", "Percentage": 60}, {"Rarity": "Legendary", "Percentage": 9},
                            {"Rarity": "common", "Percentage": 8}, {"Rarity": "Common", "Percentage": 100}])");
        // Two entries with one id: lookups answer the first.
        record["TimedBoxConfigList"].push_back(TimedBox("CommonBox", "Timed", "Epic"));
    });
    const TimedBoxConfigData* box = Config().GetTimedBoxConfigData("CommonBox");
    ASSERT_NE(box, nullptr);
    // Comparing addresses shows two things: the lookup hands out the entry inside the collection
    // instead of a copy, and with a repeated id the earlier entry wins. The appended duplicate is
    // "Epic", so the "Common" rarity below confirms it.
    EXPECT_EQ(box, &ConfigCollection().TimedBoxConfigDataList[0]);
    EXPECT_EQ(box->Name, "Common Box");
    EXPECT_EQ(box->BoxType, BoxType::Timed);
    EXPECT_EQ(box->Rarity, Common::BoxRarity::Common);
    EXPECT_EQ(box->UnlockDuration, 900);
    EXPECT_EQ(box->VCType, "GM");
    EXPECT_EQ(box->InstantUnlockBasePrice, 6);
    ASSERT_EQ(box->PrizeDropRateConfigList.size(), 1u);
    const BoxPrizeDropRateConfigData& table = box->PrizeDropRateConfigList[0];
    ASSERT_EQ(table.CurrencyRewards.size(), 1u);
    EXPECT_EQ(table.CurrencyRewards[0].VCType, "GO");
    EXPECT_EQ(table.CurrencyRewards[0].MinAmount, 40);
    EXPECT_EQ(table.CurrencyRewards[0].MaxAmount, 80);
    EXPECT_EQ(table.CardRewards.TotalCardsCount, 3);
    EXPECT_EQ(table.CardRewards.UniqueCardCount, 2);
    ASSERT_EQ(table.CardRewards.DropRates.size(), 2u);
    EXPECT_EQ(table.CardRewards.DropRates[0].Rarity, Common::CardRarity::Rare);
    EXPECT_EQ(table.CardRewards.DropRates[1].Rarity, Common::CardRarity::Common);
    EXPECT_EQ(table.CardRewards.DropRates[1].Percentage, 100);
    EXPECT_EQ(log.Count("can't be parsed"), 0);
    // Ids are matched with their case, and the timed and default lookups do not search each
    // other's list.
    EXPECT_EQ(Config().GetTimedBoxConfigData("commonbox"), nullptr);
    EXPECT_EQ(Config().GetDefaultBoxConfigData("CommonBox"), nullptr);
}

TEST_F(BoxConfigDataRepositoryTest, PricesAdvertsAndSlotsComeFromTheRecord) {
    LoadWith([](Json& record) {
        // "rare" fails on its case and "Mythic" names no rarity, so of four entries the map keeps
        // "Common" and "Legendary". A rarity without a valid entry is absent from the map, not
        // stored as 0.
        record["RequiredAdByRarityConfig"] =
            Json::parse(R"({"Common": 1, "rare": 2, "Mythic": 3, "Legendary": 4})");
    });
    const BoxConfigDataCollection& config = ConfigCollection();
    EXPECT_EQ(config.RequiredLevelForLastBoxSlot, 7);
    EXPECT_EQ(config.MaxInventoryBoxCount, 3);
    EXPECT_EQ(config.RequiredAdByRarityConfig,
              (std::map<Common::BoxRarity, int>{{Common::BoxRarity::Common, 1},
                                                {Common::BoxRarity::Legendary, 4}}));
    const BoxPriceConfigData* price = Config().GetBoxPriceConfigData();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->PriceUpdateInterval, 30);
    EXPECT_EQ(price->InstantUnlockSlotFullPricePercentage, 90);
    EXPECT_EQ(price->InstantUnlockActiveProcessPricePercentage, 70);
    ASSERT_EQ(price->BoxPriceDurationValueConfigList.size(), 2u);
    EXPECT_EQ(price->BoxPriceDurationValueConfigList[1].Duration, 3600);
    EXPECT_EQ(price->BoxPriceDurationValueConfigList[1].Value, 18);
}

TEST_F(BoxConfigDataRepositoryTest, TheTutorialBoxHasNoGemPriceAndAnUnparsableOneLeavesTheShippedBox) {
    const TimedBoxConfigData* tutorial = Config().GetTutorialBoxConfigData();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->Id, "tutorial_box");
    EXPECT_EQ(tutorial->BoxType, BoxType::Tutorial);
    EXPECT_EQ(tutorial->UnlockDuration, 10);
    EXPECT_EQ(tutorial->VCType, "");
    EXPECT_EQ(tutorial->InstantUnlockBasePrice, 0);

    // An empty record makes the load fall back to the shipped tutorial box. It is copied by value
    // because the next load may change or replace the object the lookup points to.
    title.Set("BoxConfig_v4", Json::object());
    LoadConfig();
    const TimedBoxConfigData shipped = *Config().GetTutorialBoxConfigData();
    LoadWith([](Json& record) {
        // The lower-case type rejects the whole box: its UnlockDuration of 99 must not be merged
        // into the shipped one.
        record["TutorialBoxConfig"]["BoxType"] = "tutorial";
        record["TutorialBoxConfig"]["UnlockDuration"] = 99;
    });
    EXPECT_TRUE(log.Contains("BoxId: tutorial_box - BoxType can't be parsed"));
    EXPECT_EQ(Config().GetTutorialBoxConfigData()->UnlockDuration, shipped.UnlockDuration);
    EXPECT_EQ(Config().GetTutorialBoxConfigData()->Id, shipped.Id);
}

TEST_F(BoxConfigDataRepositoryTest, AFreeBoxOfNoBoxTypeIsSkippedAndTheCourtRatesKeepTheirOrder) {
    LoadWith([](Json& record) {
        // Only "Gold" survives: "Sideways" is no box type and "free" is in the wrong case. Free
        // boxes are left out silently, without the line a timed box would get.
        record["FreeBoxConfigData"]["FreeBoxConfigList"] = Json::parse(R"([
            {"Id": "Bad", "BoxType": "Sideways", "PrizeDropRateConfig": {"CurrencyRewards": [], "CardRewards": {}}},
            {"Id": "Lower", "BoxType": "free", "PrizeDropRateConfig": {"CurrencyRewards": [], "CardRewards": {}}},
            {"Id": "Gold", "BoxType": "Free", "PrizeDropRateConfig": {"CurrencyRewards": [{"VCType": "GO", "MinAmount": 5, "MaxAmount": 9}],
                                                                   "CardRewards": {"TotalCardCount": 2}}}])");
        // The rates are not checked against the box list: "Card" has no entry there, yet its 30
        // percent is kept, second after "Gold" as written.
        record["FreeBoxConfigData"]["DropRates"] = Json::parse(
            R"([{"CourtId": "2", "DropRate": [{"Id": "Gold", "Percentage": 70}, {"Id": "Card", "Percentage": 30}]}])");
    });
    const FreeBoxConfigData* freeBox = Config().GetFreeBoxConfigData();
    ASSERT_NE(freeBox, nullptr);
    EXPECT_EQ(freeBox->Duration, 14400);
    ASSERT_EQ(freeBox->FreeBoxConfigList.size(), 1u);
    EXPECT_EQ(freeBox->FreeBoxConfigList[0].Id, "Gold");
    EXPECT_EQ(freeBox->FreeBoxConfigList[0].BoxType, BoxType::Free);
    EXPECT_EQ(freeBox->FreeBoxConfigList[0].PrizeDropRateConfig.CurrencyRewards[0].MaxAmount, 9);
    EXPECT_EQ(freeBox->FreeBoxConfigList[0].PrizeDropRateConfig.CardRewards.TotalCardsCount, 2);
    ASSERT_EQ(freeBox->DropRates.size(), 1u);
    EXPECT_EQ(freeBox->DropRates[0].CourtId, "2");
    ASSERT_EQ(freeBox->DropRates[0].DropRate.size(), 2u);
    EXPECT_EQ(freeBox->DropRates[0].DropRate[0].Id, "Gold");
    EXPECT_EQ(freeBox->DropRates[0].DropRate[1].Percentage, 30);
    EXPECT_EQ(log.Count("can't be parsed"), 0);
}

// A record without a member would otherwise read as empty lists: no boxes at all, a price table
// of nothing. Each absent member keeps the shipped value; a present empty list empties.
TEST_F(BoxConfigDataRepositoryTest, AMemberTheRecordLacksKeepsItsShippedValue) {
    title.Set("BoxConfig_v4", Json::object());
    LoadConfig();
    // A full copy, since the collection itself is about to be overwritten by the next load. The
    // two assertions after it make sure that the shipped lists have content; otherwise an emptied
    // price table would compare equal.
    const BoxConfigDataCollection shipped = ConfigCollection();
    ASSERT_FALSE(shipped.TimedBoxConfigDataList.empty());
    ASSERT_FALSE(shipped.PriceConfigData.BoxPriceDurationValueConfigList.empty());

    // Three members are removed and one is set to an empty list, so both outcomes are seen in a
    // single load: the removed ones must equal the shipped copy, the empty one must clear the
    // timed boxes.
    LoadWith([](Json& record) {
        record.erase("PriceConfig");
        record.erase("DefaultBoxConfigList");
        record.erase("RequiredAdByRarityConfig");
        record["TimedBoxConfigList"] = Json::array();
    });
    const BoxConfigDataCollection& config = ConfigCollection();
    // 7 is the small record's own value, which shows that the record was read and the shipped
    // values were used only for what it lacks.
    EXPECT_EQ(config.RequiredLevelForLastBoxSlot, 7);
    EXPECT_TRUE(config.TimedBoxConfigDataList.empty());
    EXPECT_EQ(Config().GetTimedBoxConfigData("CommonBox"), nullptr);
    EXPECT_EQ(config.DefaultBoxConfigDataList.size(), shipped.DefaultBoxConfigDataList.size());
    EXPECT_EQ(config.PriceConfigData.BoxPriceDurationValueConfigList.size(),
              shipped.PriceConfigData.BoxPriceDurationValueConfigList.size());
    EXPECT_EQ(config.RequiredAdByRarityConfig, shipped.RequiredAdByRarityConfig);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
