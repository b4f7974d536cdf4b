/*
 * Checks how a random opponent is put together from the player's record and the configuration,
 * covering name, level, win streak, accuracy, pace, character and cards. A test edits the
 * fixture's live configuration, generates opponents and compares their fields with what the edited
 * rows allow. Chance is handled in two ways: either the rows leave a single possible outcome, or
 * many draws are collected and the whole set is compared. Steps inside a test build on the
 * settings made before them, so their order matters. Fallbacks are checked through the captured
 * log, whose lines add up over a test, so an exact count also covers the steps before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "OpponentTestSupport.h"
#include "common/CardConfigData.h"
#include "common/CharacterData.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Common::BallPoint;
using Common::CardId;
using Common::CharacterPeriod;

// The accuracy record a test recognises by its clean-shot percentage.
Data::AIShotConfigData Marked(float mark) {
    // The other fields keep their initial values, so the mark alone tells which configuration row
    // a generated opponent took its record from.
    Data::AIShotConfigData record;
    record.CleanShotPossibility = mark;
    return record;
}

int Warnings(const Platform::LogCapture& log, const std::string& part) {
    // A line counts only when it holds both the manager's tag and the given part. Its level is not
    // looked at, so a matching line of another level would count as well.
    return static_cast<int>(
        std::count_if(log.Lines().begin(), log.Lines().end(), [&](const Platform::LogLine& line) {
            return line.text.find("[OpponentManager]") != std::string::npos &&
                   line.text.find(part) != std::string::npos;
        }));
}

class OpponentManagerTest : public OpponentFixture {};

TEST_F(OpponentManagerTest, AvatarsAreOnlyZeroToThree) {
    std::set<std::string> seen;
    // The set must equal all four ids, so 400 draws are made to leave practically no chance of
    // missing one. An id outside the range would fail the same comparison.
    for (int i = 0; i < 400; ++i) seen.insert(opponent->GetRandomAvatarId());
    EXPECT_EQ(seen, (std::set<std::string>{"0", "1", "2", "3"}));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(seen.contains(Generate().ProfileData.AvatarId));
}

TEST_F(OpponentManagerTest, ANumberedNameNeverRepeatsANumberThePlayersNameHolds) {
    // Without predefined names every opponent gets a numbered name, so the rule meets many draws.
    NameList().clear();
    // The rule looks for the drawn number as text inside the player's name. With "Ace7" the number
    // 7 is refused, while 77 is allowed because "77" does not occur in the name.
    SetPlayerName("Ace7");
    for (int i = 0; i < 300; ++i) {
        const std::string name = Generate().ProfileData.Name.value_or("");
        // This has to stop the test on failure: "Player_" is seven characters long, and substr(7)
        // below throws on a shorter name.
        ASSERT_EQ(name.rfind("Player_", 0), 0u) << name;
        EXPECT_EQ(std::string("Ace7").find(name.substr(7)), std::string::npos) << name;
        EXPECT_NE(name, "Player_7");
    }
    EXPECT_GT(Warnings(log, "the name list is empty"), 0) << "the empty list is told";
    // A numbered name does not enter the used list, even after 300 opponents.
    EXPECT_TRUE(UsedNames().empty());

    // The same draws for a player whose name holds the drawn number: the name is drawn again.
    NameList() = {"Ada", "Bo"};
    int replays = 0;
    for (int i = 0; i < 40; ++i) {
        // Copying the generator keeps its state, so putting the copy back makes the second
        // opponent start from the same draws as the first.
        const Platform::Random before = random;
        SetPlayerName("Zed");
        const std::string first = Generate().ProfileData.Name.value_or("");
        // Only a numbered first name can be replayed. It also leaves the used list as it was, so
        // the replay starts from the same list as well as the same random state.
        if (first.rfind("Player_", 0) != 0) continue;
        random = before;
        // If the first name was Player_42, the player becomes "Zed42!". The replay draws 42 again,
        // finds it in the middle of that name and has to go on to something else, which may also
        // be a predefined name.
        const std::string holder = "Zed" + first.substr(7) + "!";
        SetPlayerName(holder);
        const std::string second = Generate().ProfileData.Name.value_or("");
        EXPECT_NE(second, first);
        if (second.rfind("Player_", 0) == 0) {
            EXPECT_EQ(holder.find(second.substr(7)), std::string::npos) << second;
        }
        ++replays;
    }
    // Guards against an empty pass: without enough numbered first names the loop would have
    // checked next to nothing.
    EXPECT_GT(replays, 5);
}

TEST_F(OpponentManagerTest, PredefinedNamesAreUsedUpBeforeAnyRepeatsAndTheUsedListIsSaved) {
    // The distinct field is the number of different names in the list, which is how long the used
    // list may grow before it starts over.
    struct Case {
        const char* name;
        std::vector<std::string> list;
        std::size_t distinct;
    };
    const Case cases[] = {
        {"distinct names", {"Ada", "Bo", "Cy"}, 3},
        // Repeated names run out of unused distinct ones while the used list is still shorter.
        {"a repeated name", {"Ada", "Ada", "Bo"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NameList() = c.list;
        UsedNames().clear();
        SetPlayerName("Zed");
        int restarts = 0;
        for (int i = 0; i < 200; ++i) {
            // This must be a copy, because generating an opponent changes the used list. The value
            // after the call can be read in place.
            const std::vector<std::string> before = UsedNames();
            const std::string name = Generate().ProfileData.Name.value_or("");
            const std::vector<std::string>& after = UsedNames();
            // Numbered names turn up between predefined ones even while the list has names, and
            // they must leave the used list untouched.
            if (name.rfind("Player_", 0) == 0) {
                EXPECT_EQ(after, before);
                continue;
            }
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(after.back(), name);
            // A list that shrinks to one entry has been restarted. With Ada, Bo and Cy, three used
            // names are followed by a list holding just the new one; with Ada, Ada and Bo that
            // happens after two. The very first name also gives a size of one, but the list was
            // empty before it, so it is not a restart.
            if (after.size() == 1 && !before.empty()) {
                ++restarts;
                EXPECT_EQ(before.size(), c.distinct) << "the list starts over only once every name is used";
            } else {
                EXPECT_EQ(std::count(before.begin(), before.end(), name), 0)
                    << name << " given twice in a round";
            }
        }
        // Makes sure the restart branch above really ran several times in both cases.
        EXPECT_GT(restarts, 3);
    }
    EXPECT_GT(Warnings(log, "every distinct name is used"), 0) << "the repeated name's early restart is told";
    // Each predefined name is saved with the player's files as it is given.
    ASSERT_FALSE(UsedNames().empty());
    // The quotes around the name make the search match a whole stored string, not a piece of a
    // longer name.
    EXPECT_NE(folders.ReadStored("Data/Common/OpponentName").find("\"" + UsedNames().back() + "\""),
              std::string::npos);
}

TEST_F(OpponentManagerTest, ThePremiumRatioListIsWalkedInItsOwnOrder) {
    using Application::Managers::OpponentManager;
    Data::PremiumCharacterRatioList ratios;
    ratios.Entries = {{"A", 30}, {"B", 70}};
    // Weights are added up in list order, and an entry wins when the draw is not above the running
    // total. The upper edge is included: draw 30 still gives A, and 31 is the first to give B.
    // Over draws 0 to 99 that is 31 for A and 69 for B.
    for (int draw = 0; draw <= 30; ++draw)
        EXPECT_EQ(OpponentManager::ChooseRatioListEntry(ratios, draw), "A") << draw;
    for (int draw = 31; draw <= 99; ++draw)
        EXPECT_EQ(OpponentManager::ChooseRatioListEntry(ratios, draw), "B") << draw;
    Data::PremiumCharacterRatioList dataOrder;
    // The same weights in reverse order show that entries are not sorted first. Draw 0 now lands
    // on B, and 71 is the first draw past B's total of 70.
    dataOrder.Entries = {{"B", 70}, {"A", 30}};
    EXPECT_EQ(OpponentManager::ChooseRatioListEntry(dataOrder, 0), "B");
    EXPECT_EQ(OpponentManager::ChooseRatioListEntry(dataOrder, 71), "A");
    // The total is 100, so draw 101 passes every entry and the result is an empty id.
    EXPECT_EQ(OpponentManager::ChooseRatioListEntry(ratios, 101), "") << "weights short of the draw";
}

TEST_F(OpponentManagerTest, TheShownWinStreakStaysBelowThePlayersStreakPlusTheLimit) {
    OnlyLevel("1", 3);
    OpponentStats().WinStreakPlayerLimitValue = 2;
    // Each row holds a level, a least streak and a greatest streak. Level 3 takes the second row,
    // and the 9s in the first would show up at once if the wrong row were used.
    OpponentStats().WinStreakConfigDataList = {{1, 9, 9}, {3, 0, 5}};
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(Generate("1", 0).WinStreak);
    // The player's streak of 0 plus the limit of 2 gives 2, which is itself excluded, so only 0
    // and 1 remain of the row's 0 to 5.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));

    // A range the player's streak empties: the row's least streak, told.
    OpponentStats().WinStreakConfigDataList = {{3, 4, 8}};
    EXPECT_EQ(Generate("1", 0).WinStreak, 4);
    EXPECT_EQ(Warnings(log, "DrawWinStreak: the range"), 1);
    // A level without a row takes the last row.
    OnlyLevel("1", 7);
    OpponentStats().WinStreakConfigDataList = {{3, 0, 1}, {5, 2, 3}};
    // The player's streak of 10 puts the limit at 12, so the row alone decides. It runs from 2 to
    // 3 and the expected value is exactly 2, so the row's upper end is not drawn either.
    EXPECT_EQ(Generate("1", 10).WinStreak, 2);
}

TEST_F(OpponentManagerTest, TheLevelRollTakesThePlayersRangeFirstAndNeverFallsBelowTheMinimum) {
    // Level 2 has a chance of 0 and level 5 a chance of 1, so the court's table can give only 5.
    // The player's range below gives only 9, which makes the source of each level plain.
    Levels().AILevelCourtConfigDataList = {{"1", {{2, 0.0f}, {5, 1.0f}}}};
    Levels().AILevelRangeCourtConfigDataList = {{{1.0f, 3.0f}, "1", {{9, 1.0f}}}};
    // Level 3 is the upper end of the range 1 to 3 and still belongs to it.
    SetPlayerLevel(3);
    EXPECT_EQ(Generate("1").Level, 9) << "the player's range";
    SetPlayerLevel(4);
    EXPECT_EQ(Generate("1").Level, 5) << "outside the range: the court's table";
    // The court's table gives 5, and the minimum of 8 raises it.
    EXPECT_EQ(Generate("1", 0, 8).Level, 8) << "the caller's minimum";
    // A court without a table gets level 1, told.
    EXPECT_EQ(Generate("nowhere").Level, 1);
    EXPECT_EQ(Warnings(log, "has no level table"), 1);
}

TEST_F(OpponentManagerTest, AccuracyComesFromTheManipulatedCourtThenTheCourtRollThenTheLevelTable) {
    Shots().ManipulatedAIShotConfigData.ManipulatedMatchCount = 2;
    Shots().ManipulatedAIShotConfigData.ManipulationOverriddenMatches.clear();
    Shots().ManipulatedAIShotConfigData.CourtBasedAIShotConfigDataList = {{"1", Marked(11)}};
    // Each source has marks in its own tens: 11 for the manipulated court, 21 and 22 for the court
    // roll, 31 to 36 for the level table. Court 2 has a roll entry with no rows, which must fall
    // through just as a court without any entry does.
    Shots().ShotRollCourtConfigDataList = {{"1", {{0.0f, Marked(21)}, {5.0f, Marked(22)}}}, {"2", {}}};
    Shots().ShotLevelConfigDataList = {{1, Marked(31)}, {3, Marked(33)}, {6, Marked(36)}};
    struct Case {
        const char* name;
        std::string court;
        int careerMatches;
        int level;
        float mark;
    };
    const Case cases[] = {
        {"a manipulated match", "1", 2, 3, 11},
        {"past the manipulated matches: the court roll", "1", 3, 3, 22},
        {"an empty court roll: the level table", "2", 3, 3, 33},
        {"a court without a roll", "3", 3, 1, 31},
        {"above the last level: the last row", "3", 3, 20, 36},
        {"a level between rows: the nearest lower row", "3", 3, 4, 33},
        {"below every row: the lowest row", "3", 3, 0, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a manipulated count of 2, two career matches still count as manipulated and three
        // do not.
        SetCareer(c.careerMatches, 0, 0);
        OnlyLevel(c.court, c.level);
        // The last argument is the minimum level. It is 0 here so that the case with level 0
        // reaches the level table without being raised.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Generate(c.court, 0, 0).ShotConfigData.CleanShotPossibility, c.mark);
    }
    EXPECT_GT(Warnings(log, "no row for level 4"), 0) << "a gap is told";
}

TEST_F(OpponentManagerTest, ShownRatiosAndPaceFollowTheStatisticsRowAndTheCourt) {
    // There is no row for level 12, so the row for level 10 applies. The low numbers in the row
    // for level 1 would fall outside the checked ranges.
    OnlyLevel("1", 12);
    OpponentStats().ShotRatioConfigDataList = {{1, {1, 2}, {3, 4}, {5, 6}},
                                               {10, {40, 50}, {30, 35}, {20, 20}}};
    Shots().ManipulatedAIShotConfigData.ManipulatedMatchCount = 0;
    Shots().ManipulatedAIShotConfigData.ManipulationOverriddenMatches.clear();
    SetCareer(4, 0, 0);
    Shots().ShootTimeCourtConfigDataList = {{"1", {1.5f, 2.5f}}};
    Shots().ManipulatedAIShotConfigData.ManipulatedCourtShotTimeConfigList = {{"1", {0.2f, 0.3f}}};
    for (int i = 0; i < 20; ++i) {
        const Data::OpponentInfo& info = Generate("1");
        EXPECT_GE(info.ShotCount1PointRatio, 40.0f);
        EXPECT_LE(info.ShotCount1PointRatio, 50.0f);
        EXPECT_GE(info.ShotCount2PointRatio, 30.0f);
        EXPECT_LE(info.ShotCount2PointRatio, 35.0f);
        EXPECT_EQ(info.ShotCount3PointRatio, 20.0f);
        EXPECT_EQ(info.ShootTimeRange, (Utilities::MinMaxEntity{1.5f, 2.5f}));
    }
    // Zero career matches is not above the count of 0, so this match is still manipulated and
    // takes the manipulated pace. The four matches set earlier kept the loop on the court's own
    // pace.
    SetCareer(0, 0, 0);
    EXPECT_EQ(Generate("1").ShootTimeRange, (Utilities::MinMaxEntity{0.2f, 0.3f}))
        << "a manipulated match's pace";
    Data::OpponentStatsShotRatioConfigData row{1, {1, 1}, {2, 2}, {3, 3}};
    // The row has ranges for one, two and three points. A value outside those gives a ratio of 0.
    EXPECT_EQ(opponent->GetRandomShotCountRatio(static_cast<BallPoint>(4), row), 0.0f);
}

TEST_F(OpponentManagerTest, CharactersFollowTheUnlockLevelAndThePremiumRule) {
    Data::CharacterConfigDataRepositoryCollection& characters = Characters();
    // Opponent levels pick the branch: 2 is below this level and gets a default character, 6 lies
    // between it and MaxLevel and follows the ratio list, and 9 is above MaxLevel and draws over
    // all periods.
    characters.RequiredLevelToUnlock = 5;
    Data::DefaultCharacterConfigData rookie;
    rookie.Id = "rookie";
    rookie.UnlockLevel = 1;
    rookie.CharacterPeriodConfigDataList = {{CharacterPeriod::Rookie, 3, {}, {}}};
    Data::DefaultCharacterConfigData later = rookie;
    later.Id = "later";
    later.UnlockLevel = 3;
    characters.DefaultCharacterConfigDataList = {rookie, later};
    Data::PremiumCharacterConfigData star;
    star.Id = "star";
    star.Type = Data::CharacterType::Premium;
    star.UnlockLevel = 5;
    // The second value is the number of levels in the period, so the star has 2 Rookie and 4
    // AllStar levels, 6 in total.
    star.CharacterPeriodConfigDataList = {{CharacterPeriod::Rookie, 2, {}, {}},
                                          {CharacterPeriod::AllStar, 4, {}, {}}};
    characters.PremiumCharacterConfigDataList = {star};
    PremiumRule().MaxLevel = 8;
    PremiumRule().Period = CharacterPeriod::AllStar;
    PremiumRule().RatioList.Entries = {{"star", 100}};

    // Below the unlock level: a purchased default character in its Rookie period.
    OnlyLevel("1", 2);
    for (int i = 0; i < 20; ++i) {
        const Data::OpponentInfo& info = Generate();
        ASSERT_NE(info.CharacterData, nullptr);
        // The type has to be asserted before the cast, because static_cast does no check of its
        // own at run time.
        ASSERT_EQ(info.CharacterData->Type, Data::CharacterType::Default);
        const auto* character = static_cast<const Data::DefaultCharacterData*>(info.CharacterData.get());
        EXPECT_EQ(character->Id, "rookie") << "only unlocked ones";
        EXPECT_TRUE(character->IsPurchased);
        EXPECT_EQ(character->ActivePeriod, CharacterPeriod::Rookie);
        EXPECT_GE(character->PeriodLevel, 1);
        EXPECT_LE(character->PeriodLevel, 3);
        EXPECT_EQ(character->TotalLevel, character->PeriodLevel);
        EXPECT_EQ(info.CharacterConfigData->Id, "rookie");
    }
    // At or below MaxLevel: the ratio list's character in the rule's period, below its top level.
    OnlyLevel("1", 6);
    for (int i = 0; i < 20; ++i) {
        const Data::OpponentInfo& info = Generate();
        ASSERT_NE(info.CharacterData, nullptr);
        ASSERT_EQ(info.CharacterData->Type, Data::CharacterType::Premium);
        const auto* character = static_cast<const Data::PremiumCharacterData*>(info.CharacterData.get());
        EXPECT_EQ(character->Id, "star");
        EXPECT_EQ(character->ActivePeriod, CharacterPeriod::AllStar);
        // The total level is 4 whichever period level from 1 to 3 is drawn, so the two do not move
        // together in this branch.
        EXPECT_EQ(character->TotalLevel, 4);
        EXPECT_GE(character->PeriodLevel, 1);
        EXPECT_LE(character->PeriodLevel, 3);
    }
    // Above MaxLevel: the period holding a total level drawn over all periods.
    OnlyLevel("1", 9);
    std::set<std::pair<CharacterPeriod, int>> seen;
    for (int i = 0; i < 100; ++i) {
        const Data::OpponentInfo& info = Generate();
        ASSERT_NE(info.CharacterData, nullptr);
        const Data::CharacterData& c = *info.CharacterData;
        // The first two total levels belong to Rookie, and the rest count on from there. A total
        // of 5 is therefore AllStar level 3.
        const int expected = c.TotalLevel <= 2 ? c.TotalLevel : c.TotalLevel - 2;
        EXPECT_EQ(c.ActivePeriod, c.TotalLevel <= 2 ? CharacterPeriod::Rookie : CharacterPeriod::AllStar);
        EXPECT_EQ(c.PeriodLevel, expected);
        seen.insert({c.ActivePeriod, c.PeriodLevel});
    }
    // Two Rookie levels and four AllStar levels make six pairs, and 100 draws are enough to meet
    // them all.
    EXPECT_EQ(seen.size(), 6u) << "every level of both periods";

    // No default character unlocked: no character, told.
    characters.DefaultCharacterConfigDataList = {later};
    OnlyLevel("1", 2);
    EXPECT_EQ(Generate().CharacterData, nullptr);
    EXPECT_EQ(Warnings(log, "no default character is unlocked"), 1);
}

TEST_F(OpponentManagerTest, TheOpponentsCardsAreAtMostCountDistinctUnlockedOnes) {
    // This refers to the collection held by the repository, not to a copy, so the unlock levels
    // set below are the ones the manager reads.
    Data::CardConfigDataCollection& cards = *App::ConfigRepositoryContainer::Instance()
                                                 .Get<App::ConfigRepositorySlot::CardConfig>()
                                                 ->DataCollection();
    const auto unlockAll = [&](int level) {
        for (auto& config : cards.CardConfigDataList) config->UnlockLevel = level;
    };
    // Must run before the first Generate, since the cards are filtered by the current opponent's
    // level.
    EXPECT_TRUE(opponent->GetRandomCardIdList(3).empty()) << "no opponent yet";
    OnlyLevel("1", 4);
    Generate();
    unlockAll(1);
    std::set<CardId> seen;
    for (int i = 0; i < 50; ++i) {
        const std::vector<CardId> deck = opponent->GetRandomCardIdList(3);
        ASSERT_EQ(deck.size(), 3u);
        EXPECT_EQ(std::set<CardId>(deck.begin(), deck.end()).size(), 3u) << "distinct";
        seen.insert(deck.begin(), deck.end());
    }
    // The 50 decks hand out 150 cards in all. A much longer card list would need more decks for
    // this to hold reliably.
    EXPECT_EQ(seen.size(), cards.CardConfigDataList.size()) << "every unlocked card can be dealt";

    // Level 5 locks every card for the opponent of level 4. Card 0 is then set to exactly 4 and
    // card 1 to 1, so both are unlocked, and asking for three cards yields just those two.
    unlockAll(5);
    cards.CardConfigDataList[0]->UnlockLevel = 4;
    cards.CardConfigDataList[1]->UnlockLevel = 1;
    const std::vector<CardId> few = opponent->GetRandomCardIdList(3);
    EXPECT_EQ(std::set<CardId>(few.begin(), few.end()),
              (std::set<CardId>{cards.CardConfigDataList[0]->Id, cards.CardConfigDataList[1]->Id}));
}

TEST_F(OpponentManagerTest, ManipulationCoversTheFirstMatchesExceptTheOverriddenOnes) {
    Data::ManipulatedAIShotConfigData& m = Shots().ManipulatedAIShotConfigData;
    m.ManipulatedMatchCount = 3;
    m.ManipulationOverriddenMatches = {2};
    m.RequiredAIScoreBeforeManipulation = 6;
    m.RequiredScoreDifference = 4;
    m.TutorialRequiredScoreDifference = 9;
    struct Case {
        // The two rules count differently. The overridden list is compared with the career matches
        // plus one, so 1 played means match 2, while the count is compared with the career matches
        // themselves, so 3 played is still within a count of 3.
        int careerMatches;
        bool overridden;
        bool active;
        int difference;
    };
    const Case cases[] = {
        {0, false, true, 9},   // the first match ever
        {1, true, false, 4},   // match 2 is overridden
        {3, false, true, 4},   // the last manipulated match
        {4, false, false, 4},  // above the count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.careerMatches);
        SetCareer(c.careerMatches, 0, 0);
        EXPECT_EQ(opponent->IsManipulatedAIDataOverridden(), c.overridden);
        EXPECT_EQ(opponent->IsManipulatedAIDataActive(), c.active);
        // The tutorial difference of 9 applies only before any match has been played. The other
        // cases use the ordinary 4, whether or not manipulation is active.
        EXPECT_EQ(opponent->GetRequiredScoreDifferenceForAIShotRatioManipulation(), c.difference);
        EXPECT_EQ(opponent->GetRequiredMatchCountForAIShotRatioManipulation(), 3);
        EXPECT_EQ(opponent->GetRequiredAIScoreBeforeManipulation(), 6);
    }
}

TEST_F(OpponentManagerTest, StreakRatiosAreOneWithoutTheirConfigAndTheWinRatioIsOneInAManipulatedMatch) {
    Shots().ManipulatedAIShotConfigData.ManipulatedMatchCount = 1;
    Shots().ManipulatedAIShotConfigData.ManipulationOverriddenMatches.clear();
    // The third value is the step for each match of a streak: three wins at 0.1 give 0.3, and two
    // losses at 0.2 give -0.4.
    Data::AIShotManipulationStreakConfigData win{0.0f, 0.0f, 0.1f, {}};
    Data::AIShotManipulationStreakConfigData lose{0.0f, -0.5f, 0.2f, {}};

    Shots().MatchStreakConfigData.reset();
    SetCareer(5, 3, 0);
    EXPECT_EQ(opponent->GetShotManipulationWinStreakRatio(), 1.0f);
    EXPECT_EQ(opponent->GetShotManipulationLoseStreakRatio(), 1.0f);

    Shots().MatchStreakConfigData = Data::MatchStreakManipulationConfigData{win, lose};
    EXPECT_FLOAT_EQ(opponent->GetShotManipulationWinStreakRatio(), 0.3f);
    SetCareer(5, 0, 2);
    EXPECT_FLOAT_EQ(opponent->GetShotManipulationLoseStreakRatio(), -0.4f);
    // Five losses at 0.2 would come to -1.0, which is held at the floor of -0.5.
    SetCareer(5, 0, 5);
    EXPECT_FLOAT_EQ(opponent->GetShotManipulationLoseStreakRatio(), -0.5f) << "the floor";
    // One career match is within the count of 1, so the win ratio becomes 1 despite the streak of
    // three.
    SetCareer(1, 3, 5);
    EXPECT_EQ(opponent->GetShotManipulationWinStreakRatio(), 1.0f) << "a manipulated match";
    EXPECT_FLOAT_EQ(opponent->GetShotManipulationLoseStreakRatio(), -0.5f)
        << "the lose ratio ignores manipulation";

    // Here the outer configuration exists but neither streak has one, and both ratios are again
    // exactly 1.
    Shots().MatchStreakConfigData = Data::MatchStreakManipulationConfigData{std::nullopt, std::nullopt};
    SetCareer(5, 3, 5);
    EXPECT_EQ(opponent->GetShotManipulationWinStreakRatio(), 1.0f);
    EXPECT_EQ(opponent->GetShotManipulationLoseStreakRatio(), 1.0f);
}

TEST_F(OpponentManagerTest, ANewOpponentReplacesTheLastWholeAndTheStatisticsManagerIsNamedWhenMissing) {
    EXPECT_EQ(opponent->OpponentInfo(), nullptr);
    OnlyLevel("1", 2);
    const Data::OpponentInfo* first = &Generate();
    // Read through the pointer before the next Generate, which replaces the opponent.
    EXPECT_EQ(first->Level, 2);
    OnlyLevel("1", 4);
    EXPECT_EQ(Generate().Level, 4);
    // The slot is emptied only after both opponents have been generated. The call below is made
    // for the log line it causes, so its result is not checked.
    managers->Set<Slot::Stats>(nullptr);
    opponent->IsManipulatedAIDataActive();
    EXPECT_GT(Core::MissingLine::Count(log, "OpponentManager", "StatsManager"), 0);
}

TEST_F(OpponentManagerTest, TheShippedConfigurationGivesEveryCourtAWholeOpponent) {
    // Unlike the other tests, this one edits no configuration row and sets only the player's
    // level, so a gap in the shipped data for any court shows up here.
    for (const Data::CourtConfigInfoData& court : Courts().CourtConfigInfoDataList) {
        for (int level : {1, 3, 6, 12, 30}) {
            SCOPED_TRACE(court.Id + " at player level " + std::to_string(level));
            SetPlayerLevel(level);
            const Data::OpponentInfo& info = Generate(court.Id, 2);
            EXPECT_FALSE(info.ProfileData.Name.value_or("").empty());
            EXPECT_FALSE(info.ProfileData.BallId.empty());
            EXPECT_GE(info.Level, 1);
            EXPECT_NE(info.CharacterData, nullptr);
            EXPECT_GT(info.ShootTimeRange.Max, 0.0f);
            EXPECT_FALSE(info.ShotConfigData.PointSuccessfulShotMap.empty());
        }
    }
    // Looks over the whole log of the loops above, so a fallback that logs a warning fails the
    // test even when the opponent it produced looks complete. Tagged lines of other levels are
    // allowed.
    for (const Platform::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find("[OpponentManager]") != std::string::npos &&
                      line.level == Platform::LogLevel::Warning,
                  false)
            << line.text;
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
