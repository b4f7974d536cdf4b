// The character records' file form and the two read-only configurations filled from title
// data: the period, boost and level-cost look-ups, duplicates, and the card packs.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CharacterDataTestSupport.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Data::Testing {
namespace {

using Common::CardId;
using Common::CharacterPeriod;
using Platform::Json;
using Platform::JsonCodec;
using Platform::JsonResult;

// The record is written while linked and read back as a new one. Everything stored must survive
// that trip, while Type and the configuration link belong to a running program and have to be set
// again after each load.
TEST(CharacterRecordTest, TheFileFormKeepsTheStoredFieldsAndReadsThePeriodByNameOrNumber) {
    PremiumCharacterData premium;
    premium.Id = "star";
    premium.CardId = "card_star";
    // Linked on purpose: on an unlinked record the checks below, that neither Type nor ConfigData
    // is written, would prove little.
    premium.Link(CharacterType::Premium);
    premium.ActivePeriod = CharacterPeriod::Prime;
    premium.PeriodLevel = 4;
    premium.TotalLevel = 14;
    premium.IsCharacterMaxed = true;
    premium.CardCount = 9;
    const Json written = JsonCodec::Write(premium);
    EXPECT_EQ(written.at("ActivePeriod"), "Prime");
    EXPECT_FALSE(written.contains("Type"));
    EXPECT_FALSE(written.contains("ConfigData"));

    const JsonResult<PremiumCharacterData> read = JsonCodec::FromJson<PremiumCharacterData>(written);
    // ASSERT, not EXPECT, because the lines after it dereference read.value.
    ASSERT_TRUE(read.Ok()) << read.error->Text();
    EXPECT_EQ(read.value->Id, "star");
    EXPECT_EQ(read.value->CardId, "card_star");
    EXPECT_EQ(read.value->ActivePeriod, CharacterPeriod::Prime);
    EXPECT_EQ(read.value->PeriodLevel, 4);
    EXPECT_EQ(read.value->TotalLevel, 14);
    EXPECT_TRUE(read.value->IsCharacterMaxed);
    EXPECT_EQ(read.value->CardCount, 9);
    EXPECT_EQ(read.value->Type, CharacterType::Default) << "the repository sets it when it links";
    EXPECT_FALSE(read.value->IsLinked());
    EXPECT_EQ(read.value->ConfigData(), nullptr);

    // The default kind has IsPurchased where the premium kind has CardCount, so it gets a round
    // trip of its own.
    DefaultCharacterData owned;
    owned.Id = "free";
    owned.IsPurchased = true;
    const JsonResult<DefaultCharacterData> back =
        JsonCodec::FromJson<DefaultCharacterData>(JsonCodec::Write(owned));
    ASSERT_TRUE(back.Ok());
    EXPECT_TRUE(back.value->IsPurchased);

    // The raw string keeps its quotes, so the first pass reads a JSON string and the second a bare
    // number. Changing the numbers of CharacterPeriod would break files that hold 3 for AllStar.
    for (const char* period : {R"("AllStar")", "3"}) {
        SCOPED_TRACE(period);
        const JsonResult<DefaultCharacterData> record = JsonCodec::FromText<DefaultCharacterData>(
            std::string(R"({"Id":"free","ActivePeriod":)") + period + "}");
        ASSERT_TRUE(record.Ok());
        EXPECT_EQ(record.value->ActivePeriod, CharacterPeriod::AllStar);
    }
    // A record created empty is a character not owned.
    const PremiumCharacterData empty;
    EXPECT_EQ(empty.ActivePeriod, CharacterPeriod::None);
    // The counters must start at zero without a constructor call that names them.
    EXPECT_EQ(empty.PeriodLevel + empty.TotalLevel + empty.CardCount, 0);
}

using CharacterConfigDataTest = CharacterDataTest;

TEST_F(CharacterConfigDataTest, LookUpsGiveTheFirstMatchAndNoneOutsideTheLists) {
    LoadConfig();
    // This value stands at the top of the configuration, apart from the UnlockLevel of each
    // character.
    EXPECT_EQ(Config().RequiredLevelToUnlock(), 3);
    const PremiumCharacterConfigData* star = Config().GetPremiumCharacterConfigData("star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Rarity, Common::CharacterRarity::Rare);
    // "star" gives its rarity as the name "Rare" and "comet" as the number 3, so these two checks
    // cover both spellings.
    EXPECT_EQ(Config().GetPremiumCharacterConfigData("comet")->Rarity, Common::CharacterRarity::Epic);
    EXPECT_EQ(Config().GetDefaultCharacterConfigData("star"), nullptr) << "each kind its own list";
    EXPECT_EQ(Config().GetPremiumCharacterConfigData("nobody"), nullptr);

    // Prices: none for a free character, the currency and amount as configured otherwise.
    EXPECT_FALSE(Config().GetDefaultCharacterConfigData("free")->CharacterPurchaseRequirementsConfigData);
    // Held by reference as an optional: a character without a price has no value here, which
    // differs from a price of 0.
    const auto& price =
        Config().GetDefaultCharacterConfigData("pricey")->CharacterPurchaseRequirementsConfigData;
    ASSERT_TRUE(price);
    EXPECT_EQ(price->VCType, "GM");
    EXPECT_EQ(price->Amount, 40);

    // "star" lists Rookie and AllStar alone. None and Default are enum values too, and asking for
    // them must give null like any other period not in the list.
    for (CharacterPeriod missing : {CharacterPeriod::Prime, CharacterPeriod::None, CharacterPeriod::Default})
        EXPECT_EQ(star->GetCharacterPeriodConfigData(missing), nullptr) << static_cast<int>(missing);
    const CharacterPeriodConfigData* allStar = star->GetCharacterPeriodConfigData(CharacterPeriod::AllStar);
    ASSERT_NE(allStar, nullptr);
    EXPECT_EQ(allStar->TotalLevelAmount, 3);
    // Gravity is the second boost of the AllStar period, after Magnet, so the look-up has to go
    // past the first entry.
    ASSERT_NE(allStar->GetCharacterPowerUpCardBoostConfigData(CardId::Gravity), nullptr);
    EXPECT_EQ(allStar->GetCharacterPowerUpCardBoostConfigData(CardId::Gravity)->Type,
              CharacterPowerUpCardBoostType::Effect);
    // CleanShot is boosted by "free", not by "star": the search stays within this one period.
    EXPECT_EQ(allStar->GetCharacterPowerUpCardBoostConfigData(CardId::CleanShot), nullptr);

    struct Case {
        int level;
        std::optional<int> cards;  // none: no requirement
    };
    // Levels count from 1 while the list counts from 0, so level 1 reads the first entry (6 cards)
    // and level 3 the last (10). Levels 0 and -1 below the list and 4 above it must give null and
    // not read outside it.
    for (const Case& c : std::vector<Case>{
             {-1, std::nullopt}, {0, std::nullopt}, {1, 6}, {2, 8}, {3, 10}, {4, std::nullopt}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const CharacterLevelUpRequirementsConfigData* cost =
            allStar->GetCharacterLevelUpRequirementsConfigData(c.level);
        // Stops the case when the two sides disagree, so *c.cards below is reached with a value in
        // it.
        ASSERT_EQ(cost != nullptr, c.cards.has_value());
        if (cost != nullptr) {
            EXPECT_EQ(cost->CardAmount, *c.cards);
        }
    }
}

TEST_F(CharacterConfigDataTest, TheTitleDataReplacesTheShippedListsWithDuplicatesKept) {
    Json config = SmallCharacterConfig();
    // A copy, taken before the push_back, so renaming it leaves the first "star" as it was.
    Json second = config["PremiumCharacterConfigDataList"][0];
    second["Name"] = "Second star";
    config["PremiumCharacterConfigDataList"].push_back(second);
    // An empty list is still a value: it must replace the shipped one and not count as missing.
    config["DefaultCharacterConfigDataList"] = Json::array();
    // Overwrites what SetUp stored under this key, and has to come before LoadConfig, which fills
    // the repositories.
    title.Set("CharacterConfig_v4", config);
    LoadConfig();
    // "star", "comet" and the second "star" make 3. The size is asserted first because the next
    // line indexes entry 2.
    ASSERT_EQ(Config().PremiumCharacterConfigDataList().size(), 3u);
    EXPECT_EQ(Config().PremiumCharacterConfigDataList()[2].Name, "Second star");
    // The list keeps both records of the id, yet a look-up by id reaches the earlier one.
    EXPECT_EQ(Config().GetPremiumCharacterConfigData("star")->Name, "Star");
    EXPECT_TRUE(Config().DefaultCharacterConfigDataList().empty()) << "the shipped defaults are dropped";
}

TEST_F(CharacterConfigDataTest, PacksKeepAbsentAndEmptyRatioListsApartAndTheTutorialPackComesFromTitleData) {
    // "bare" leaves out both ratio lists and appears twice with different amounts; "shown" has one
    // filled list and one empty list.
    title.Set("CharacterCardPackConfig_v2", Json::parse(R"({
        "PackConfigList": [
            {"Id": "bare", "State": true, "Rarity": 0, "TotalCardCount": 4, "MaxUniqueCardCount": 2},
            {"Id": "shown", "State": false, "Rarity": 2, "TotalCardCount": 9, "MaxUniqueCardCount": 3,
             "DropRatioList": [{"Rarity": 3, "Ratio": 70}, {"Rarity": 4, "Ratio": 30}], "UIDropRatioList": []},
            {"Id": "bare", "State": true, "Rarity": 4, "TotalCardCount": 1, "MaxUniqueCardCount": 1}],
        "TutorialPackConfig": {"CardId": "card_star", "TotalCardCount": 3}})"));
    LoadConfig();
    const CharacterCardPackConfigData* bare = PackConfig().GetCharacterCardPackConfigData("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->TotalCardCount, 4) << "the first of that id";
    // Absent stays without a value, while the [] of "shown" further down becomes a list of size 0.
    // Code that reads these lists has to tell the two apart.
    EXPECT_FALSE(bare->DropRatioConfigDataList.has_value());
    EXPECT_FALSE(bare->UIDropRatioConfigDataList.has_value());

    const CharacterCardPackConfigData* shown = PackConfig().GetCharacterCardPackConfigData("shown");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->State);
    // Pack rarities are numbered apart from character rarities: 2 is Epic here, but for characters
    // 3 is Epic and 4 is Legendary.
    EXPECT_EQ(shown->Rarity, Common::CharacterCardPackRarity::Epic);
    EXPECT_EQ(shown->MaxUniqueCardCount, 3);
    // Asserted before the dereference below, as an optional without a value must not be read.
    ASSERT_TRUE(shown->UIDropRatioConfigDataList.has_value());
    EXPECT_TRUE(shown->UIDropRatioConfigDataList->empty());
    ASSERT_TRUE(shown->DropRatioConfigDataList.has_value());
    ASSERT_EQ(shown->DropRatioConfigDataList->size(), 2u);
    EXPECT_EQ((*shown->DropRatioConfigDataList)[1].Rarity, Common::CharacterRarity::Legendary);
    EXPECT_EQ((*shown->DropRatioConfigDataList)[1].Ratio, 30);

    EXPECT_EQ(PackConfig().GetCharacterCardPackConfigData("pack_common"), nullptr)
        << "the shipped packs are gone";
    EXPECT_EQ(PackConfig().GetCharacterCardPackConfigData("nope"), nullptr);
    const TutorialCharacterCardPackConfigData* tutorial =
        PackConfig().GetTutorialCharacterCardPackConfigData();
    // The tutorial pack has no Id and sits outside PackConfigList, so it is fetched without a key.
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->CardId, "card_star");
    EXPECT_EQ(tutorial->TotalCardCount, 3);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
