// The tutorial gate over the live progress of the Tutorial repository.

#include <gtest/gtest.h>

#include <string>

#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "app/TutorialHelper.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Application::Helpers {
namespace {

using Common::TutorialPartId;
using Data::TutorialPartState;
using Data::TutorialStepState;
using Gate = TutorialHelper;

// Asks the tutorial gate about parts and steps while the test changes the progress underneath it.
// The fixture brings the repository container up with Init and then Launch, after which the data
// collection exists. Tutorial() gives a reference into that live collection, so a state written
// through it is what the next query sees, with no save between. The last test stops after Init,
// where there is no collection yet, and counts the skip lines that carry the caller's name.
constexpr const char* CALLER = "GateTest";

class TutorialHelperTest : public ::testing::Test {
protected:
    // Init has to come before Launch, and the collection is there only after both. A failed ASSERT
    // in SetUp keeps the test body from running, so Tutorial() is not reached with a null
    // collection.
    void SetUp() override {
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        ASSERT_NE(App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection(), nullptr);
    }
    // Looks the collection up anew on each call and dereferences it unchecked; it relies on the
    // assertion in SetUp.
    Data::TutorialData& Tutorial() {
        return App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData;
    }

    // A member, so the folders are in place before SetUp starts the container and stay until the
    // test is over.
    Tessaly::Testing::ContainerTestFolders folders;
};

TEST_F(TutorialHelperTest, APartQueryComparesThatPartsStateAndAnUnknownPartAnswersFalse) {
    // A fresh install: every part waits.
    for (TutorialPartId part : {TutorialPartId::Scene, TutorialPartId::Box, TutorialPartId::PlayNormalMode}) {
        EXPECT_TRUE(Gate::IsPartWaiting(part, CALLER));
        EXPECT_FALSE(Gate::IsPartInProgress(part, CALLER));
        EXPECT_FALSE(Gate::IsPartCompleted(part, CALLER));
    }
    // The scene part keeps its state as a plain value, while the other two parts sit behind
    // pointers and can be absent.
    Tutorial().ScenePartState = TutorialPartState::Complete;
    Tutorial().BoxPartData->State = TutorialPartState::InProgress;
    Tutorial().PlayNormalModePartData->State = TutorialPartState::Ready;
    EXPECT_TRUE(Gate::IsPartCompleted(TutorialPartId::Scene, CALLER));
    EXPECT_TRUE(Gate::IsPartInProgress(TutorialPartId::Box, CALLER));
    EXPECT_FALSE(Gate::IsPartWaiting(TutorialPartId::PlayNormalMode, CALLER)) << "Ready is not Wait";
    EXPECT_FALSE(Gate::IsPartInProgress(TutorialPartId::PlayNormalMode, CALLER));

    const auto unknown = static_cast<TutorialPartId>(99);
    // With the scene part waiting again and the box part in progress, an unknown id that fell back
    // to either of them would answer true to one of the next queries.
    Tutorial().ScenePartState = TutorialPartState::Wait;
    EXPECT_FALSE(Gate::IsPartWaiting(unknown, CALLER));
    EXPECT_FALSE(Gate::IsPartInProgress(unknown, CALLER));
    EXPECT_FALSE(Gate::IsPartCompleted(unknown, CALLER));

    // A part a file of an older version lacks answers false, whatever is asked.
    Tutorial().BoxPartData.reset();
    EXPECT_FALSE(Gate::IsPartWaiting(TutorialPartId::Box, CALLER));
    // The step query has to notice the absent part before it looks for step 1 in its list.
    EXPECT_FALSE(Gate::IsBoxStepReady(1, CALLER));
    // The box id doesn't depend on the part's data and is still answered without it.
    EXPECT_EQ(std::string(Gate::GetTutorialBoxId()), "tutorial_box");
}

TEST_F(TutorialHelperTest, AStepQueryLooksAtTheFirstStepOfThatIdAloneAndAbsentIdsAnswerFalse) {
    auto& box = Tutorial().BoxPartData->StepDataList;
    auto& play = Tutorial().PlayNormalModePartData->StepDataList;
    // Ids count from 1 and indexes from 0, so box[0] is step 1 and play[6] is step 7.
    box[0].State = TutorialStepState::Ready;
    box[1].State = TutorialStepState::InProgress;
    box[2].State = TutorialStepState::Complete;
    play[6].State = TutorialStepState::Complete;  // the step says Complete, its part still waits
    play[0].State = TutorialStepState::InProgress;
    play[1].State = TutorialStepState::Ready;

    struct Case {
        const char* what;
        // All step queries share this signature, so one table can mix box and play queries.
        bool (*query)(int, const char*);
        int id;
        bool expected;
    };
    // Box step 2 is asked twice, once for its own state and once for another, so a query that only
    // checks that the step exists would fail. Ids 0, 8 and 10 lie just outside the lists and must
    // not reach a neighbour.
    const Case cases[] = {
        {"box 1 ready", &Gate::IsBoxStepReady, 1, true},
        {"box 2 in progress", &Gate::IsBoxStepInProgress, 2, true},
        {"box 2 is not ready", &Gate::IsBoxStepReady, 2, false},
        {"box 3 complete", &Gate::IsBoxStepCompleted, 3, true},
        {"box 0 absent", &Gate::IsBoxStepInProgress, 0, false},
        {"box 10 absent", &Gate::IsBoxStepInProgress, 10, false},
        {"play 7 complete", &Gate::IsPlayNormalModeStepCompleted, 7, true},
        {"play 8 absent", &Gate::IsPlayNormalModeStepCompleted, 8, false},
        {"play 1 in progress", &Gate::IsPlayNormalModeStepInProgress, 1, true},
        {"play 2 ready", &Gate::IsPlayNormalModeStepReady, 2, true},
        {"play 3 waits", &Gate::IsPlayNormalModeStepReady, 3, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.query(c.id, CALLER), c.expected) << c.what;

    // Of two steps with the same id the earlier one decides.
    box[4].Id = 4;
    // Both entries now have id 4. The first waits and the second is in progress, so a search for
    // any match would wrongly answer true.
    box[3].State = TutorialStepState::Wait;
    box[4].State = TutorialStepState::InProgress;
    EXPECT_FALSE(Gate::IsBoxStepInProgress(4, CALLER));
    play[3].Id = 3;
    // The same rule from the other side: the first step of id 3 is complete and decides, though
    // the later one waits.
    play[2].State = TutorialStepState::Complete;
    play[3].State = TutorialStepState::Wait;
    EXPECT_TRUE(Gate::IsPlayNormalModeStepCompleted(3, CALLER));
}

TEST(TutorialHelperWithoutProgressTest, EveryQueryAnswersFalseWithTheSkipLineNamingTheCaller) {
    Tessaly::Testing::ContainerTestFolders folders;
    // Launch is left out on purpose: Init alone makes the repository but not its collection.
    App::RepositoryContainer::Instance().Init();
    ASSERT_EQ(App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection(), nullptr);
    // Capturing begins after Init, so only the queries below can add lines.
    Platform::LogCapture log;
    EXPECT_FALSE(Gate::IsPartWaiting(TutorialPartId::Scene, CALLER));
    EXPECT_FALSE(Gate::IsPartCompleted(TutorialPartId::Box, CALLER));
    EXPECT_FALSE(Gate::IsBoxStepReady(1, CALLER));
    EXPECT_FALSE(Gate::IsPlayNormalModeStepInProgress(1, CALLER));
    // Four queries, two on parts and two on steps, give one line each.
    EXPECT_EQ(Core::MissingLine::Count(log, CALLER, "TutorialDataRepository"), 4);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Application::Helpers
