#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/DezaZevorTestSupport.h"
#include "platform/random/Random.h"

// How a DezaZevor round is decided when it starts: fouls spread over series whose last round is
// safe, forced after a stretch without one, likelier once a series fouled; prize rarities dealt
// from a bag that meets the range's guarantees; the prize card falling back to lower rarities.
// Rounds are started one by one (the delayed steps never run: no frame passes), each draw
// scripted.
namespace Tessaly::Swishvale::Testing {
namespace {

using Data::DezaZevorCardPoolConfigData;
using Data::DezaZevorSeriesCardPoolConfigData;
using Data::DezaZevorSeriesFailPercentageConfigData;
using Data::DezaZevorSeriesForceFailPercentageConfigData;

class DezaZevorRoundDecisionTest : public DezaZevorTest {
protected:
    // Starts a run and its first `rounds` rounds, each foul roll scripted in turn.
    std::vector<bool> Fouls(int rounds, std::vector<float> rolls) {
        random.percentages.assign(rolls.begin(), rolls.end());
        manager->StartGame();
        std::vector<bool> fouls;
        for (int i = 0; i < rounds; ++i) {
            manager->StartRound();
            fouls.push_back(manager->GetCurrentRoundData()->IsFoulCard);
        }
        return fouls;
    }
    std::vector<CardRarity> Rarities() const {
        std::vector<CardRarity> rarities;
        for (const auto& round : manager->ActiveDezaZevorGameplayData()->RoundDataList)
            rarities.push_back(round.CardRarity);
        return rarities;
    }
};

TEST_F(DezaZevorRoundDecisionTest, TheLastRoundOfEverySeriesNeverFouls) {
    Config().SeriesFailPercentageConfigDataList = {{1, 20, 100.0f, 100.0f}};
    Config().SeriesForceFailPercentageConfigDataList = {{1, 4, 5, 0.0f}};
    Config().EveryGuaranteeRoundCount = 5;
    const std::vector<bool> fouls = Fouls(15, {});
    for (int round = 1; round <= 15; ++round)
        EXPECT_EQ(fouls[static_cast<std::size_t>(round - 1)], round % 5 != 0) << "round " << round;
    EXPECT_EQ(random.percentageDraws, 12) << "a guaranteed round draws nothing";

    // A series of one round: every round is guaranteed.
    Config().EveryGuaranteeRoundCount = 1;
    manager->FinishGame();
    EXPECT_EQ(Fouls(6, {}), std::vector<bool>(6, false));
}

TEST_F(DezaZevorRoundDecisionTest, AFoulRaisesTheChanceForTheRestOfItsSeriesOnly) {
    Config().EveryGuaranteeRoundCount = 5;
    Config().SeriesFailPercentageConfigDataList = {{1, 10, 40.0f, 60.0f}};
    // Rolls of 50 foul at the failed-series chance (60) and not at the default one (40).
    EXPECT_EQ(Fouls(7, {90, 0, 50, 50, 50, 50}),
              (std::vector<bool>{false, true, true, true, false, false, false}))
        << "round 5 is guaranteed; round 6 opens a new series";
    EXPECT_EQ(random.percentageDraws, 6);
}

TEST_F(DezaZevorRoundDecisionTest, AForcedRoundFoulsExactlyWhenItsSpanHadNoFoul) {
    Config().EveryGuaranteeRoundCount = 5;
    Config().SeriesForceFailPercentageConfigDataList = {{1, 3, 4, 0.0f}};
    Config().SeriesFailPercentageConfigDataList = {{1, 10, 50.0f, 50.0f}};
    EXPECT_EQ(Fouls(4, {90, 90, 90}), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(random.percentageDraws, 3) << "the forced round draws nothing";

    manager->FinishGame();
    random.percentageDraws = 0;
    EXPECT_EQ(Fouls(4, {90, 0, 90, 90}), (std::vector<bool>{false, true, false, false}))
        << "after a foul in the span the forced round falls back to the chances";
    EXPECT_EQ(random.percentageDraws, 4);
}

TEST_F(DezaZevorRoundDecisionTest, TheFoulRollLiesBelowOneHundredSoTheEndsAreCertain) {
    Config().SeriesFailPercentageConfigDataList = {{1, 1, 100.0f, 100.0f}, {2, 2, 0.0f, 0.0f}};
    EXPECT_EQ(Fouls(2, {99.9999f, 0.0f}), (std::vector<bool>{true, false}));
    EXPECT_EQ(Fouls(3, {}).back(), false) << "a round no row covers never fouls";

    Platform::Random::SetSeed(7);
    Application::Managers::DezaZevorRandom& shared = Application::Managers::DezaZevorRandom::Shared();
    for (int i = 0; i < 20000; ++i) {
        const float roll = shared.Percentage();
        ASSERT_GE(roll, 0.0f);
        ASSERT_LT(roll, 100.0f);
    }
}

TEST_F(DezaZevorRoundDecisionTest, TheRarityBagHoldsTheOwedGuaranteesAndFillersForTheRoundsLeft) {
    Config().SeriesCardPoolConfigDataList = {
        {1, 5, {{CardRarity::Epic, 1}}, {CardRarity::Common, CardRarity::Common, CardRarity::Rare}}};
    manager->StartGame();

    // Round 1: Epic and four fillers; the fifth entry drawn is the Epic: 1 in 5.
    random.indices = {2, 2, 2, 2, 0};
    manager->StartRound();
    EXPECT_EQ(random.indexCounts, (std::vector<int>{3, 3, 3, 3, 5, 1}))
        << "four filler draws, the bag of five, then the prize among one unlocked card";
    EXPECT_EQ(Round(0).CardRarity, CardRarity::Epic);

    // Once drawn, the rest of the range draws from fillers only: round 2's bag is four fillers.
    random.indexCounts.clear();
    random.indices = {0, 1, 2, 2, 3};
    manager->StartRound();
    EXPECT_EQ(random.indexCounts, (std::vector<int>{3, 3, 3, 3, 4, 1}));
    EXPECT_EQ(Round(1).CardRarity, CardRarity::Rare) << "the fourth filler drawn";
}

TEST_F(DezaZevorRoundDecisionTest, AGuaranteeStillOwedInTheLastRoundOfItsRangeIsCertain) {
    Config().SeriesCardPoolConfigDataList = {
        {1, 5, {{CardRarity::Epic, 1}}, {CardRarity::Common, CardRarity::Common, CardRarity::Rare}},
        {7, 8, {{CardRarity::Rare, 3}}, {CardRarity::Common}}};
    manager->StartGame();
    for (int round = 1; round <= 4; ++round) {
        // Round r's bag is the Epic and 5 - r Common fillers; its last entry is drawn, then
        // the prize card.
        random.indices.assign(static_cast<std::size_t>(5 - round), 0);
        random.indices.push_back(5 - round);
        random.indices.push_back(0);
        manager->StartRound();
    }
    random.indexCounts.clear();
    manager->StartRound();
    EXPECT_EQ(random.indexCounts, (std::vector<int>{1, 1})) << "round 5's bag is the Epic alone";
    EXPECT_EQ(Rarities(), (std::vector<CardRarity>{CardRarity::Common, CardRarity::Common, CardRarity::Common,
                                                   CardRarity::Common, CardRarity::Epic}));

    // Round 6 lies in no range: Common without a draw. Round 7 owes three Rares in two rounds:
    // the bag gets no fillers.
    random.indexCounts.clear();
    manager->StartRound();
    manager->StartRound();
    EXPECT_EQ(Round(5).CardRarity, CardRarity::Common);
    EXPECT_EQ(random.indexCounts, (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(Round(6).CardRarity, CardRarity::Rare);
}

TEST_F(DezaZevorRoundDecisionTest, ThePrizeFallsBackFromEpicToRareToCommonToAnyUnlockedCard) {
    struct Case {
        std::string name;
        std::vector<DezaZevorCardRow> cards;
        CardRarity drawn;
        CardId prize;
    };
    const std::vector<Case> cases = {
        {"an unlocked Epic",
         {{CardId::Magnet, 1, CardRarity::Epic}, {CardId::SlowMo, 1, CardRarity::Rare}},
         CardRarity::Epic,
         CardId::Magnet},
        {"Epic locked: a Rare",
         {{CardId::Magnet, 9, CardRarity::Epic},
          {CardId::SlowMo, 1, CardRarity::Rare},
          {CardId::DrDiet, 1, CardRarity::Common}},
         CardRarity::Epic,
         CardId::SlowMo},
        {"no Rare: a Common",
         {{CardId::Magnet, 9, CardRarity::Epic}, {CardId::DrDiet, 1, CardRarity::Common}},
         CardRarity::Epic,
         CardId::DrDiet},
        {"no Rare nor Common: any unlocked card",
         {{CardId::Magnet, 1, CardRarity::Epic}, {CardId::DrDiet, 9, CardRarity::Common}},
         CardRarity::Rare,
         CardId::Magnet},
        {"nothing unlocked: CleanShot",
         {{CardId::Magnet, 9, CardRarity::Epic}, {CardId::DrDiet, 9, CardRarity::Common}},
         CardRarity::Common,
         CardId::CleanShot},
    };
    for (const Case& c : cases) {
        SetCards(c.cards);
        EXPECT_EQ(manager->CalculateCardId(c.drawn), c.prize) << c.name;
    }

    // The round keeps the rarity it drew, even when its card fell back.
    SetCards({{CardId::DrDiet, 1, CardRarity::Common}});
    Config().SeriesCardPoolConfigDataList = {{1, 1, {{CardRarity::Epic, 1}}, {}}};
    manager->StartGame();
    manager->StartRound();
    EXPECT_EQ(Round(0).CardRarity, CardRarity::Epic);
    EXPECT_EQ(Round(0).CardId, CardId::DrDiet);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
