/*
 * Checks the rules and requests by which a character gains a level. A requirement is looked up
 * from the character's period and level, the allow tests compare it with cards and coins, and the
 * request then applies the backend's reply step by step. The cases place shared fixture records in
 * a given state, so each one has to undo or overwrite what the one before it left. The last two
 * tests cover a refused reply and a reply that never comes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CharacterManagerTestSupport.h"
#include "framework/core/KMissing.h"
#include "platform/core/Subscriptions.h"
#include "platform/playfab/BackendCallNames.h"
#include "platform/playfab/BackendClient.h"

// The character manager's level-up: the next requirement, the allow tests, both functions'
// replies and their single timed try.
namespace Tessaly::Swishvale::Testing {
namespace {

using Common::CharacterPeriod;
using Data::CharacterType;
using Platform::Json;
using Strings = std::vector<std::string>;

// Adds a call counter to the shared fixture, needed to tell a request sent once from one sent
// again.
class CharacterManagerLevelUpTest : public CharacterManagerTest {
protected:
    // Counts exact name matches among the functions called so far; a function never called gives
    // 0.
    int Calls(const std::string& functionName) const {
        const Strings calls = FunctionsCalled();
        return static_cast<int>(std::count(calls.begin(), calls.end(), functionName));
    }
};

TEST_F(CharacterManagerLevelUpTest, TheNextRequirementIsTheNextLevelsOfThePeriodOrTheFirstOfTheNextOne) {
    Start();
    struct Case {
        CharacterPeriod period;
        int level;
        std::optional<std::pair<int, int>> requirement;  // cards, gold
    };
    // The amounts differ from row to row, so an answer from a wrong row cannot pass. Prime shows
    // the limit of the list: from level 2 the third entry applies (8 cards, 70 gold), while level
    // 3 would need a fourth entry, and the result is null although the period itself goes on.
    const Case cases[] = {
        {CharacterPeriod::None, 0, std::pair{2, 10}},        // not owned: Rookie level 1
        {CharacterPeriod::Rookie, 1, std::pair{3, 20}},      // Rookie level 2
        {CharacterPeriod::Rookie, 2, std::pair{4, 30}},      // AllStar level 1
        {CharacterPeriod::Prime, 2, std::pair{8, 70}},       // Prime level 3, the list's last
        {CharacterPeriod::Prime, 3, std::nullopt},           // the list is shorter than level 4
        {CharacterPeriod::HallOfFame, 2, std::pair{9, 80}},  // maxed is not looked at: HallOfFame level 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Platform::EnumName(c.period)) + " " + std::to_string(c.level));
        Place(Premium("zed"), c.period, c.level);
        const Data::CharacterLevelUpRequirementsConfigData* requirement =
            manager->GetNextLevelRequirementsConfigData(CharacterType::Premium, "zed");
        // Compares presence first, so that neither the null pointer nor the empty optional is read
        // below. A mismatch ends the whole test, not just this case.
        ASSERT_EQ(requirement != nullptr, c.requirement.has_value());
        if (requirement) {
            EXPECT_EQ(std::pair(requirement->CardAmount, requirement->GoldAmount), *c.requirement);
        }
    }
}

TEST_F(CharacterManagerLevelUpTest, AllowTestsRefuseInOrderWithTheirLinesAndAllowExactlyTheRequirement) {
    Start();
    struct Case {
        const char* what;
        CharacterType type;
        const char* id;
        std::function<void()> arrange;
        int coins;
        const char* refusal;  // none: allowed
    };
    // The cases follow the order of the checks: record exists, bought (defaults), not maxed,
    // requirement filled. The early refusals come with plenty of coins, so money cannot be their
    // cause. For the last check, amounts one short and exactly enough stand side by side:
    // rookie_ray is refused with 99 coins and allowed with 100.
    const Case cases[] = {
        {"no such default", CharacterType::Default, "nobody", [] {}, 1000, ": CharacterData: Null"},
        {"unbought, however rich", CharacterType::Default, "skyhook_sam", [] {}, 1'000'000,
         ": IsPurchased: False"},
        {"maxed, however rich", CharacterType::Default, "rookie_ray",
         [] { Default("rookie_ray").IsCharacterMaxed = true; }, 1'000'000, ": CharacterMaxed"},
        {"one coin short", CharacterType::Default, "rookie_ray",
         [] { Place(Default("rookie_ray"), CharacterPeriod::Rookie, 1); }, 99,
         ": IsRequirementsFilled: False"},
        {"exact coins", CharacterType::Default, "rookie_ray",
         [] { Place(Default("rookie_ray"), CharacterPeriod::Rookie, 1); }, 100, nullptr},
        {"no such premium", CharacterType::Premium, "nobody", [] {}, 1000, ": CharacterData: Null"},
        {"premium maxed", CharacterType::Premium, "zed", [] { Premium("zed").IsCharacterMaxed = true; }, 1000,
         ": CharacterMaxed"},
        {"one card short", CharacterType::Premium, "zed",
         [] {
             // From Rookie 1 the next level costs 3 cards and 20 coins. Here the coins suffice and
             // the cards, at 2, do not.
             Place(Premium("zed"), CharacterPeriod::Rookie, 1);
             Premium("zed").CardCount = 2;
         },
         20, ": IsRequirementsFilled: False"},
        {"one coin short of the premium's", CharacterType::Premium, "zed",
         [] {
             Place(Premium("zed"), CharacterPeriod::Rookie, 1);
             // Now the cards are exactly enough and the coins, at 19, are one short: both parts of
             // the price must be met.
             Premium("zed").CardCount = 3;
         },
         19, ": IsRequirementsFilled: False"},
        {"exact cards and coins", CharacterType::Premium, "zed",
         [] {
             Place(Premium("zed"), CharacterPeriod::Rookie, 1);
             Premium("zed").CardCount = 3;
         },
         20, nullptr},
        {"no requirement configured", CharacterType::Premium, "zed",
         [] {
             // Past the end of Prime's requirement list. A missing requirement refuses, whatever
             // the player holds; it does not count as a price of nothing.
             Place(Premium("zed"), CharacterPeriod::Prime, 3);
             Premium("zed").CardCount = 100;
         },
         1000, ": IsRequirementsFilled: False"},
        {"not owned yet, with Rookie 1's price", CharacterType::Premium, "zed",
         [] {
             // Period None at level 0 is a character not owned yet. Its first level goes through
             // the same test, at 2 cards and 10 coins.
             Place(Premium("zed"), CharacterPeriod::None, 0);
             Premium("zed").CardCount = 2;
         },
         10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The maxed cases set these flags on records that all the cases share. Left on, they would
        // refuse each later case before its price is looked at.
        Default("rookie_ray").IsCharacterMaxed = false;
        Premium("zed").IsCharacterMaxed = false;
        c.arrange();
        currency->UpdateCoin(c.coins);
        // Several cases expect the same line, so one left from an earlier case would satisfy a
        // later one.
        log.Clear();
        const bool allowed = c.type == CharacterType::Default
                                 ? manager->AllowRequestLevelUpDefaultCharacter(c.id)
                                 : manager->AllowRequestLevelUpPremiumCharacter(c.id);
        EXPECT_EQ(allowed, c.refusal == nullptr);
        if (c.refusal) {
            // Puts together the full log line, for example "CharacterManager:
            // AllowRequestLevelUpDefaultCharacter: IsPurchased: False".
            const std::string line =
                std::string("CharacterManager: ") +
                (c.type == CharacterType::Default ? "AllowRequestLevelUpDefaultCharacter"
                                                  : "AllowRequestLevelUpPremiumCharacter") +
                c.refusal;
            EXPECT_TRUE(log.Contains(line)) << line;
        }
    }
}

// Data first, then coins, then gems, then the analytics record with the new level, then the
// success event; both functions alike.
TEST_F(CharacterManagerLevelUpTest, ALevelUpReplyIsAppliedInOrderAndReportedWithTheNewLevel) {
    Start();
    struct Case {
        const char* function;
        std::function<void(Manager&)> send;
        Json userData;
        const char* id;
        int newTotalLevel;
        bool periodUpgraded;
    };
    // The records carry the level within the period and then the total level. Rookie has two
    // levels, so zed at AllStar 1 stands at total level 3; rookie_ray stays within Rookie, where
    // both are 2.
    const Case cases[] = {
        {"Characters_LevelUp_v3", [](Manager& m) { m.RequestCommand_LevelUpCharacter("zed"); },
         UserData("rookie_ray", {}, {PremiumRecord("zed", "character_b", "AllStar", 1, 3, 1)}), "zed", 3,
         true},
        {"Characters_LevelUpDefault_v3",
         [](Manager& m) { m.RequestCommand_LevelUpDefaultCharacter("rookie_ray"); },
         UserData("rookie_ray", {DefaultRecord("rookie_ray", "Rookie", 2, 2)}, {}), "rookie_ray", 2, false},
    };
    // Lowered before each reply, so the passes see 799 and then 798, and a balance left over from
    // the first cannot pass for the second's.
    int coins = 800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        heard.clear();
        Platform::Analytics::ClearLoggedEvents();
        // The log is not cleared between the passes, so the check at the end compares with this
        // count.
        const int tasksBefore = Core::MissingLine::Count(log, "CharacterManager", "TasksManager");
        Strings order;
        Platform::Subscriptions listening;
        // Each handler notes the state it finds when its event is raised, which turns the order of
        // the steps into text. Here the new level must already be readable: "coins 799 at level
        // 3".
        listening.Add(currency->OnCoinValueChangedEvent, nullptr,
                      [&](Core::KEventSender, const Application::Managers::CoinValueChangedEventArgs& e) {
                          order.push_back("coins " + std::to_string(e.Value) + " at level " +
                                          std::to_string(manager->GetCharacterData(c.id)->TotalLevel));
                      });
        // The new coin balance must be in place by now. The event is expected on both passes,
        // although the gems are 44 each time.
        listening.Add(currency->OnGemValueChangedEvent, nullptr,
                      [&](Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&) {
                          order.push_back("gems after coins " + std::to_string(currency->Coin().Value));
                      });
        // The records were cleared at the start of the pass, so a count of 1 means that the
        // analytics step came before this event.
        listening.Add(manager->OnLevelUpCharacterSucceededEvent, nullptr,
                      [&](Core::KEventSender, const Application::Managers::CharacterLeveledUpEventArgs&) {
                          order.push_back("event after " +
                                          std::to_string(Platform::Analytics::LoggedEvents().size()) +
                                          " analytics record");
                      });

        --coins;
        AnswerData({{"CharacterId", c.id},
                    {"IsPeriodUpgraded", c.periodUpgraded},
                    {"VirtualCurrency", {{"GO", coins}, {"GM", 44}}},
                    {"UserData", c.userData}});
        c.send(*manager);
        Run(0.3);
        // The handlers refer to this pass's order list and must be gone before it is destroyed,
        // since the managers live on into the next pass.
        listening.Clear();

        EXPECT_EQ(FunctionCalls().back()["FunctionName"], c.function);
        EXPECT_EQ(FunctionCalls().back()["FunctionParameter"], (Json{{"CharacterId", c.id}}));
        const std::string level = std::to_string(c.newTotalLevel);
        EXPECT_EQ(order,
                  (Strings{"coins " + std::to_string(coins) + " at level " + level,
                           "gems after coins " + std::to_string(coins), "event after 1 analytics record"}));
        EXPECT_EQ(heard, (Strings{std::string("levelled ") + c.id +
                                  (c.periodUpgraded ? " into a new period" : "")}));
        // The level sent is the total level, not the one within the period: 3 for zed, whose
        // period level is 1.
        EXPECT_EQ(SentValue("Character_Upgraded", "Char_Level"),
                  Platform::AnalyticsParameter::Value(std::int64_t{c.newTotalLevel}));
        // The balance after the price was taken, so the record has to be written after the coins
        // are applied.
        EXPECT_EQ(SentValue("Character_Upgraded", "Soft_Currency"),
                  Platform::AnalyticsParameter::Value(std::int64_t{coins}));
        EXPECT_EQ(SentValue("Character_Upgraded", "Name"),
                  Platform::AnalyticsParameter::Value(manager->GetCharacterName(c.id)));
        EXPECT_EQ(Core::MissingLine::Count(log, "CharacterManager", "TasksManager"), tasksBefore + 1)
            << "the task step is skipped until the tasks are built";
    }
}

TEST_F(CharacterManagerLevelUpTest, AFailReplyShowsTheErrorPopupAndChangesNeitherTheCharacterNorTheBalances) {
    Start();
    Place(Premium("zed"), CharacterPeriod::Rookie, 1);
    // Level, coins and gems all differ from what the player has, so any part of the failed reply
    // that got applied would show below.
    AnswerNext(
        "Fail", 409,
        {{"CharacterId", "zed"},
         {"VirtualCurrency", {{"GO", 1}, {"GM", 1}}},
         {"UserData", UserData("rookie_ray", {}, {PremiumRecord("zed", "character_b", "Rookie", 2, 2, 0)})}});
    manager->RequestCommand_LevelUpCharacter("zed");
    Run(0.3);
    EXPECT_EQ(heard, (Strings{"level-up failed"}));
    ASSERT_NE(errorPopup->shown, nullptr);
    EXPECT_EQ(errorPopup->shown->ErrorCode, "409");
    EXPECT_EQ(Premium("zed").PeriodLevel, 1);
    EXPECT_EQ(currency->Coin().Value, 1000);
    EXPECT_EQ(currency->Gem().Value, 50);
    EXPECT_TRUE(Platform::Analytics::LoggedEvents().empty());
}

// The backend may have levelled up and taken the price when its answer is lost: a second try
// would spend again. The request waits out one time-out and fails.
TEST_F(CharacterManagerLevelUpTest, ALevelUpWhoseAnswerIsLostIsSentOnceAndFailsAfterItsTimeOut) {
    Start();
    Platform::BackendClient::SetNoAnswer(Platform::BackendCallNames::EXECUTE_FUNCTION, true);
    // Sent although zed has no cards at the start: the allow tests are a separate step that the
    // caller takes before this one.
    manager->RequestCommand_LevelUpCharacter("zed");
    // Still silent after 4.5 seconds and failed by 5.5, so the time-out lies between the two.
    Run(4.5);
    EXPECT_TRUE(heard.empty()) << "still waiting";
    Run(1.0);
    EXPECT_EQ(heard, (Strings{"level-up failed"}));
    // Long enough for several more time-outs, in which a second try or a second failure event
    // would show.
    Run(20.0);
    // The switch belongs to the backend client class, not to this fixture, so it is put back for
    // the tests that follow.
    Platform::BackendClient::SetNoAnswer(Platform::BackendCallNames::EXECUTE_FUNCTION, false);
    EXPECT_EQ(Calls("Characters_LevelUp_v3"), 1) << "no second try";
    EXPECT_EQ(heard, (Strings{"level-up failed"}));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
