/*
 * Feeds season-pass JSON through PlayFabTitleDataStore::Save and checks the typed records that
 * come out. Each test builds a table from key to JSON text, saves it and then reads the static
 * PlayFabSeasonPassConfigTitleData slot, so Save has to run before the reads. Small hand-written
 * documents pin how a reward's Type picks its record class, while the shipped file is checked for
 * season order and for box names that the shipped box config holds. The slots are static and
 * outlive a test, so each test saves its own table first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "backend/titledata/PlayFabTitleDataStore.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/TextAssets.h"

// "SeasonPassConfig_v4" as the title-data store reads it, and the shipped file.
namespace Tessaly::Swishvale::Backend {
namespace {

using S = PlayFabTitleDataStore;

// A file that can't be opened gives an empty string rather than an exception, so a wrong key or
// root shows up only in the checks made on the result.
std::string ShippedText(const std::string& key) {
    std::ifstream file(::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend/TitleData/" + key +
                       ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The expected class is held as std::type_index because std::type_info can't be copied, and
// GoogleTest copies its parameter values.
struct RewardCase {
    const char* name;
    const char* reward;  // one reward element
    std::type_index record;
};

class PlayFabSeasonPassRewardTest : public ::testing::TestWithParam<RewardCase> {
protected:
    Platform::LogCapture log;
};

// The reward is wrapped in one tier of one season, so the cases differ in the reward text alone.
TEST_P(PlayFabSeasonPassRewardTest, TheTypeChoosesTheSubRecord) {
    const std::string value = std::string(R"({"SeasonPassConfigList": [{"Id": 1, "TierDataList": [
        {"Id": 1, "FreeRewardList": [)") +
                              GetParam().reward + R"(]}]}]})";
    std::map<std::string, std::string> table = {{"SeasonPassConfig_v4", value}};
    S::Save(&table);
    ASSERT_NE(S::PlayFabSeasonPassConfigTitleData, nullptr);
    // at() throws on a missing season or tier, which GoogleTest reports as a failure, where
    // operator[] would read past the end.
    const auto& rewards =
        S::PlayFabSeasonPassConfigTitleData->SeasonPassConfigList.at(0).TierDataList.at(0).FreeRewardList;
    ASSERT_EQ(rewards.size(), 1u);
    // typeid on the dereferenced pointer gives the dynamic class and compares it exactly. A
    // dynamic_cast to the base would also succeed for a box or gem record, so it couldn't prove
    // that an unknown kind stays plain.
    EXPECT_EQ(std::type_index(typeid(*rewards[0])), GetParam().record);
    EXPECT_EQ(rewards[0]->Amount, 2);
}

// Type may be a name or a number written as text: "3" gives the same box record as "Box". The
// first field becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayFabSeasonPassRewardTest,
    ::testing::Values(RewardCase{"Gems", R"({"Id": 1, "Type": "GM", "Amount": 2})",
                                 typeid(PlayFabSeasonPassTierGemRewardConfigData)},
                      RewardCase{"Coins", R"({"Id": 1, "Type": "GO", "Amount": 2})",
                                 typeid(PlayFabSeasonPassTierGoldRewardConfigData)},
                      RewardCase{"Cards", R"({"Id": 1, "Type": "Card", "Amount": 2, "Rarity": "Epic"})",
                                 typeid(PlayFabSeasonPassTierCardRewardConfigData)},
                      RewardCase{"Box", R"({"Id": 1, "Type": "Box", "Amount": 2, "BoxId": "StoreEpicBox"})",
                                 typeid(PlayFabSeasonPassTierBoxRewardConfigData)},
                      RewardCase{"KindNumberAsText",
                                 R"({"Id": 1, "Type": "3", "Amount": 2, "BoxId": "StoreEpicBox"})",
                                 typeid(PlayFabSeasonPassTierBoxRewardConfigData)},
                      // Names are case-sensitive; an unknown kind is a plain record the config leaves out.
                      RewardCase{"WrongCase", R"({"Id": 1, "Type": "box", "Amount": 2})",
                                 typeid(PlayFabSeasonPassTierRewardConfigData)},
                      RewardCase{"NoKind", R"({"Id": 1, "Type": "Trophy", "Amount": 2})",
                                 typeid(PlayFabSeasonPassTierRewardConfigData)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayFabSeasonPassTitleDataTest, ABoxFreeRewardAndAGemPremiumRewardReadAsTheirSubRecords) {
    std::map<std::string, std::string> table = {{"SeasonPassConfig_v4", R"({"SeasonPassUnlockLevel": 3,
        "SeasonPassGemValueOfXp": 0.1, "SeasonPassConfigList": [{"Id": 4, "StartDate": "2026-01-01T00:00:00Z",
        "EndDate": "2026-01-30T00:00:00Z", "ExtraDuration": 172800, "TierDataList": [{"Id": 1, "TierRequiredXp": 110,
        "FreeRewardList": [{"Id": 1, "Type": "Box", "Amount": 1, "BoxId": "StoreEpicBox"}],
        "PremiumRewardList": [{"Id": 1, "Type": "GM", "Amount": 5}]}]}],
        "SeasonPassPopupConfigData": {"PopupShowRewardClaimCountDataList": [{"PopupShowCount": 2, "RewardClaimCount": 3}]}})"}};
    S::Save(&table);
    const auto& title = S::PlayFabSeasonPassConfigTitleData;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->SeasonPassUnlockLevel, 3);
    // 0.1 has no exact binary form, so the value is compared within a few float steps.
    EXPECT_FLOAT_EQ(title->SeasonPassGemValueOfXp, 0.1f);
    const PlayFabSeasonPassConfig& season = title->SeasonPassConfigList.at(0);
    EXPECT_EQ(season.ExtraDuration, 172800);
    // The first 19 characters are the date and the time to the second, so the check doesn't depend
    // on how a fraction or zone is printed.
    EXPECT_EQ(season.EndDate.ToIso8601().substr(0, 19), "2026-01-30T00:00:00");
    const auto* box = dynamic_cast<const PlayFabSeasonPassTierBoxRewardConfigData*>(
        season.TierDataList.at(0).FreeRewardList.at(0).get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->BoxId, "StoreEpicBox");
    EXPECT_NE(dynamic_cast<const PlayFabSeasonPassTierGemRewardConfigData*>(
                  season.TierDataList.at(0).PremiumRewardList.at(0).get()),
              nullptr);
    EXPECT_EQ(title->SeasonPassPopupConfigData.PopupShowRewardClaimCountDataList.at(0).RewardClaimCount, 3);
}

// The shipped seasons follow each other from 2025 to 2030 without overlap, every reward is of
// a kind, and every box reward names a store box of the shipped box config.
TEST(PlayFabSeasonPassTitleDataTest, TheShippedSeasonsRunOneAfterAnotherAndNameShippedBoxes) {
    std::map<std::string, std::string> table = {{"SeasonPassConfig_v4", ShippedText("SeasonPassConfig_v4")},
                                                {"BoxConfig_v4", ShippedText("BoxConfig_v4")}};
    S::Save(&table);
    ASSERT_NE(S::PlayFabSeasonPassConfigTitleData, nullptr);
    ASSERT_NE(S::PlayFabBoxConfigTitleData, nullptr);
    std::set<std::string> boxes;
    const Platform::Json boxConfig = Platform::Json::parse(ShippedText("BoxConfig_v4"));
    // The ids come from the raw JSON and from DefaultBoxConfigList alone, so a reward naming a box
    // found only in another list fails below.
    for (const auto& box : boxConfig["DefaultBoxConfigList"]) boxes.insert(box["Id"].get<std::string>());

    const auto& seasons = S::PlayFabSeasonPassConfigTitleData->SeasonPassConfigList;
    ASSERT_GE(seasons.size(), 72u);
    EXPECT_EQ(seasons.front().StartDate.Year(), 2025);
    EXPECT_GE(seasons.back().EndDate.Year(), 2030);
    std::set<int> ids;
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        const PlayFabSeasonPassConfig& season = seasons[i];
        // insert().second is false when the id is already in the set.
        EXPECT_TRUE(ids.insert(season.Id).second) << "season id " << season.Id << " twice";
        EXPECT_LT(season.StartDate, season.EndDate);
        // The extra duration bridges the gap to the next season: an end of 2026-01-30 plus 172800
        // seconds, which is two days, must equal a start of 2026-02-01. The last season has no
        // successor, hence the bound.
        if (i + 1 < seasons.size())
            EXPECT_EQ(season.EndDate.AddSeconds(season.ExtraDuration), seasons[i + 1].StartDate)
                << "season " << season.Id << " and the next";
        ASSERT_FALSE(season.TierDataList.empty());
        for (const auto& tier : season.TierDataList)
            for (const auto* list : {&tier.FreeRewardList, &tier.PremiumRewardList})
                for (const auto& reward : *list) {
                    // The typeid below dereferences the reward, so a null has to end the test
                    // first.
                    ASSERT_NE(reward, nullptr);
                    // A reward left as the plain base record has a Type the reader doesn't know,
                    // like "Trophy" in the cases above.
                    EXPECT_NE(typeid(*reward), typeid(PlayFabSeasonPassTierRewardConfigData))
                        << "season " << season.Id << " tier " << tier.Id << ": " << reward->Type;
                    if (const auto* box =
                            dynamic_cast<const PlayFabSeasonPassTierBoxRewardConfigData*>(reward.get()))
                        EXPECT_TRUE(boxes.contains(box->BoxId)) << box->BoxId;
                }
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend
