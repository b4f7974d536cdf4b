/*
 * Checks the play area menu in two respects: which page is visible for each PlayAreaMenu value,
 * and what a tap on a mode button reports and opens. Each test calls Build and then the
 * controller's Show, after which the controller follows the lobby's changes until Hide. Results
 * are read from the view's active flags, the lobby state, the logged analytics events and the
 * captured log.
 */
#include <gtest/gtest.h>

#include "LobbyMenuTestSupport.h"
#include "app/RepositoryContainer.h"
#include "events/presentation/blacktop/BlacktopMenuView.h"
#include "framework/core/KMissing.h"
#include "lobby/presentation/playarea/PlayAreaMenuBlacktopButtonView.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

class PlayAreaMenuTest : public LobbyMenuFixture {
protected:
    // Reads only the main container's flag. It is independent of CourtsShown, and on the Blacktop
    // page both are false.
    bool MainShown() const { return view->MainContainer()->ActiveSelf(); }
    bool CourtsShown() const { return CourtMenu().Object().ActiveSelf(); }
};

// Walks through Main, NormalMode, Blacktop and back to Main, checking at each stop that the page
// just left is off as well as that the new one is on.
TEST_F(PlayAreaMenuTest, ThePageShownFollowsThePlayAreaMenuOnEveryChange) {
    Build();
    controller->Show();
    EXPECT_EQ(view->Object().Name(), "PlayAreaMenuView");
    ASSERT_NE(view->Object().FindChild("MainContainer/Btn_PlayAreaMenu_1vs1"), nullptr);
    EXPECT_TRUE(MainShown());
    EXPECT_FALSE(CourtsShown());
    EXPECT_TRUE(view->TrainingButtonView()->Visible());

    Lobby().ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
    EXPECT_FALSE(MainShown());
    EXPECT_TRUE(CourtsShown());
    EXPECT_FALSE(view->TrainingButtonView()->Visible());

    Platform::LogCapture log;
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::Blacktop);
    EXPECT_FALSE(MainShown());
    EXPECT_FALSE(CourtsShown());
    EXPECT_TRUE(view->BlacktopMenuView()->Object().ActiveSelf());
    EXPECT_FALSE(view->BlacktopButtonView()->Visible());
    EXPECT_EQ(Core::MissingLine::Count(log, "PlayAreaMenuController", "BlacktopMenuController"), 0);

    // Back to the main page: shown again, with the Blacktop button.
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::Main);
    EXPECT_TRUE(MainShown());
    EXPECT_FALSE(view->BlacktopMenuView()->Object().ActiveSelf());
    EXPECT_TRUE(view->BlacktopButtonView()->Visible());

    // The menu was on Main when hidden, so the court menu could only come on if the controller
    // still reacted to the change.
    controller->Hide();
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
    EXPECT_FALSE(CourtsShown()) << "a hidden menu no longer listens";
}

TEST_F(PlayAreaMenuTest, DuringTheNormalMatchTutorialOneVersusOneReportsItsTutorialStep) {
    Build();
    Data::TutorialDataRepository* tutorial =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(tutorial->DataCollection(), nullptr);
    auto& part = *tutorial->DataCollection()->TutorialData.PlayNormalModePartData;
    part.State = Data::TutorialPartState::InProgress;
    // Steps 1 and 2 are complete, step 3 is in progress and step 4 onwards waits, so the tap on
    // 1vs1 arrives exactly at the step it should report.
    for (auto& step : part.StepDataList)
        step.State = step.Id < 3 ? Data::TutorialStepState::Complete
                                 : (step.Id == 3 ? Data::TutorialStepState::InProgress
                                                 : Data::TutorialStepState::Wait);
    // Shown after the tutorial data is prepared, so the page opens with the third step already
    // running.
    controller->Show();
    Platform::Analytics::ClearLoggedEvents();
    Press(view->References().BtnNormalMode);
    EXPECT_EQ(Logged("tutorial_step", "Step_Name", "Ball_shows_1vs1"), 1);
    EXPECT_EQ(Logged("tutorial_step", "Skip", "False"), 1);
}

TEST_F(PlayAreaMenuTest, OneVersusOneOpensTheCourtMenuAndTheOtherModesOnlyReportTheirTap) {
    Build();
    controller->Show();
    Platform::Analytics::ClearLoggedEvents();
    Press(view->References().BtnNormalMode);
    EXPECT_EQ(Lobby().PlayAreaMenu(), PlayAreaMenu::NormalMode);
    EXPECT_TRUE(CourtsShown());
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "1v1"), 1);
    EXPECT_EQ(Logged("Screen_Open", "Screen_Name", "Court"), 1);

    // The 1v1 tap left the lobby on the court menu, so the main page is restored before its other
    // buttons are pressed.
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::Main);
    Press(view->References().BtnPlayoffs);
    Press(view->References().BtnWithFriends);
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Playoffs"), 1);
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "With_Friends"), 1);
    // Playoffs and With Friends log their taps but leave the page where it was.
    EXPECT_EQ(Lobby().PlayAreaMenu(), PlayAreaMenu::Main);

    Platform::LogCapture log;
    Press(view->TrainingButtonView()->BtnTraining());
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Training"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "PlayAreaMenuTrainingButtonController", "TrainingScene"), 0);
    EXPECT_TRUE(MainShown()) << "the scene changes behind the transition, not here";

    // Without internet 1v1 shows only the toast.
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Press(view->References().BtnNormalMode);
    // The page was already Main before this tap, so an unchanged value means the court menu was
    // not opened.
    EXPECT_EQ(Lobby().PlayAreaMenu(), PlayAreaMenu::Main);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
