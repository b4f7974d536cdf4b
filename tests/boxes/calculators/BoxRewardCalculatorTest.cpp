/*
 * Checks the box rolls in two ways. Scripted draws over a small card list pin the exact cards,
 * counts and number of draws, while seeded draws over the shipped tables check rules that must
 * hold whatever is drawn. RollCards sends both kinds of test to one of three roll functions, and
 * the random source passed in decides the outcome, with ScriptedRandom also recording the ranges
 * asked for. The rest covers the currency rolls, the log lines and the conversion of a content
 * into the rows shown. The shipped tables come from a process-wide container, which the fixture
 * loads before each of its tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "boxes/application/calculators/BoxRewardCalculator.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/calculators/BoxRollTestSupport.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"

namespace Tessaly::Swishvale::Application::Calculators::Testing {
namespace {

using Common::CardId;
using Common::CardRarity;
using Data::BoxContentRollRequestData;
using Data::BoxPrizeCardsDropRateConfigData;
using Data::BoxPrizeDropRateConfigData;
using Data::BoxRewardType;
using CardConfigList = BoxRewardCalculator::CardConfigList;
using Stacks = std::vector<std::pair<CardId, int>>;

// Keeps the order and any count of 0, so comparing two lists also checks the order in which the
// cards were chosen.
Stacks AsStacks(const std::vector<Data::BoxCardRewardData>& cards) {
    Stacks stacks;
    for (const auto& card : cards) stacks.emplace_back(card.CardId, card.Count);
    return stacks;
}

// The cards every scripted case rolls over, in this order: three commons A, B, C and a rare
// from level 1, a second rare from level 3, an epic from level 6.
constexpr CardId A = CardId::CleanShot;
constexpr CardId B = CardId::SlowMo;
constexpr CardId C = CardId::Multiplier2x;
constexpr CardId R1 = CardId::Pistons;
constexpr CardId R2 = CardId::Gravity;
constexpr CardId E1 = CardId::FreeZone;

// The pool grows with the level: A, B, C and R1 at level 1, R2 as well from 3, E1 from 6. The
// scripts pick cards by position, so another order here changes what they choose. The rows are
// copied into owned objects one by one because a list of unique pointers cannot be filled from an
// initializer list.
CardConfigList TestCards() {
    const std::vector<std::tuple<CardId, CardRarity, int>> rows = {
        {A, CardRarity::Common, 1}, {B, CardRarity::Common, 1}, {C, CardRarity::Common, 1},
        {R1, CardRarity::Rare, 1},  {R2, CardRarity::Rare, 3},  {E1, CardRarity::Epic, 6}};
    CardConfigList cards;
    for (const auto& [id, rarity, level] : rows) {
        auto card = std::make_unique<Data::CardConfigData>();
        card->Id = id;
        card->Rarity = rarity;
        card->UnlockLevel = level;
        cards.push_back(std::move(card));
    }
    return cards;
}

// A table with fixed currency amounts, so only the cards draw.
BoxContentRollRequestData Request(int level, int total, int unique,
                                  std::vector<BoxPrizeCardsDropRateConfigData> rates) {
    BoxContentRollRequestData request;
    request.PlayerLevel = level;
    request.BoxPrizeDropRateConfig.CurrencyRewards = {{"GO", 50, 50}, {"GM", 2, 2}};
    request.BoxPrizeDropRateConfig.CardRewards.TotalCardsCount = total;
    request.BoxPrizeDropRateConfig.CardRewards.UniqueCardCount = unique;
    request.BoxPrizeDropRateConfig.CardRewards.DropRates = std::move(rates);
    return request;
}

enum class Roll { Normal, Tutorial, FreeTV };

// Lets a table row or a loop name its roll as a value; the three functions take the same arguments
// and return the same kind of list.
std::vector<Data::BoxCardRewardData> RollCards(Roll roll, const BoxContentRollRequestData& request,
                                               const CardConfigList& cards, BoxRollRandom& random) {
    switch (roll) {
        case Roll::Normal:
            return BoxRewardCalculator::RollBoxRewardCards_v2(request, cards, random);
        case Roll::Tutorial:
            return BoxRewardCalculator::RollTutorialBoxRewardCards(request, cards, random);
        case Roll::FreeTV:
            return BoxRewardCalculator::RollFreeTVRepeatableBoxRewardCards(request, cards, random);
    }
    return {};
}

// One scripted roll. The draws and the expected stacks belong together: a change in what the roll
// draws, even one that leaves the result alone, breaks the case.
struct RollCase {
    const char* name;
    Roll roll;
    int level;
    int total;
    int unique;
    std::vector<BoxPrizeCardsDropRateConfigData> rates;
    // Every draw the roll makes, in order.
    std::vector<int> draws;
    Stacks expected;
};

// Shares its name with the namespace Common. Before "::" the language looks for namespaces, types
// and templates and passes over variables, so Common::BoxRarity further down still means the
// namespace.
constexpr auto Common = CardRarity::Common;
constexpr auto Rare = CardRarity::Rare;
constexpr auto Epic = CardRarity::Epic;

// A draw in these scripts is one of three things: a position among the cards that can still be
// picked, a percentage held against a rate, or a number of copies for the top-up. A choice with a
// single outcome takes no draw, so several scripts are shorter than the number of steps suggests.
// The last free TV case shows the percentages plainly: seven draws of 99 miss the rate of 50, and
// the eighth, at 50, takes it.
TEST(BoxRewardCalculatorTest, ScriptedRollsChooseAndCountTheCards) {
    // In "a draw at the percentage takes the rate", 2 picks C from [A, B, C], 40 just meets the
    // rare's 40, and 1 picks R2 from [R1, R2]. One of the three cards is still missing and goes to
    // C, the first chosen, without a draw. In "one card takes the whole top-up", 0 picks A, 4 of
    // the 5 missing copies are drawn, and the last one follows without a draw: 1 + 4 + 1 = 6.
    const std::vector<RollCase> cases = {
        // Guaranteed B, the fill adds A from [A, C], the top-up adds 2 to B and then 1 to A
        // without a draw.
        {"normal: one guaranteed rarity",
         Roll::Normal,
         1,
         5,
         2,
         {{Common, 100}},
         {1, 0, 2},
         {{B, 3}, {A, 2}}},
        {"normal: no cards wanted", Roll::Normal, 1, 0, 2, {{Common, 100}}, {}, {}},
        {"normal: the only guaranteed rarity is above the level",
         Roll::Normal,
         5,
         3,
         1,
         {{Epic, 100}},
         {},
         {}},
        // U is reached by the guaranteed card: the later rates draw nothing.
        {"normal: chance pass stops at the unique count",
         Roll::Normal,
         1,
         2,
         1,
         {{Common, 100}, {Rare, 50}, {Epic, 50}},
         {0},
         {{A, 2}}},
        {"normal: a 0 % rate is never taken",
         Roll::Normal,
         1,
         2,
         2,
         {{Common, 100}, {Rare, 0}},
         {0, 1, 1},
         {{A, 1}, {C, 1}}},
        {"normal: a draw at the percentage takes the rate",
         Roll::Normal,
         3,
         3,
         2,
         {{Common, 100}, {Rare, 40}},
         {2, 40, 1},
         {{C, 2}, {R2, 1}}},
        {"normal: more guaranteed cards than the total",
         Roll::Normal,
         1,
         1,
         2,
         {{Common, 100}, {Rare, 100}},
         {0},
         {{A, 1}, {R1, 1}}},
        {"normal: fewer pool cards than missing takes the pool",
         Roll::Normal,
         1,
         4,
         5,
         {{Common, 100}},
         {0},
         {{A, 2}, {B, 1}, {C, 1}}},
        {"normal: one card takes the whole top-up", Roll::Normal, 1, 6, 1, {{Common, 100}}, {0, 4}, {{A, 6}}},
        {"normal: a rarity guaranteed twice lists a card once",
         Roll::Normal,
         1,
         2,
         2,
         {{Common, 100}, {Common, 100}},
         {0, 0, 1},
         {{A, 1}, {C, 1}}},

        {"tutorial: no cards wanted keeps the chosen at 0",
         Roll::Tutorial,
         2,
         0,
         2,
         {{Common, 100}},
         {1, 10, 0},
         {{B, 0}, {A, 0}}},
        {"tutorial: a 0 % rate is taken on a draw of 0",
         Roll::Tutorial,
         1,
         2,
         2,
         {{Common, 100}, {Rare, 0}},
         {0, 0},
         {{A, 1}, {R1, 1}}},
        // Level 1 caps U = 5 at 3: a rare, a failed pick of A, then C; the top-up adds 3 to A
        // and 1 to the rare.
        {"tutorial: level 1 stops the extra picks at 3",
         Roll::Tutorial,
         1,
         10,
         5,
         {{Common, 100}, {Rare, 50}},
         {0, 60, 1, 10, 0, 5, 0, 0, 0, 2, 3},
         {{A, 5}, {R1, 3}, {C, 2}}},
        {"tutorial: no unique count gives the whole total to the top-up",
         Roll::Tutorial,
         1,
         3,
         0,
         {{Common, 100}},
         {2, 2},
         {{C, 3}}},

        {"free TV: no cards wanted", Roll::FreeTV, 1, 0, 2, {{Common, 100}}, {}, {}},
        // Six failed epic attempts, then the guaranteed rate without a rate draw: A is taken
        // already, then B.
        {"free TV: the seventh attempt falls back on the guaranteed rate",
         Roll::FreeTV,
         1,
         2,
         2,
         {{Common, 100}, {Epic, 1}},
         {0, 1, 1, 50, 1, 50, 1, 50, 1, 50, 1, 50, 1, 50, 99, 0, 0, 40, 1},
         {{A, 1}, {B, 1}}},
        {"free TV: no card left to pick ends the picks",
         Roll::FreeTV,
         1,
         5,
         3,
         {{Rare, 100}},
         {3},
         {{R1, 5}}},
        {"free TV: without a guaranteed rate the seventh attempt draws as before",
         Roll::FreeTV,
         1,
         1,
         1,
         {{Rare, 50}},
         {99, 99, 99, 99, 99, 99, 99, 50},
         {{R1, 1}}},
    };
    const CardConfigList cards = TestCards();
    for (const RollCase& rollCase : cases) {
        SCOPED_TRACE(rollCase.name);
        // A new script for each case, so a case that draws too much or too little does not shift
        // the next one.
        ScriptedRandom random(rollCase.draws);
        const auto request = Request(rollCase.level, rollCase.total, rollCase.unique, rollCase.rates);
        EXPECT_EQ(AsStacks(RollCards(rollCase.roll, request, cards, random)), rollCase.expected);
        // Catches a roll that stops early; one that draws too often already fails inside
        // ScriptedRandom.
        EXPECT_EQ(random.Left(), 0u) << "scripted draws left over";
    }
}

// The first three draws repeat the first scripted case and give the same cards. Then 55 is taken
// for gold and 3 for gems, so the position of each draw shows the order of the rolls.
TEST(BoxRewardCalculatorTest, ContentsRollCardsThenGoldThenGemAndLogThem) {
    const CardConfigList cards = TestCards();
    auto request = Request(1, 5, 2, {{Common, 100}});
    // Gems stand first on purpose: the result still lists gold first, so its order does not come
    // from the table. The second "GO" entry has an amount of 1, which would show if it were used.
    request.BoxPrizeDropRateConfig.CurrencyRewards = {{"GM", 1, 3}, {"GO", 40, 80}, {"GO", 1, 1}};
    ScriptedRandom random({1, 0, 2, 55, 3});
    Platform::LogCapture log;

    const Data::BoxRewardContent content = BoxRewardCalculator::GetBoxRewardContents(request, cards, random);

    EXPECT_EQ(AsStacks(content.CardRewardDataList), (Stacks{{B, 3}, {A, 2}}));
    ASSERT_EQ(content.CurrencyRewardDataList.size(), 2u);
    EXPECT_EQ(content.CurrencyRewardDataList[0].VCType, "GO");
    EXPECT_EQ(content.CurrencyRewardDataList[0].Amount, 55);
    EXPECT_EQ(content.CurrencyRewardDataList[1].VCType, "GM");
    EXPECT_EQ(content.CurrencyRewardDataList[1].Amount, 3);
    // The first "GO" entry is the gold one.
    EXPECT_EQ(random.asked[3], std::make_pair(40, 80));
    // Positions 0 to 2 hold the ranges of the card draws, so the currencies begin at 3.
    EXPECT_EQ(random.asked[4], std::make_pair(1, 3));
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"CardRewardData - CardId: SlowMo - Count: 3",
                                               "CardRewardData - CardId: CleanShot - Count: 2",
                                               "CurrencyRewardData - VCType: GO - Amount: 55",
                                               "CurrencyRewardData - VCType: GM - Amount: 3"}));
}

// Covers a table that lacks one currency and has the bounds of the other reversed. The bounds 9
// and 4 must be asked for as 4 to 9, since ScriptedRandom fails a range whose lower end is not
// below its upper end.
TEST(BoxRewardCalculatorTest, CurrencyOfAnOddTableEndsInAnAmountOrNoEntry) {
    BoxPrizeDropRateConfigData table;
    table.CurrencyRewards = {{"GM", 9, 4}};
    ScriptedRandom random({6});
    EXPECT_FALSE(BoxRewardCalculator::RollBoxRewardGold(table, random).has_value());
    const auto gem = BoxRewardCalculator::RollBoxRewardGem(table, random);
    ASSERT_TRUE(gem.has_value());
    EXPECT_EQ(gem->Amount, 6);
    // One range in the list also shows that the missing gold entry was given up without a draw.
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{4, 9}}))
        << "reversed bounds draw between them";

    // Every roll of a table without currency still ends, with cards only.
    const CardConfigList cards = TestCards();
    // R1 is the one rare open at level 1, so the pick has no choice. It counts 1, and the single
    // missing copy is added without a draw, which gives 2 in all three rolls.
    auto request = Request(1, 2, 1, {{Rare, 100}});
    request.BoxPrizeDropRateConfig.CurrencyRewards.clear();
    for (Roll roll : {Roll::Normal, Roll::Tutorial, Roll::FreeTV}) {
        // With an empty script, any draw at all fails the test.
        ScriptedRandom none({});
        Platform::LogCapture log;
        Data::BoxRewardContent content;
        if (roll == Roll::Normal) content = BoxRewardCalculator::GetBoxRewardContents(request, cards, none);
        if (roll == Roll::Tutorial)
            content = BoxRewardCalculator::GetTutorialBoxRewardContents(request, cards, none);
        if (roll == Roll::FreeTV)
            content = BoxRewardCalculator::GetFreeTVRepeatableBoxRewardContents(request, cards, none);
        EXPECT_EQ(AsStacks(content.CardRewardDataList), (Stacks{{R1, 2}}));
        EXPECT_TRUE(content.CurrencyRewardDataList.empty());
    }
}

// The order of the rows is part of the result: currencies in the order of the content, then cards
// in theirs. The input is compared with a copy taken before the call, so a conversion that
// consumed its lists would be noticed.
TEST(BoxRewardCalculatorTest, ConversionListsCurrencyThenCardsAndLeavesTheContent) {
    Data::BoxRewardContent content;
    content.CurrencyRewardDataList = {{"GO", 120}, {"GM", 5}};
    content.CardRewardDataList = {{CardId::SlowMo, 2}, {CardId::Magnet, 1}};
    const Data::BoxRewardContent before = content;

    std::vector<Data::BoxRewardData> shown = CalculateBoxRewards(content);

    using Row = std::tuple<std::string, CardId, BoxRewardType, int>;
    std::vector<Row> rows;
    for (const auto& entry : shown)
        rows.emplace_back(entry.CardId, entry.CardIdType, entry.RewardType, entry.RewardAmount);
    // The currency rows carry CleanShot as their CardIdType although they are no card. Code that
    // reads a row has to look at RewardType before it uses the card id.
    EXPECT_EQ(rows, (std::vector<Row>{{"Coin", CardId::CleanShot, BoxRewardType::Coin, 120},
                                      {"Gem", CardId::CleanShot, BoxRewardType::Gem, 5},
                                      {"SlowMo", CardId::SlowMo, BoxRewardType::Card, 2},
                                      {"Magnet", CardId::Magnet, BoxRewardType::Card, 1}}));
    EXPECT_EQ(AsStacks(content.CardRewardDataList), AsStacks(before.CardRewardDataList));
    EXPECT_EQ(content.CurrencyRewardDataList.size(), 2u);

    // A copy is its own record.
    Data::BoxRewardData copy = shown[2].Copy();
    copy.RewardAmount = 9;
    EXPECT_EQ(shown[2].RewardAmount, 2);
    EXPECT_EQ(copy.CardId, "SlowMo");

    // A box without cards shows its two currencies; a currency other than gold shows as gems.
    Data::BoxRewardContent plain;
    // The amount of 0 is deliberate too: such an entry still gets its row and is not dropped.
    plain.CurrencyRewardDataList = {{"GO", 50}, {"XX", 0}};
    shown = CalculateBoxRewards(plain);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].RewardType, BoxRewardType::Gem);
    EXPECT_EQ(shown[1].CardId, "Gem");
}

// The shipped box and card configs, loaded as the game loads them.
class ShippedBoxTablesTest : public ::testing::Test {
protected:
    // The data folder is set first, so that the container works with the test's own folder from
    // Init on. The two repositories used below are then loaded one by one.
    void SetUp() override {
        Platform::DataFolder::Set(_folder.Path());
        App::ConfigRepositoryContainer& configs = App::ConfigRepositoryContainer::Instance();
        configs.Init();
        configs.LoadRepository(*configs.GetRepositoryInfo(configs.Get<App::ConfigRepositorySlot::BoxConfig>()));
        configs.LoadRepository(*configs.GetRepositoryInfo(configs.Get<App::ConfigRepositorySlot::CardConfig>()));
        // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
        // both collections without checking again.
        ASSERT_NE(configs.Get<App::ConfigRepositorySlot::BoxConfig>()->DataCollection(), nullptr);
        ASSERT_NE(configs.Get<App::ConfigRepositorySlot::CardConfig>()->DataCollection(), nullptr);
    }

    // Hands out a reference into the container's data, not a copy; the tests below keep pointers
    // into it.
    static const Data::BoxConfigDataCollection& Boxes() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>()->DataCollection();
    }

    Platform::Testing::TempFolder _folder;
    // The loads' lines stay off the console.
    Platform::LogCapture _quiet;
};

// The draws are not scripted here, so the test checks rules instead of results: each card exists,
// is unlocked at the level and has a rarity the table lists, no card comes twice, and the counts
// add up. Each table is rolled 10 x 3 x 4 = 120 times, at every level with all three rolls,
// including rolls the game may not use for that kind of box.
TEST_F(ShippedBoxTablesTest, EveryTableRollsToAnEndAtLevelsOneToTen) {
    std::vector<std::pair<std::string, const BoxPrizeDropRateConfigData*>> tables;
    const Data::BoxConfigDataCollection& boxes = Boxes();
    // Takes the list by reference because the addresses of its entries are stored; pointers into a
    // copy would dangle once the call returns. The position in the list is added to the id, so
    // that a failure names the exact table.
    auto add = [&tables](const std::string& id, const std::vector<BoxPrizeDropRateConfigData>& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            tables.emplace_back(id + " " + std::to_string(i), &list[i]);
    };
    for (const auto& box : boxes.TimedBoxConfigDataList) add(box.Id, box.PrizeDropRateConfigList);
    for (const auto& box : boxes.DefaultBoxConfigDataList) add(box.Id, box.PrizeDropRateConfigList);
    add(boxes.TutorialBoxConfigData.Id, boxes.TutorialBoxConfigData.PrizeDropRateConfigList);
    for (const auto& box : boxes.FreeBoxConfigData.FreeBoxConfigList)
        tables.emplace_back(box.Id, &box.PrizeDropRateConfig);
    // Guards the loops below, which would pass without checking anything if the configs had loaded
    // empty.
    ASSERT_GE(tables.size(), 30u);

    const CardConfigList& cards =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CardConfig>()->GetCardConfigDataList();
    ASSERT_FALSE(cards.empty());
    Platform::LogCapture quiet;
    // One generator with a fixed seed serves all the tables, so a failure comes back on the next
    // run. Adding a table or a repeat changes the draws of everything after it.
    SeededRandom random(2024);
    for (const auto& [name, table] : tables) {
        const auto& rewards = table->CardRewards;
        for (int level = 1; level <= 10; ++level) {
            for (Roll roll : {Roll::Normal, Roll::Tutorial, Roll::FreeTV}) {
                for (int repeat = 0; repeat < 4; ++repeat) {
                    // The roll appears as its number in the enum: 0 for normal, 1 for tutorial, 2
                    // for free TV.
                    SCOPED_TRACE(name + " level " + std::to_string(level) + " roll " +
                                 std::to_string(static_cast<int>(roll)));
                    BoxContentRollRequestData request{level, *table};
                    const auto rolled = RollCards(roll, request, cards, random);
                    std::set<CardId> ids;
                    int sum = 0;
                    for (const auto& entry : rolled) {
                        ids.insert(entry.CardId);
                        sum += entry.Count;
                        const auto found = std::find_if(cards.begin(), cards.end(), [&](const auto& card) {
                            return card->Id == entry.CardId;
                        });
                        // Has to be fatal, because the next checks dereference the iterator.
                        ASSERT_NE(found, cards.end());
                        EXPECT_LE((*found)->UnlockLevel, level);
                        EXPECT_TRUE(
                            std::any_of(rewards.DropRates.begin(), rewards.DropRates.end(),
                                        [&](const auto& rate) { return rate.Rarity == (*found)->Rarity; }));
                    }
                    EXPECT_EQ(ids.size(), rolled.size()) << "a card listed twice";
                    // The lower limit of 1 is for tables with a unique count of 0: a guaranteed
                    // card can still come, as in the scripted tutorial case that ends with three
                    // C.
                    EXPECT_LE(rolled.size(), static_cast<std::size_t>(std::max(rewards.UniqueCardCount, 1)));
                    // A roll may come back empty although the table wants cards, for example when
                    // its one guaranteed rarity is above the level. Once there is a card, the
                    // total must be met exactly.
                    if (!rolled.empty()) {
                        EXPECT_EQ(sum, rewards.TotalCardsCount);
                    }
                }
            }
        }
    }
}

// Takes the first table of each box at level 1. The draws are not known here, so the test checks
// which currencies come and in which order, and leaves their amounts alone.
TEST_F(ShippedBoxTablesTest, CourtOneEpicAndLegendaryBoxesAtLevelOneGiveCurrencyOnly) {
    Platform::LogCapture quiet;
    for (const auto& box : Boxes().TimedBoxConfigDataList) {
        if (box.Rarity != Common::BoxRarity::Epic && box.Rarity != Common::BoxRarity::Legendary) continue;
        SCOPED_TRACE(box.Id);
        // The first entry is read below, so an empty list has to end the test here.
        ASSERT_FALSE(box.PrizeDropRateConfigList.empty());
        // The game's own card configs and generator.
        const Data::BoxRewardContent content =
            BoxRewardCalculator::GetBoxRewardContents({1, box.PrizeDropRateConfigList[0]});
        EXPECT_TRUE(content.CardRewardDataList.empty());
        ASSERT_EQ(content.CurrencyRewardDataList.size(), 2u);
        EXPECT_EQ(content.CurrencyRewardDataList[0].VCType, "GO");
        EXPECT_EQ(content.CurrencyRewardDataList[1].VCType, "GM");
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Application::Calculators::Testing
