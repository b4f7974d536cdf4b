// The card selection's Auto rule and deck building, as the match entry and the later card
// selection screen use them.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "CardsTestFixture.h"
#include "cards/application/helpers/CardSelectionHelper.h"
#include "framework/core/KMissing.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "platform/random/Random.h"

namespace Tessaly::Swishvale::Cards::Testing {
namespace {

using Application::Helpers::CardSelectionHelper;

class CardSelectionHelperTest : public CardsFixture {
protected:
    // The base setup has to come first, since it loads the repositories the configs are written
    // into. The fixed seed makes the random picks the same on each run of the test.
    void SetUp() override {
        CardsFixture::SetUp();
        Platform::Random::SetSeed(5);
        SetConfigs({{CardId::Magnet, 1},
                    {CardId::Gravity, 1},
                    {CardId::SlowMo, 1},
                    {CardId::Pistons, 1},
                    {CardId::XLarge, 9}});
    }
};

// Four owned cards are unlocked, more than the highest limit of 3, so the limit and not the supply
// sets the size.
TEST_F(CardSelectionHelperTest, AutoFillsToTheLevelsLimitWithDistinctOwnedUnlockedCards) {
    Own({{CardId::Magnet, 2},
         {CardId::Gravity, 1},
         {CardId::SlowMo, 1},
         {CardId::Pistons, 1},
         {CardId::XLarge, 3}});
    struct Case {
        int level;
        std::size_t limit;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{5, 3}}) {
        SetLevel(c.level);
        // Repeated because the choice is random. The set drops duplicates, so equal sizes mean
        // that no card was picked twice.
        for (int run = 0; run < 20; ++run) {
            std::vector<CardId> selection;
            CardSelectionHelper::AutoFillDeck(selection);
            ASSERT_EQ(selection.size(), c.limit) << "level " << c.level;
            EXPECT_EQ(std::set<CardId>(selection.begin(), selection.end()).size(), selection.size());
            EXPECT_EQ(std::count(selection.begin(), selection.end(), CardId::XLarge), 0) << "locked below 9";
        }
    }
}

// Level 5 allows three cards, but only Gravity can join: SlowMo's stack is empty, XLarge unlocks
// at 9 and Pistons is not owned. The selection ends at two.
TEST_F(CardSelectionHelperTest, AutoKeepsTheSelectionAndAddsOnlyWhatIsLeft) {
    SetLevel(5);
    Own({{CardId::Magnet, 1}, {CardId::Gravity, 1}, {CardId::SlowMo, 0}, {CardId::XLarge, 3}});
    std::vector<CardId> selection{CardId::Magnet};
    CardSelectionHelper::AutoFillDeck(selection);
    EXPECT_EQ(selection, (std::vector<CardId>{CardId::Magnet, CardId::Gravity}))
        << "the one candidate left: no empty stack, no locked card, nothing twice";
    // Already at the limit, so nothing is added.
    std::vector<CardId> full{CardId::Pistons, CardId::SlowMo, CardId::Magnet};
    CardSelectionHelper::AutoFillDeck(full);
    EXPECT_EQ(full.size(), 3u);
}

// Each selected card moves one copy from the inventory to the deck: Gravity goes from 2 to 1, and
// Magnet's stack disappears with its last copy.
TEST_F(CardSelectionHelperTest, BothDecksAreBuiltThePlayersFromTheSelection) {
    SetLevel(5);
    Own({{CardId::Magnet, 1}, {CardId::Gravity, 2}});
    CardSelectionHelper::BuildDecks({CardId::Magnet, CardId::Gravity});
    EXPECT_EQ(AsStacks(decks->GetDeck(UserType::Player)),
              (Stacks{{CardId::Magnet, 1}, {CardId::Gravity, 1}}));
    EXPECT_EQ(Owned(), (Stacks{{CardId::Gravity, 1}}));
    EXPECT_EQ(Core::MissingLine::Count(log, "CardSelectionHelper", "OpponentManager"), 1)
        << "no opponent manager: its deck is skipped";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Cards::Testing
