/*
 * Opens the missions popup over a live tasks manager and reads its rows back through their scene
 * references. The tests set the missions up first, by reporting progress or editing the manager's
 * list, and open the popup after that, as the rows are filled on opening. Time-driven parts such
 * as the countdown, the button's entrance, a claim's answer and the renewal of the set are reached
 * by running the engine for a while.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LoadingView.h"
#include "framework/core/KMissing.h"
#include "passes/presentation/TasksPopupTestSupport.h"
#include "platform/core/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"

// The missions popup over the tasks manager: the rows' order and rewards, the big mission's
// count, the countdown, the state colours and a claim through the local backend.
namespace Tessaly::Swishvale::Testing {
namespace {

using Data::TaskState;
using Data::TaskSubType;
using Parts = Passes::MissionViewParts;

std::string TextOf(const Platform::Text* text) {
    return text != nullptr ? text->GetText() : "<none>";
}
// Null counts as not shown, and so does an object whose parent is switched off.
bool Shown(const Platform::SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

TEST_F(TasksPopupTest, GoldRowsComeFirstThenGemsAndAMissionWithoutACurrencyFirstComesLast) {
    Open();
    ASSERT_TRUE(popup->Object().ActiveSelf());
    // The first reward decides the group: gold_d holds gold and then a box and stays with the gold
    // rows, while box_e holds the box first and goes last in spite of its gold.
    EXPECT_EQ(RowOrder(), (std::vector<std::string>{"gold_b", "gold_d", "gems_a", "gems_c", "box_e"}));
    // The rows stand in that order in the container too.
    std::vector<std::string> names;
    // Inactive children are skipped, so the list holds just the rows a player sees.
    for (const auto& child : popup->References().ContentContainer->Children())
        if (child->ActiveSelf()) names.push_back(child->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Mission_gold_b", "Mission_gold_d", "Mission_gems_a",
                                               "Mission_gems_c", "Mission_box_e"}));
    EXPECT_EQ(TextOf(Row("gems_a").TxtTask), "Mission gems_a");
    EXPECT_EQ(TextOf(Row("gems_c").TxtProgress), "0/5");
    // The slider runs to the mission's target, the 5 in "0/5", and not to 1.
    EXPECT_FLOAT_EQ(Row("gems_c").Slider->MaxValue(), 5.0f);
}

TEST_F(TasksPopupTest, RewardsShowGemsAsConfiguredGoldScaledByTheDayAndABoxEndsTheWalk) {
    struct Case {
        int daysAgo;
        const char* gold;
    };
    for (const Case& c : {Case{1, "200"}, Case{3, "800"}}) {
        SCOPED_TRACE(c.daysAgo);
        // The start date is set before Open because the amounts are written when the rows are
        // filled.
        StartedDaysAgo(c.daysAgo);
        Open();
        EXPECT_EQ(TextOf(Row("gold_b").TxtCoinAmount), c.gold);
        EXPECT_FALSE(Shown(Row("gold_b").GemContainer));
        EXPECT_FALSE(Shown(Row("gold_b").BoxContainer));
        EXPECT_EQ(TextOf(Row("gems_a").TxtGemAmount), "5") << "gems are never scaled";
        EXPECT_FALSE(Shown(Row("gems_a").CoinContainer));
        // Gold then a box: both; a box then gold: the box alone.
        EXPECT_TRUE(Shown(Row("gold_d").CoinContainer));
        EXPECT_TRUE(Shown(Row("gold_d").BoxContainer));
        EXPECT_TRUE(Shown(Row("box_e").BoxContainer));
        // box_e has gold configured after its box, but the walk stops at the box, so no coins
        // appear.
        EXPECT_FALSE(Shown(Row("box_e").CoinContainer));
        EXPECT_EQ(Row("box_e").ImgBox->Sprite(),
                  Infrastructure::Services::SpriteResourceProvider::BoxSpriteName("StoreBox", "_Small"));
        // The big reward is never scaled.
        EXPECT_EQ(TextOf(Big().TxtCoinAmount), "300");
        popup->Hide();
        // Lets the closing finish, which releases the rows, so the next case fills new ones with
        // its own day.
        Run(0.2);
    }
}

TEST_F(TasksPopupTest, TheBigMissionCountsTheMissionsNoLongerInProgress) {
    auto& missions = tasks->GetActiveTasksList(Data::TaskType::Mission);
    // Cuts the manager's own list down to three missions. One claimable, one claimed and one in
    // progress give "2/3": claimable ones count before they are claimed.
    missions.erase(missions.begin() + 3, missions.end());
    missions[0].State = TaskState::Claimable;
    missions[1].State = TaskState::Claimed;
    Open();
    EXPECT_EQ(TextOf(Big().TxtProgress), "2/3");
    EXPECT_FLOAT_EQ(Big().Slider->Value(), 2.0f);
    EXPECT_FLOAT_EQ(Big().Slider->MaxValue(), 3.0f);
}

TEST_F(TasksPopupTest, TheCountdownRunsToTheNextLocalMidnight) {
    struct Case {
        double seconds;
        const char* text;
    };
    // 6270 seconds are 3600 + 44 * 60 + 30, hence "1h 44m 30s". Zero gives a word of its own
    // instead of "0s".
    for (const Case& c :
         {Case{6270, "1h 44m 30s"}, Case{59, "59s"}, Case{86400, "1d 0m"}, Case{0, "Finished!"}})
        EXPECT_EQ(Passes::TasksPopup::TimeLeftText(c.seconds), c.text) << c.seconds;

    Open();
    // Set before Now() is read, so that the date below is the local one. 22:15:30 local is
    // 21:15:30 UTC; counting to midnight UTC would give an hour too much.
    Platform::Clock::SetLocalOffsetMinutes(60);
    const Platform::DateTime local =
        Platform::DateTime::Now().Date().AddHours(22).AddMinutes(15).AddSeconds(30);
    Platform::Clock::SetManual(local.ToUnixMs());
    popup->WriteTimeLeft();
    EXPECT_EQ(TextOf(popup->References().TxtTimeLeft), "1h 44m 30s");
    // The one-second tick writes it again.
    Platform::Clock::Advance(60.0);
    Run(1.1);
    // rfind with position 0 is a test for the start of the text. The seconds are left out, since
    // the run itself may move the clock on.
    EXPECT_EQ(TextOf(popup->References().TxtTimeLeft).rfind("1h 43m", 0), 0u)
        << TextOf(popup->References().TxtTimeLeft);
}

TEST_F(TasksPopupTest, ClaimableRowsAreGreenTheOthersGreyAndTheButtonPopsIn) {
    // One reported match completes gold_b but not gems_c, which gives one row of each look.
    Report(TaskSubType::PlayMatch, 1);
    Open();
    const Parts::SceneReferences& claimable = Row("gold_b");
    const Parts::SceneReferences& running = Row("gems_c");
    EXPECT_EQ(claimable.ImgFrame->GetColor(), Parts::FRAME_CLAIMABLE);
    EXPECT_EQ(claimable.ImgFrameBackground->GetColor(), Parts::FRAME_BACKGROUND_CLAIMABLE);
    EXPECT_EQ(running.ImgFrame->GetColor(), Platform::Color::FromBytes(0x00, 0x00, 0x00));
    EXPECT_EQ(running.ImgFrameBackground->GetColor(), Platform::Color::FromBytes(0x9D, 0x9E, 0x9C));
    EXPECT_FALSE(Shown(running.ButtonContainer));
    EXPECT_TRUE(Shown(claimable.ButtonContainer));
    Run(1.0);
    EXPECT_NEAR(claimable.ButtonContainer->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    // A claimable row narrows its info area to 0.83 of the width to make room for the button; a
    // running one keeps the full width.
    EXPECT_NEAR(claimable.InfoContainer->AnchorMax().x, 0.83f, 1e-3f);
    EXPECT_NEAR(running.InfoContainer->AnchorMax().x, 1.0f, 1e-3f);
}

TEST_F(TasksPopupTest, AClaimWidensTheInfoAreaOverASecondAndHidesTheLoadingOverlayOnTheOutcome) {
    // Without the init scene's loading overlay: its show and hide are skipped.
    Platform::SceneObject::Destroy(&App::LoadingView::Instance()->Object());
    Report(TaskSubType::PlayMatch, 1);
    Open();
    Run(1.0);
    const Parts::SceneReferences& row = Row("gold_b");
    // Starts after the popup is open, so lines logged earlier do not count. With the overlay
    // destroyed, each attempt to show or hide it leaves a line, and those stand in for the two
    // calls.
    Platform::LogCapture log;
    Press(row.BtnClaim);
    // The local backend answers the grant on a later frame; the row turns Claimed then.
    Run(0.5);
    for (const Data::TaskData& mission : tasks->GetActiveTasksList(Data::TaskType::Mission)) {
        if (mission.Id == "gold_b") {
            EXPECT_EQ(mission.State, TaskState::Claimed);
        }
    }
    EXPECT_GE(Core::MissingLine::Count(log, "NormalMissionController", "LoadingView"), 2)
        << "shown on the tap, hidden on the outcome";
    EXPECT_TRUE(Shown(row.ClaimedContainer));
    EXPECT_FALSE(Shown(row.ButtonContainer));
    // Half a second after the tap the area is already wider than 0.83; one more second must bring
    // it to full width.
    const float halfway = row.InfoContainer->AnchorMax().x;
    EXPECT_GT(halfway, 0.83f);
    Run(1.0);
    EXPECT_NEAR(row.InfoContainer->AnchorMax().x, 1.0f, 1e-3f);
    EXPECT_EQ(row.ImgFrame->GetColor(), Parts::FRAME);
    // A claimable mission is already counted, so turning it into a claimed one leaves the 2 as it
    // was.
    EXPECT_EQ(TextOf(Big().TxtProgress), "2/5") << "the big mission refreshes its state only";
}

TEST_F(TasksPopupTest, ANewSetWhileOpenRebuildsTheRowsAndClosingReleasesThem) {
    // Makes gold_b claimable first, so that its return to InProgress proves the rows were rebuilt
    // from the new set.
    Report(TaskSubType::PlayMatch, 1);
    Open();
    ASSERT_EQ(popup->MissionControllers().size(), 5u);
    EXPECT_TRUE(Shown(Row("gold_b").ButtonContainer));
    // Every mission ends: the next tick starts the group anew.
    for (Data::TaskData& mission : tasks->GetActiveTasksList(Data::TaskType::Mission))
        mission.EndDate = Platform::DateTime::Now().AddSeconds(-1);
    // Just over a second, enough for one tick of the manager to see the end dates in the past.
    Run(1.1);
    ASSERT_EQ(popup->MissionControllers().size(), 5u);
    EXPECT_EQ(popup->MissionControllers()[0]->Model()->TaskData.State, TaskState::InProgress);
    EXPECT_FALSE(Shown(Row("gold_b").ButtonContainer));
    Run(0.1);
    // Counted a little later than the controllers, because the old row objects may stay in the
    // container for a moment after the rebuild.
    EXPECT_EQ(popup->References().ContentContainer->Children().size(), 5u) << "the old rows are gone";

    popup->Hide();
    Run(0.2);
    EXPECT_TRUE(popup->MissionControllers().empty());
    EXPECT_TRUE(popup->References().ContentContainer->Children().empty());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
