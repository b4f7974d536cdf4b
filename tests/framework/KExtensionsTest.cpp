/*
 * Exercises the shared helpers for events, text, lists, child objects, enums, random draws and
 * time. The event tests raise from a small publisher to listeners that write each call into a
 * journal, so order, value and sender are compared together, while a log capture catches the
 * warning for an event nobody hears. The random tests run a helper first, then repeat its draws by
 * hand from a generator seeded the same way. They therefore depend on the exact number, order and
 * bounds of the draws, not only on a plausible result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/CharacterPeriod.h"
#include "common/LeaderboardType.h"
#include "common/MatchType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KManager.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/time/Engine.h"

using namespace Tessaly;
using Tessaly::Extensions::KExtensions;
using Tessaly::Platform::LogCapture;
using Tessaly::Platform::LogLevel;

namespace Tessaly::Swishvale::Testing {

struct ScoreChangedEventArgs : Core::KEventArgs {
    int Point = 0;
};

// A publisher as the game writes them: a plain manager with a typed and a plain event.
class ScoreManager : public Core::Managers::KManager {
public:
    Core::KEventHandler<ScoreChangedEventArgs> OnScoreChangedEvent;
    Core::KEventHandler<> OnResetEvent;

    // Passes itself as the sender. The warning text is built from that pointer, and a handler can
    // compare it with the manager it expects.
    void Score(int point) {
        ScoreChangedEventArgs args;
        args.Point = point;
        KExtensions::Raise(OnScoreChangedEvent, this, args);
    }
    void Reset() { KExtensions::Raise(OnResetEvent, this); }

protected:
    // The life cycle hooks stay empty because the tests raise events on a freshly constructed
    // manager, without building or beginning it.
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}
};

// Writes to a journal it does not own, so the vector must outlive the calls. The Trackable base
// serves the dead-owner test, where the event must not call into a destroyed view.
struct ScoreView : Platform::Trackable {
    std::vector<std::string>* journal;
    std::string name;
    ScoreView(std::vector<std::string>* j, std::string n) : journal(j), name(std::move(n)) {}
    void OnScoreChanged(Core::KEventSender sender, const ScoreChangedEventArgs& e) {
        // A null sender adds a suffix, so a lost sender breaks the journal comparison even when
        // the value is right.
        journal->push_back(name + ":" + std::to_string(e.Point) + (sender ? "" : ":no sender"));
    }
};

class Hoop : public Platform::Behaviour {};

// Declared out of value order, to show that Next and Previous walk values, not declarations.
enum class Spot : int { Far = 7, Near = 1, Middle = 4 };
// The names are listed in the same mixed order, so a Next that followed the list would go from Far
// (7) to Near (1).
TESSALY_ENUM_NAMES(Spot, Far, Near, Middle)

}  // namespace Tessaly::Swishvale::Testing

using namespace Tessaly::Swishvale::Testing;
using Tessaly::Swishvale::Common::CharacterPeriod;
using Tessaly::Swishvale::Common::LeaderboardType;
using Tessaly::Swishvale::Common::MatchType;

TEST(KExtensionsRaiseTest, WarnsWithTheSenderWhenNobodyListens) {
    ScoreManager manager;
    LogCapture log;
    manager.Score(2);
    manager.Reset();
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "Handler is NULL: (Sender: Tessaly::Swishvale::Testing::ScoreManager)");
    // The warning names the sender but not the event, so the two events of one manager give
    // identical lines.
    EXPECT_EQ(log.Lines()[1].text, log.Lines()[0].text);

    // A scene behaviour names its object too; a static sender is the empty text.
    Platform::Engine engine;
    Hoop* hoop = Platform::SceneObject::Create("LeftHoop")->AddBehaviour<Hoop>();
    Core::KEventHandler<> plain;
    // Drops the two lines from the manager, so the indexes below start again at 0.
    log.Clear();
    KExtensions::Raise(plain, hoop);
    KExtensions::Raise(plain, nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Handler is NULL: (Sender: LeftHoop (Tessaly::Swishvale::Testing::Hoop))");
    EXPECT_EQ(log.Lines()[1].text, "Handler is NULL: (Sender: )");
}

TEST(KExtensionsRaiseTest, CallsHandlersInOrderAndRemovesTheLastOccurrence) {
    ScoreManager manager;
    std::vector<std::string> journal;
    ScoreView a(&journal, "a"), b(&journal, "b");
    manager.OnScoreChangedEvent.Add(&a, &ScoreView::OnScoreChanged);
    manager.OnScoreChangedEvent.Add(&b, &ScoreView::OnScoreChanged);
    // The same owner and method are added a second time on purpose: both entries are called, and
    // the removal below has to choose between them.
    manager.OnScoreChangedEvent.Add(&a, &ScoreView::OnScoreChanged);
    // A lambda has no owner and method pair to be found by, so the returned token is the way to
    // remove it.
    Platform::EventToken token =
        manager.OnScoreChangedEvent.Add([&](Core::KEventSender sender, const ScoreChangedEventArgs& e) {
            journal.push_back(sender == &manager ? "free:" + std::to_string(e.Point) : "free:wrong sender");
        });

    LogCapture log;
    manager.Score(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3", "b:3", "a:3", "free:3"}));

    journal.clear();
    // Takes out one entry, the later one. The journal then reads a, b; removing the first instead
    // would give b, a.
    manager.OnScoreChangedEvent.Remove(&a, &ScoreView::OnScoreChanged);
    manager.OnScoreChangedEvent.Remove(token);
    manager.Score(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(KExtensionsRaiseTest, AHandlerWhoseOwnerDiedCountsAsNoListener) {
    ScoreManager manager;
    std::vector<std::string> journal;
    auto view = std::make_unique<ScoreView>(&journal, "gone");
    manager.OnScoreChangedEvent.Add(view.get(), &ScoreView::OnScoreChanged);
    // The view dies without being removed from the event. Its entry must be neither called nor
    // counted, so raising gives the same warning as an event that never had a handler.
    view.reset();

    LogCapture log;
    manager.Score(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Handler is NULL"));
}

TEST(KExtensionsTextTest, ShortClassNameDropsTheNamespaceForObjectsAndBehaviours) {
    ScoreManager manager;
    EXPECT_EQ(KExtensions::ShortClassName(&manager), "ScoreManager");
    Platform::Engine engine;
    Hoop* hoop = Platform::SceneObject::Create("LeftHoop")->AddBehaviour<Hoop>();
    // Differs from the warning text above, which puts the scene object's name before the class.
    EXPECT_EQ(KExtensions::ShortClassName(hoop), "Hoop") << "the class, not the object's name";
    EXPECT_EQ(KExtensions::ShortClassName(nullptr), "");
}

TEST(KExtensionsTextTest, AddOrdinal) {
    // The last two digits are looked at before the last one: 111 ends in 11 and takes "th", while
    // 101 ends in 01 and takes "st". Zero and negative numbers get no suffix.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},       {4, "4th"},   {11, "11th"},   {12, "12th"},
        {13, "13th"},   {21, "21st"},   {22, "22nd"},     {23, "23rd"}, {101, "101st"}, {111, "111th"},
        {112, "112th"}, {113, "113th"}, {1000, "1000th"}, {0, "0"},     {-3, "-3"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(KExtensions::AddOrdinal(num), text) << num;
}

TEST(KExtensionsTextTest, TakeFromLeftAndTitleCase) {
    EXPECT_EQ(KExtensions::TakeFromLeft("abc", 5), "abc");
    EXPECT_EQ(KExtensions::TakeFromLeft("abcdef", 5), "abcde");
    EXPECT_EQ(KExtensions::TakeFromLeft("abcde", 5), "abcde");
    EXPECT_EQ(KExtensions::TakeFromLeft("abc", 0), "");
    EXPECT_EQ(KExtensions::TakeFromLeft("abc", -1), "");  // no out-of-range failure
    // Counts characters, never cuts one: "Çağrı" is five characters in nine bytes.
    EXPECT_EQ(KExtensions::TakeFromLeft("\xC3\x87"
                                        "a\xC4\x9Fr\xC4\xB1",
                                        3),
              "\xC3\x87"
              "a\xC4\x9F");

    EXPECT_EQ(KExtensions::ToTitleCase("HALL OF FAME"), "Hall Of Fame");
    // Everything after the first letter of a word is lowered, so a capital inside a word is lost.
    EXPECT_EQ(KExtensions::ToTitleCase("kingsCup"), "Kingscup");
    // A hyphen starts a new word, but a digit or an apostrophe does not: the s of "1st" and the n
    // of "o'neil" stay small.
    EXPECT_EQ(KExtensions::ToTitleCase("all-star 1st o'neil"), "All-Star 1st O'neil");
    EXPECT_EQ(KExtensions::ToTitleCase(""), "");
}

TEST(KExtensionsListTest, NullAndEmptyListsAndMinBy) {
    std::vector<int> empty;
    std::vector<int> some{3};
    // A bare nullptr gives the compiler no element type to deduce, so it is spelled out.
    EXPECT_FALSE(KExtensions::IsNotNullAndHasAny<int>(nullptr));
    EXPECT_FALSE(KExtensions::IsNotNullAndHasAny(&empty));
    EXPECT_TRUE(KExtensions::IsNotNullAndHasAny(&some));
    EXPECT_TRUE(KExtensions::IsNullOrEmpty<int>(nullptr));
    EXPECT_TRUE(KExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(KExtensions::IsNullOrEmpty(&some));

    // Ties keep the earlier element; a comparer reverses the order.
    const std::vector<std::pair<std::string, int>> players = {{"b", 2}, {"a", 1}, {"c", 1}, {"d", 5}};
    auto score = [](const std::pair<std::string, int>& p) { return p.second; };
    EXPECT_EQ(KExtensions::MinBy(players, score).first, "a");
    EXPECT_EQ(KExtensions::MinBy(players, score, std::greater<>{}).first, "d");
    EXPECT_THROW(
        {
            try {
                KExtensions::MinBy(empty, [](int v) { return v; });
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Sequence contains no elements");
                // EXPECT_THROW checks only the type, so the message is compared inside the catch.
                // Without the rethrow the outer check would see no exception and fail.
                throw;
            }
        },
        std::invalid_argument);
}

TEST(KExtensionsChildTest, ClearDestroysDirectChildrenAtTheEndOfTheFrame) {
    Platform::Engine engine;
    Platform::SceneObject* list = Platform::SceneObject::Create("List");
    Platform::SceneObject* row = list->CreateChild("Row0");
    // A grandchild, there to show that only direct children are counted.
    row->CreateChild("Icon");
    list->CreateChild("Row1")->SetActive(false);
    list->CreateChild("Row2");
    list->SetActive(false);  // the parent's own flag does not count

    // Row0 and Row2 count, Row1 is switched off and Icon is one level too deep. Counting by
    // activity in the hierarchy would give 0, as the parent is inactive.
    EXPECT_EQ(KExtensions::GetActiveChildCount(list->GetTransform()), 2);
    // Clear returns the transform it was given, so calls can be chained.
    EXPECT_EQ(&KExtensions::Clear(list->GetTransform()), &list->GetTransform());
    EXPECT_EQ(list->ChildCount(), 3u);  // still there until the frame ends
    engine.Tick(0.02f);
    EXPECT_EQ(list->ChildCount(), 0u);
    EXPECT_EQ(KExtensions::GetActiveChildCount(list->GetTransform()), 0);
}

// --- enumerations ---

TEST(KExtensionsEnumTest, NamesValuesAndDescriptions) {
    EXPECT_EQ(KExtensions::ToInt(LeaderboardType::GOAT), 3);
    EXPECT_EQ(KExtensions::ToEnum<LeaderboardType>("KingsCup"), LeaderboardType::KingsCup);
    EXPECT_THROW(KExtensions::ToEnum<LeaderboardType>("kingscup"), std::invalid_argument);  // case counts
    EXPECT_THROW(KExtensions::ToEnum<LeaderboardType>("Cup"), std::invalid_argument);

    EXPECT_EQ(KExtensions::GetDescriptionFromEnum(CharacterPeriod::AllStar), "All Star");
    EXPECT_EQ(KExtensions::GetDescriptionFromEnum(CharacterPeriod::HallOfFame), "Hall Of Fame");
    EXPECT_EQ(KExtensions::GetDescriptionFromEnum(CharacterPeriod::Rookie), "Rookie");
    // A description can differ from the enumerator's name, so it cannot be turned back into a
    // value with ToEnum.
    EXPECT_EQ(KExtensions::GetDescriptionFromEnum(LeaderboardType::KingsCup), "Cup");
    EXPECT_EQ(KExtensions::GetDescriptionFromEnum(LeaderboardType::GOAT), "Ball");
    EXPECT_EQ(KExtensions::GetDescriptionFromEnum(LeaderboardType::Crown), "Crown");
    EXPECT_EQ(KExtensions::GetDescriptionFromEnum(MatchType::Blacktop), "Blacktop");
    // A value without a name is described by its number.
    EXPECT_EQ(KExtensions::GetDescriptionFromEnum(static_cast<LeaderboardType>(9)), "9");
}

TEST(KExtensionsEnumTest, NextAndPreviousStopAtTheEnds) {
    EXPECT_EQ(KExtensions::Next(LeaderboardType::Crown), LeaderboardType::Ring);
    EXPECT_EQ(KExtensions::Next(LeaderboardType::KingsCup), LeaderboardType::GOAT);
    EXPECT_EQ(KExtensions::Next(LeaderboardType::GOAT), LeaderboardType::GOAT);
    EXPECT_EQ(KExtensions::Previous(LeaderboardType::Ring), LeaderboardType::Crown);
    EXPECT_EQ(KExtensions::Previous(LeaderboardType::Crown), LeaderboardType::Crown);
    // A value that is not in the enum leads to the lowest one, whichever side it lies on: 9 with
    // Next and -1 with Previous both give Crown.
    EXPECT_EQ(KExtensions::Next(static_cast<LeaderboardType>(9)), LeaderboardType::Crown);
    EXPECT_EQ(KExtensions::Previous(static_cast<LeaderboardType>(-1)), LeaderboardType::Crown);

    EXPECT_EQ(KExtensions::Next(Spot::Near), Spot::Middle);
    EXPECT_EQ(KExtensions::Next(Spot::Middle), Spot::Far);
    EXPECT_EQ(KExtensions::Next(Spot::Far), Spot::Far);
    EXPECT_EQ(KExtensions::Previous(Spot::Far), Spot::Middle);
    EXPECT_EQ(KExtensions::Previous(Spot::Near), Spot::Near);
    // 2 lies between Near (1) and Middle (4), but Next does not move up to the nearest value. It
    // starts over at Near.
    EXPECT_EQ(KExtensions::Next(static_cast<Spot>(2)), Spot::Near);  // the lowest value is first
}

// --- chance ---

class KExtensionsRandomTest : public ::testing::Test {
protected:
    // The expected results are recomputed from this seed, not stored, so they follow it if it
    // changes.
    static constexpr std::uint64_t SEED = 20240517;
    void SetUp() override { Reseed(); }
    // Both the shared generator and the helpers' own one start over from SEED.
    static void Reseed() {
        // The seed has to be set before the reset, because the helpers' generator is derived from
        // the shared one.
        Platform::Random::SetSeed(SEED);
        KExtensions::ResetRandom();
    }
    // The generator the helpers derive after Reseed, for replaying their draws by hand.
    static Platform::Random Replay() {
        // This also reseeds the shared generator, so the tests call the helper first and replay
        // afterwards.
        Platform::Random::SetSeed(SEED);
        return Platform::Random::Derive();
    }
};

TEST_F(KExtensionsRandomTest, ShuffleSwapsFromTheEndWithDrawsBelowN) {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    KExtensions::Shuffle(list);

    Platform::Random replay = Replay();
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    // The upper bound is exclusive, so n = 8 draws a place from 0 to 7 and swaps it with place 7;
    // an item may stay where it is. The loop ends after n = 2, which makes seven draws for eight
    // items.
    for (int n = 8; n > 1; --n) std::swap(expected[replay.Range(0, n)], expected[n - 1]);
    EXPECT_EQ(list, expected);

    // Few elements draw nothing: the next item comes from an untouched generator.
    Reseed();
    std::vector<int> empty, one{42};
    KExtensions::Shuffle(empty);
    KExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
    const std::vector<std::string> names{"a", "b", "c", "d", "e"};
    const std::string item = KExtensions::GetRandomItem(names);
    // Compares with the very first draw after seeding. Had either short shuffle used up a draw,
    // the item would come from a later one.
    EXPECT_EQ(item, names[Replay().Range(0, 5)]);
}

TEST_F(KExtensionsRandomTest, RandomItemOfAnEmptyListIsTheDefault) {
    EXPECT_EQ(KExtensions::GetRandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(KExtensions::GetRandomItem(std::vector<std::string>{}), "");
    // The default of an enum is the value 0, which is Crown here.
    EXPECT_EQ(KExtensions::GetRandomItem(std::vector<LeaderboardType>{}), LeaderboardType::Crown);
}

TEST_F(KExtensionsRandomTest, RandomEnumValueDrawsFromTheSharedGenerator) {
    Platform::Random::SetSeed(7);
    std::vector<LeaderboardType> drawn;
    for (int i = 0; i < 20; ++i) drawn.push_back(KExtensions::RandomEnumValue<LeaderboardType>());
    Platform::Random::SetSeed(7);
    // Reads the shared generator directly after the same seed. The four types have the values 0 to
    // 3, so a draw from Range(0, 4) is the value itself.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(KExtensions::ToInt(drawn[i]), Platform::Random::Shared().Range(0, 4));
}

TEST_F(KExtensionsRandomTest, ReservoirSampling) {
    const std::vector<int> items{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    // No ResetRandom is needed here, since this helper derives a new generator from the shared one
    // on each call.
    Platform::Random::SetSeed(SEED);
    const std::vector<int> picked = KExtensions::SelectRandomElementsFromArray(items, 3);

    // Replays the algorithm with a generator derived the same way, one per call.
    Platform::Random replay = Replay();
    std::vector<int> expected{10, 11, 12};
    for (int i = 3; i < 10; ++i) {
        // The range includes i itself, so later items have a smaller chance to enter. For i = 3
        // the draw is 0 to 3: a 1 replaces 11 with 13, and a 3 leaves the selection as it is.
        int j = replay.Range(0, i + 1);
        if (j < 3) expected[j] = items[i];
    }
    EXPECT_EQ(picked, expected);

    LogCapture log;
    // Asking for all ten returns them in their original order. Zero and negative counts give an
    // empty list, and none of these cases logs a warning.
    EXPECT_EQ(KExtensions::SelectRandomElementsFromArray(items, 10), items);
    EXPECT_TRUE(KExtensions::SelectRandomElementsFromArray(items, 0).empty());
    EXPECT_TRUE(KExtensions::SelectRandomElementsFromArray(items, -2).empty());
    EXPECT_TRUE(log.Lines().empty());
    // One more than the list holds still returns the whole list, but with a warning.
    EXPECT_EQ(KExtensions::SelectRandomElementsFromArray(items, 11), items);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text,
              "SelectRandomElementsFromArray: Given count is bigger than given array's length!");
}

TEST(KExtensionsTimeTest, TotalSecondsCutsTowardZero) {
    using Platform::DateTime;
    using Platform::DateTimeKind;
    EXPECT_EQ(KExtensions::TotalSeconds(*DateTime::FromParts(1970, 1, 1, 0, 0, 1, 999, DateTimeKind::Utc)),
              1);
    EXPECT_EQ(KExtensions::TotalSeconds(*DateTime::FromParts(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)),
              1'704'067'200);
    // This is 1.5 seconds before the epoch. Cutting toward zero gives -1, where rounding down
    // would give -2.
    EXPECT_EQ(KExtensions::TotalSeconds(*DateTime::FromParts(1969, 12, 31, 23, 59, 58, 500)), -1);
}
