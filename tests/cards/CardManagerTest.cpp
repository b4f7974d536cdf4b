/*
 * Checks how the card manager changes the player's stacks and how it answers questions about
 * levels, rarity and duration from the card configs. Each test writes stacks, configs and level
 * straight into the repositories through the fixture, calls the manager, then reads the same
 * repositories back. Side effects are seen through the save flag, the career totals and the log,
 * where a manager left out of its slot shows as one line for each skipped call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardsTestFixture.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Cards::Testing {
namespace {

using Core::MissingLine;

class CardManagerTest : public CardsFixture {
protected:
    // The fixture leaves the tasks slot empty, so every task report is one skip line.
    int TaskReports() const { return MissingLine::Count(log, "CardManager", "TasksManager"); }
};

// The first copies of a card make a new stack and are saved, but count for neither tasks nor the
// career total. The next 3 go to the owned stack, giving 2 + 3 = 5, one task report and 3 more in
// the total.
TEST_F(CardManagerTest, ANewStackReportsNothingAndCopiesAddedToAnOwnedStackReportOnce) {
    Own({{CardId::Magnet, 1}});
    const int totalBefore = TotalCard();

    cards->AddCardToPlayer(CardId::Gravity, 2);
    EXPECT_EQ(Owned(), (Stacks{{CardId::Magnet, 1}, {CardId::Gravity, 2}})) << "appended";
    EXPECT_TRUE(Saved());
    EXPECT_EQ(TaskReports(), 0);
    EXPECT_EQ(TotalCard(), totalBefore) << "a new stack leaves the career card total";

    // Resets the flag, so the next check sees the second save and not the first.
    SetSaved(false);
    cards->AddCardToPlayer(CardId::Gravity, 3);
    EXPECT_EQ(Owned(), (Stacks{{CardId::Magnet, 1}, {CardId::Gravity, 5}})) << "one stack per card";
    EXPECT_TRUE(Saved());
    EXPECT_EQ(TaskReports(), 1);
    EXPECT_EQ(TotalCard(), totalBefore + 3);
    // All copies over all stacks: 1 Magnet and 5 Gravity.
    EXPECT_EQ(cards->GetTotalPlayerCardCount(), 6);

    // Without the statistics manager the report is skipped, the stack still grows.
    managers->Set<Slot::Stats>(nullptr);
    cards->AddCardToPlayer(CardId::Gravity, 1);
    EXPECT_EQ(MissingLine::Count(log, "CardManager", "StatsManager"), 1);
    EXPECT_EQ(Owned(), (Stacks{{CardId::Magnet, 1}, {CardId::Gravity, 6}}));
}

// Stacks keep the place where they first appeared: SlowMo grows from 1 to 4 in front, and Magnet
// is appended with 2 and then grows to 3.
TEST_F(CardManagerTest, AListAddsEachEntryInOrder) {
    Own({{CardId::SlowMo, 1}});
    cards->AddCardListToPlayer({{CardId::Magnet, 2}, {CardId::SlowMo, 3}, {CardId::Magnet, 1}});
    EXPECT_EQ(Owned(), (Stacks{{CardId::SlowMo, 4}, {CardId::Magnet, 3}}));
}

// The used-card total rises by the amount asked for, not the amount removed: asking for 5 Gravity
// with 2 owned drops the stack and adds 5. A card not owned changes nothing and saves nothing.
TEST_F(CardManagerTest, RemovingTakesCopiesDropsAnEmptyStackAndCountsTheWholeAmountAsked) {
    struct Case {
        const char* name;
        Stacks before;
        CardId card;
        int amount;
        Stacks after;
        bool saved;
    };
    const Case cases[] = {
        {"the last copy", {{CardId::Gravity, 1}}, CardId::Gravity, 1, {}, true},
        {"more than owned",
         {{CardId::Gravity, 2}, {CardId::Magnet, 1}},
         CardId::Gravity,
         5,
         {{CardId::Magnet, 1}},
         true},
        {"some copies", {{CardId::Gravity, 3}}, CardId::Gravity, 1, {{CardId::Gravity, 2}}, true},
        {"a card not owned", {{CardId::Magnet, 1}}, CardId::Gravity, 1, {{CardId::Magnet, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.before);
        // Cleared for each case, because the flag would otherwise still be set from the one
        // before.
        SetSaved(false);
        // The total keeps growing over the cases, so each case compares the difference.
        const int usedBefore = TotalUsedCard();
        cards->RemoveCardFromPlayer(c.card, c.amount);
        EXPECT_EQ(Owned(), c.after);
        EXPECT_EQ(Saved(), c.saved);
        EXPECT_EQ(TotalUsedCard() - usedBefore, c.saved ? c.amount : 0) << "the used-card total";
    }
}

// The smaller of the level and 3: level 2 gives 2, level 7 still gives 3.
TEST_F(CardManagerTest, TheSelectableCountGrowsWithTheFirstTwoLevelsThenStaysAtTheDeckMaximum) {
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& [level, count] : cases) {
        SetLevel(level);
        EXPECT_EQ(cards->GetSelectableCardCountByLevel(), count) << "level " << level;
    }
}

TEST_F(CardManagerTest, LockedCardsAreListedOnceByUnlockLevelAndEqualLevelsKeepConfigOrder) {
    // At level 1 all four are locked and sort to 2, 4, 6, 6. CleanShot and Pistons tie at 6 and
    // stay in config order, which needs a stable sort.
    SetConfigs({{CardId::CleanShot, 6}, {CardId::SlowMo, 2}, {CardId::Pistons, 6}, {CardId::Gravity, 4}});
    SetLevel(1);
    EXPECT_EQ(cards->GetLockedCardIdList(),
              (Ids{CardId::SlowMo, CardId::Gravity, CardId::CleanShot, CardId::Pistons}));

    // A card configured twice is listed once, by its first config's level.
    SetConfigs({{CardId::SlowMo, 5}, {CardId::Gravity, 4}, {CardId::SlowMo, 2}});
    EXPECT_EQ(cards->GetLockedCardIdList(), (Ids{CardId::Gravity, CardId::SlowMo}));
    EXPECT_EQ(cards->GetAllCardList(), (Ids{CardId::SlowMo, CardId::Gravity, CardId::SlowMo}));
}

// A card is locked only while its unlock level is above the player's: at level 4, CleanShot with 6
// is locked, while Pistons and Gravity with 4 are open and also make up the list for this level.
TEST_F(CardManagerTest, AtItsExactUnlockLevelACardIsUnlockedAndListedAsReachedAtThisLevel) {
    SetConfigs({{CardId::CleanShot, 6, CardRarity::Rare},
                {CardId::SlowMo, 2, CardRarity::Epic},
                {CardId::Pistons, 4, CardRarity::Epic},
                {CardId::Gravity, 4, CardRarity::Rare}});
    SetLevel(4);
    EXPECT_FALSE(cards->IsCardLocked(CardId::Gravity));
    EXPECT_FALSE(cards->IsCardLocked(CardId::SlowMo));
    EXPECT_TRUE(cards->IsCardLocked(CardId::CleanShot));
    EXPECT_EQ(cards->GetListOfCardsEqualToPlayerLevel(), (Ids{CardId::Pistons, CardId::Gravity}));
    EXPECT_EQ(cards->GetUnlockedCardIdList(), (Ids{CardId::SlowMo, CardId::Pistons, CardId::Gravity}));
    EXPECT_EQ(cards->GetLockedCardIdList(), (Ids{CardId::CleanShot}));
    EXPECT_EQ(cards->GetUnlockedCardIdListByRarity(CardRarity::Rare), (Ids{CardId::Gravity}));
    EXPECT_EQ(cards->GetCardRarity(CardId::SlowMo), CardRarity::Epic);
}

TEST_F(CardManagerTest, TheRarityListHoldsTheStoredStacksInInventoryOrder) {
    SetConfigs({{CardId::Gravity, 1, CardRarity::Rare},
                {CardId::Magnet, 1, CardRarity::Rare},
                {CardId::SlowMo, 1, CardRarity::Common}});
    // Magnet stands before Gravity here but after it in the configs, which shows whose order the
    // list follows.
    Own({{CardId::Magnet, 2}, {CardId::SlowMo, 1}, {CardId::Gravity, 4}, {CardId::XLarge, 1}});
    std::vector<Data::CardData*> rare = cards->GetPlayerCardListByRarity(CardRarity::Rare);
    ASSERT_EQ(rare.size(), 2u) << "a card without a config has no rarity to match";
    EXPECT_EQ(rare[0], cards->GetCardPlayerData(CardId::Magnet));
    EXPECT_EQ(rare[1], cards->GetCardPlayerData(CardId::Gravity));
    // The list points into the stored stacks, so writing through it changes the inventory. Adding
    // or removing stacks can move them and leave such pointers invalid.
    rare[1]->Count = 9;
    EXPECT_EQ(Owned()[2], (std::pair{CardId::Gravity, 9})) << "the stored object itself";
}

// The fixture empties the character and opponent slots, so no character can alter the duration for
// either side, and the synergy question is answered with false.
TEST_F(CardManagerTest, WithoutCharactersOrAnOpponentTheDurationIsTheConfiguredOne) {
    SetConfigs({{CardId::SlowMo, 1, CardRarity::Common, 7.5f}});
    EXPECT_FLOAT_EQ(cards->GetCardDuration(CardId::SlowMo, UserType::Enemy), 7.5f);
    EXPECT_FLOAT_EQ(cards->GetCardDuration(CardId::SlowMo, UserType::Player), 7.5f);
    EXPECT_EQ(MissingLine::Count(log, "CardManager", "CharacterManager"), 2) << "one per duration asked";
    EXPECT_FALSE(cards->DoesCardHaveCharacterSynergy("1", CardId::SlowMo));
}

// Lookups of a missing config return null, while the other questions fall back to an answer:
// locked even at level 50, Common, and 0 seconds.
TEST_F(CardManagerTest, ACardWithoutAConfigIsLockedCommonAndLastsNoTimeAndSaysSo) {
    SetConfigs({{CardId::SlowMo, 1, CardRarity::Epic, 7.5f}});
    EXPECT_EQ(cards->GetCardConfigData(CardId::Magnet), nullptr);
    EXPECT_EQ(cards->GetOriginalCardConfigData(CardId::Magnet), nullptr);
    ASSERT_NE(cards->GetOriginalCardConfigData(CardId::SlowMo), nullptr);
    EXPECT_NE(cards->GetOriginalCardConfigData(CardId::SlowMo), cards->GetCardConfigData(CardId::SlowMo))
        << "the published copy, not the config in use";

    SetLevel(50);
    EXPECT_TRUE(cards->IsCardLocked(CardId::Magnet));
    EXPECT_EQ(cards->GetCardRarity(CardId::Magnet), CardRarity::Common);
    EXPECT_FLOAT_EQ(cards->GetCardDuration(CardId::Magnet, UserType::Player), 0.0f);
    // The three fallback answers account for the three warnings; the two null lookups add none.
    int warnings = 0;
    for (const Platform::LogLine& line : log.Lines())
        if (line.level == Platform::LogLevel::Warning && line.text.find("Magnet") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 3) << "one line for each answer given without a config";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Cards::Testing
