// The debug panel's options container: its members as the panel lists them, the cloud
// functions its buttons send, and the event leaderboard preview it writes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ShippedData.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "backend/commands/CommandTestSupport.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "debug/SROptions.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Debug {
namespace {

using Platform::DebugPanel;
using Platform::DebugPanelMember;
using Platform::Json;

// Checks the debug options at three levels: the member list offered to the panel, the plain
// calculations behind some options, and the cloud functions the buttons send. Members are looked
// up by name with MemberNamed, which records a failure and returns an empty member when there is
// none. The preview tests read their results from the log, and the command tests compare recorded
// calls with a table of expected ones. Inputs set through a member act on the options object it
// came from, so that object has to live as long as its members are used.
const DebugPanelMember& MemberNamed(const std::vector<DebugPanelMember>& members, const std::string& name) {
    for (const DebugPanelMember& member : members)
        if (member.name == name) return member;
    static const DebugPanelMember none;
    ADD_FAILURE() << "no member " << name;
    return none;
}

TEST(SROptionsTest, TheCharactersPageListsItsMembersByPriority) {
    SROptions options;
    // The panel is asked for a page here, so the members have to be registered with it first.
    DebugPanel::AddOptionContainer(options.Members());
    const struct {
        const char* name;
        const char* label;
        int sort;
    } expected[] = {
        {"Characters_Initialize", "Initialize", 0},
        {"CharacterCardPackId", "CharacterCardPackId", 1},
        {"Characters_OpenCardPack", "OpenCardPack", 2},
        {"Characters_OpenTutorialCardPack", "OpenTutorialCardPack", 3},
        {"CharacterId", "CharacterId", 4},
        {"CardCount", "CardCount", 5},
        {"Characters_IncreaseCard", "IncreaseCard", 6},
    };
    const std::vector<const DebugPanelMember*> page = DebugPanel::MembersOf("Characters");
    // The sizes must match before the loop, which indexes the expected rows by the page's length.
    ASSERT_EQ(page.size(), std::size(expected));
    for (std::size_t i = 0; i < page.size(); ++i) {
        EXPECT_EQ(page[i]->name, expected[i].name) << i;
        // A label drops the category in front of the name: Characters_OpenCardPack reads
        // "OpenCardPack". A name without that prefix, such as CardCount, is shown unchanged.
        EXPECT_EQ(page[i]->Label(), expected[i].label) << i;
        EXPECT_EQ(page[i]->sort, expected[i].sort) << i;
    }
    // The list is compared in order, so moving a category on the panel fails this test just as
    // removing one does.
    EXPECT_EQ(DebugPanel::Categories(),
              (std::vector<std::string>{"Characters", "KingsCup", "Tasks: General", "Tasks: Engagement",
                                        "Tasks: Monetization", "Application", "Game", "Coin", "Gem", "Level",
                                        "Xp", "Matchmaking", "AF-MatchmakingActions", "Blacktop",
                                        "DailyRewards", "SKAd", "Ad", "SeasonPass"}));
    std::vector<std::string> coin;
    for (const DebugPanelMember* member : DebugPanel::MembersOf("Coin")) coin.push_back(member->Label());
    EXPECT_EQ(coin, (std::vector<std::string>{"+1000", "+10000", "+500.000"}));
}

TEST(SROptionsTest, InputsStartFromTheirDefaultsAndKeepTheirRules) {
    SROptions options;
    const std::vector<DebugPanelMember> members = options.Members();
    const DebugPanelMember& cardCount = MemberNamed(members, "CardCount");
    EXPECT_EQ(cardCount.getNumber(), 2);
    // Typed values are pulled into the range 2 to 500000: "1" becomes 2 and "500001" becomes
    // 500000.
    EXPECT_EQ(DebugPanel::EntryValue(cardCount, "1"), 2);
    EXPECT_EQ(DebugPanel::EntryValue(cardCount, "500001"), 500000);

    for (const char* name : {"ProgressValue", "ScoreDifference"}) {
        const DebugPanelMember& member = MemberNamed(members, name);
        // The typed text takes the same way as on the panel, through EntryValue and then the
        // setter. After both, -5 must read as 0.
        member.setNumber(*DebugPanel::EntryValue(member, "-5"));
        EXPECT_EQ(member.getNumber(), 0) << name;
        member.setNumber(7);
        EXPECT_EQ(member.getNumber(), 7) << name;
    }

    // The characters as the shipped configuration lists them, by id.
    const Json config = Testing::ShippedJson("backend/TitleData/CharacterConfig_v4.json");
    // Default characters first, then premium ones. The order matters because the options are
    // chosen by index.
    std::vector<std::string> shipped;
    for (const char* list : {"DefaultCharacterConfigDataList", "PremiumCharacterConfigDataList"})
        for (const Json& character : config.at(list)) shipped.push_back(character.at("Id"));
    EXPECT_EQ(MemberNamed(members, "CharacterId").enumNames, shipped);
    EXPECT_EQ(MemberNamed(members, "CharacterCardPackId").enumNames,
              (std::vector<std::string>{"iap_character_card_pack_1", "iap_character_card_pack_2",
                                        "iap_character_card_pack_3", "iap_character_card_pack_4"}));
    EXPECT_EQ(MemberNamed(members, "ShotType").getIndex(), -1) << "no shot type until one is chosen";
    EXPECT_EQ(MemberNamed(members, "CurveTypeForLastToAnchor").enumNames,
              (std::vector<std::string>{"Linear", "InCubic", "OutCubic"}));
    EXPECT_EQ(MemberNamed(members, "CourtId").getText(), "");
}

TEST(SROptionsTest, TheSpeedOptionsSetTheEnginesTimeScale) {
    Platform::Engine engine;
    SROptions options;
    // X1 comes last on purpose of the check: it has to bring the scale down from 10, where a first
    // place would only confirm the starting value.
    const struct {
        void (SROptions::*option)();
        float scale;
    } cases[] = {{&SROptions::GameSpeed_X5, 5.0f},
                 {&SROptions::GameSpeed_X10, 10.0f},
                 {&SROptions::GameSpeed_X1, 1.0f}};
    for (const auto& c : cases) {
        (options.*c.option)();
        EXPECT_EQ(engine.TimeScale(), c.scale);
    }
}

TEST(SROptionsTest, APreviewStatIsAWholeNumberWhateverTheFloat) {
    // Converting a NaN or an out-of-range float straight to int is undefined in C++, so those
    // cases need fixed answers: NaN gives 0 and the rest stop at the int limits. Fractions are cut
    // towards zero, so -3.9 gives -3 and not -4. 2147483520 is the largest float below 2^31 and
    // must come through unchanged.
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float stat;
        int expected;
    } cases[] = {
        {3.9f, 3},
        {-3.9f, -3},
        {std::nanf(""), 0},
        {inf, std::numeric_limits<int>::max()},
        {-inf, std::numeric_limits<int>::min()},
        {3e9f, std::numeric_limits<int>::max()},
        {-3e9f, std::numeric_limits<int>::min()},
        {2147483520.0f, 2147483520},
    };
    for (const auto& c : cases) EXPECT_EQ(SROptions::StatToInt(c.stat), c.expected) << c.stat;
}

class SROptionsPreviewTest : public ::testing::Test {
protected:
    SROptionsPreviewTest() {
        auto* configurator = Platform::SceneObject::Create("ConfigDataConfigurator")
                                 ->AddBehaviour<App::ConfigDataConfigurator>();
        // Only the Linear curve is mapped. The other curve types stay without one, which the test
        // of a missing curve depends on.
        App::EventConfigConfiguratorObject curves;
        // Weights outside [0, 1] at the ends count as 0 and 1; 0.2 halfway.
        curves.TypeCurveMapList.push_back(
            {Data::KingsCupCurveType::Linear,
             Platform::AnimationCurve::Flat({{0.0f, -0.5f}, {0.5f, 0.2f}, {1.0f, 1.5f}})});
        configurator->SetKingsCupConfiguratorObject(curves);
        // The bounds and the stat are the base for the expected numbers below: an anchor stat of
        // 100 lies inside 0 to 1000 and is used as it is.
        options.AnchorMin = 0;
        options.AnchorMax = 1000;
        options.LastPlayerStat = 100;
    }

    std::vector<std::string> Preview() {
        // The option returns nothing and writes its result to the log, so the capture has to be in
        // place before the call. Other log lines are filtered out by the prefix.
        Platform::LogCapture log;
        options.FillTargetLeaderboardEntryDataList();
        std::vector<std::string> lines;
        for (const Platform::LogLine& line : log.Lines())
            if (line.text.rfind("Position: ", 0) == 0) lines.push_back(line.text);
        return lines;
    }

    Platform::Engine engine;
    SROptions options;
};

TEST_F(SROptionsPreviewTest, EachRangeRunsFromItsFirstPositionsWeightToItsLast) {
    // AnchorPosition is the number of positions in the upper range, which runs from the anchor
    // stat up to that stat times the multiplier. With 100 and 2, the middle of three positions has
    // weight 0.2: 100 + 0.2 x 100 = 120. The lower range runs from 0 up to the anchor stat, so its
    // middle gives 0.2 x 100 = 20.
    const struct {
        int total, anchorPosition;
        float multiplier;
        std::vector<std::string> lines;
        const char* why;
    } cases[] = {
        {3,
         0,
         2.0f,
         {"Position: 0 -> Stat: 100", "Position: 1 -> Stat: 20", "Position: 2 -> Stat: 0"},
         "anchor at 0: only the lower range, position 0 at t = 1"},
        {3,
         3,
         2.0f,
         {"Position: 0 -> Stat: 200", "Position: 1 -> Stat: 120", "Position: 2 -> Stat: 100"},
         "anchor at the last: only the upper range"},
        {2,
         3,
         2.0f,
         {"Position: 0 -> Stat: 200", "Position: 1 -> Stat: 120", "Position: 2 -> Stat: 100"},
         "anchor beyond the players: the upper range alone, to the anchor"},
        {3,
         2,
         1.0f,
         {"Position: 0 -> Stat: 100", "Position: 1 -> Stat: 100", "Position: 2 -> Stat: 100"},
         "multiplier 1: the anchor stat above it, and the one lower position at t = 1"},
        {0, 0, 2.0f, {}, "no players"},
    };
    for (const auto& c : cases) {
        // The same options object serves every row, so all three inputs are set again each time
        // and nothing carries over.
        options.TotalPlayerCount = c.total;
        options.AnchorPosition = c.anchorPosition;
        options.AnchorStatMultiplierForFirst = c.multiplier;
        EXPECT_EQ(Preview(), c.lines) << c.why;
    }
}

TEST_F(SROptionsPreviewTest, TheAnchorIsHeldInItsBoundsAndAMissingCurveStopsThePreview) {
    // A single player with the anchor at 0 sits at t = 1 of the lower range, where the weight is
    // 1. The printed stat is then the anchor stat itself, which makes its bounds visible.
    options.TotalPlayerCount = 1;
    options.AnchorPosition = 0;
    options.LastPlayerStat = 5;
    options.AnchorMin = 50;
    EXPECT_EQ(Preview(), (std::vector<std::string>{"Position: 0 -> Stat: 50"}));
    // Above AnchorMax, which the fixture set to 1000, so 5000 comes out as 1000.
    options.LastPlayerStat = 5000;
    EXPECT_EQ(Preview(), (std::vector<std::string>{"Position: 0 -> Stat: 1000"}));

    // One position in the upper range and two in the lower. The upper one is written first and
    // survives when the lower curve is not found.
    options.AnchorPosition = 1;
    options.TotalPlayerCount = 3;
    options.CurveTypeForLastToAnchor = Data::KingsCupCurveType::InCubic;
    EXPECT_EQ(Preview().size(), 1u) << "the upper range, then no curve for the lower one";
    // Now the upper range has no curve either. It is worked out first, so the preview stops before
    // its first line.
    options.CurveTypeForAnchorToFirst = Data::KingsCupCurveType::OutCubic;
    EXPECT_TRUE(Preview().empty());
}

// The buttons that send a cloud function by its name, against the local backend.
class SROptionsCommandTest : public Infrastructure::Backend::Testing::CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // The command manager is started after the base set-up, and before a test presses a button
        // that sends through it.
        Infrastructure::Backend::PlayFabCommandManager::Instance().Begin();
    }
};

TEST_F(SROptionsCommandTest, CommandButtonsSendTheirFunctionWithItsParameters) {
    SROptions options;
    const std::vector<DebugPanelMember> members = options.Members();
    // The index counts from 0, so 2 selects iap_character_card_pack_3, the id expected in the
    // OpenCardPack row.
    MemberNamed(members, "CharacterCardPackId").setIndex(2);
    // Member and function names are listed separately because many functions carry a version
    // suffix that the button's name lacks. The CourtId input is left empty here, and the Blacktop
    // calls still send court "1".
    const struct {
        const char* member;
        const char* function;
        Json parameters;
    } cases[] = {
        {"Blacktop_Initialize", "Blacktop_Initialize", Json::object()},
        {"Blacktop_Activate", "Blacktop_Activate", {{"CourtId", "1"}}},
        {"Blacktop_EndMatch",
         "Blacktop_EndMatch_v2",
         {{"CourtId", "1"}, {"BoxId", "iap_box_magic"}, {"HasWon", true}}},
        {"GetBlacktopLeaderboard", "Blacktop_GetLeaderboard", {{"CourtId", "1"}}},
        {"Characters_Initialize", "Characters_Initialize_v2", Json::object()},
        {"Characters_OpenCardPack",
         "Characters_OpenCardPack_v3",
         {{"CharacterCardPackId", "iap_character_card_pack_3"}}},
        {"Characters_OpenTutorialCardPack", "Characters_OpenTutorialCardPack_v3", Json::object()},
        {"SeasonPass_UpdateXp", "SeasonPass_UpdateXp_v4", {{"Xp", 10}}},
        {"SeasonPass_PurchaseTier", "SeasonPass_PurchaseTier_v4", Json::object()},
        {"SeasonPass_ClaimTier2FreeReward", "SeasonPass_ClaimTierReward_v4", {{"Tier", 2}, {"Type", "Free"}}},
        {"SeasonPass_ClaimTier1PremiumReward",
         "SeasonPass_ClaimTierReward_v4",
         {{"Tier", 1}, {"Type", "Premium"}}},
    };
    for (const auto& c : cases) {
        // The number of calls so far is also the index of the first call this button makes. Later
        // calls that follow from it are not looked at.
        const std::size_t before = FunctionCalls().size();
        MemberNamed(members, c.member).invoke();
        Run(0.3);
        const std::vector<Json> calls = FunctionCalls();
        // Has to stop the test when nothing was sent, because calls[before] would then lie past
        // the end.
        ASSERT_GT(calls.size(), before) << c.member;
        EXPECT_EQ(calls[before].value("FunctionName", ""), c.function) << c.member;
        // The fallback is a null Json, which differs from an empty object. A call without any
        // FunctionParameter would therefore not pass for one with empty parameters.
        EXPECT_EQ(calls[before].value("FunctionParameter", Json()), c.parameters) << c.member;
    }
}

TEST_F(SROptionsCommandTest, WithoutTheAppsContainersTheOtherButtonsDoNothing) {
    SROptions options;
    const std::vector<DebugPanelMember> members = options.Members();
    const std::size_t before = FunctionCalls().size();
    // None of the app's containers is set up in this fixture, so each of these buttons has to
    // notice that and return quietly.
    for (const char* name : {"IncreasePlayerScore_10", "EqualizeScore", "IncreaseCoin_1000", "IncreaseGem_50",
                             "IncreaseLevel_10", "Matchmaking_ChangeMatchTypeBlacktop",
                             "MatchmakingAction_EndMatch_FreakBox", "ClaimRewardsDayReward",
                             "RewardsRollDatesBack1Day", "SeasonPass_Init", "IncreaseDefaultTaskProgress",
                             "ClaimTaskRewards", "OpenBlacktopLastTournamentRewardsPopup", "GameReset"})
        MemberNamed(members, name).invoke();
    // Gives a delayed send the same 0.3 s as in the test above, so that an unchanged count means
    // nothing was sent.
    Run(0.3);
    EXPECT_EQ(FunctionCalls().size(), before);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Debug
