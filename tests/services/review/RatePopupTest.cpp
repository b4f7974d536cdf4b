// "RatePopup" from its template in the popup manager's container, over the real review
// manager and the review client's stand-in: it opens on 5 with the win count started again,
// the balls and the slider select a rating, the hide button waits three ticks, a submit is
// stored whatever the rating and launches the review only above 3 and only with the ticket,
// and a rating outside 1 to 5 is refused.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ReviewManagerTestSupport.h"
#include "app/timing/DurationManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/sdk/PlayReview.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/presentation/review/RatePopup.h"
#include "services/presentation/review/RatePopupBallUI.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::PlayReview;
using Review::RatePopup;
using Review::RatePopupBallUI;
using Slot = App::AppManagerSlot;

class RatePopupTest : public ReviewManagerTest {
protected:
    void SetUp() override {
        ReviewManagerTest::SetUp();
        Add<Slot::PlayerProfile>();
        duration = Add<Slot::Duration>();
        popups = Add<Slot::Popup>();
        Platform::SceneObject* container = Platform::SceneObject::Create("PopupContainer");
        popup = Mvc::MvcFactory::Instance().PlaceView<RatePopup>(*container);
        ASSERT_NE(popup, nullptr);
        popups->SetContainer({&container->GetTransform()});
        popups->Init();
        popup->OnBtnSubmitClickedEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++submits; });
    }

    void Open() {
        ASSERT_TRUE(popups->Show(
            Application::Managers::PopupManager::CreatePopupConfigData(RatePopup::POPUP_NAME, {}, false)));
    }
    // Opened, and the two frames that bring the review-flow ticket: the client answers on the
    // next frame, after the popup's routine has looked.
    void OpenWithTicket() {
        Open();
        Run(0.2);
        ASSERT_TRUE(popup->HasReviewInfo());
    }
    void Tick() { duration->OnDurationManagerTimerTickedEvent.Raise(duration, Core::KEventArgs::Empty()); }
    // A press on the button, and its press delay run out.
    void Press(UI::Controls::KButton* button) {
        button->Button()->Click();
        Run(0.2);
    }
    RatePopupBallUI* Ball(int point) const { return popup->Balls().at(point - 1).Get(); }
    std::vector<bool> Filled() const {
        std::vector<bool> filled;
        for (const auto& ball : popup->Balls()) filled.push_back(ball.Get()->IsSelected());
        return filled;
    }
    // Log lines that read exactly `text`.
    int Lines(const std::string& text) const {
        int count = 0;
        for (const Platform::LogLine& line : log.Lines()) count += line.text == text ? 1 : 0;
        return count;
    }
    bool Shown() const { return popup->Object().ActiveSelf(); }
    bool HideButtonShown() const { return popup->HideButton()->Object().ActiveSelf(); }
    int Launches() const {
        int count = 0;
        for (const Platform::PlayReviewCall& call : PlayReview::Calls())
            count += call.Name == PlayReview::LAUNCH_CALL ? 1 : 0;
        return count;
    }

    Application::Managers::DurationManager* duration = nullptr;
    Application::Managers::PopupManager* popups = nullptr;
    RatePopup* popup = nullptr;
    int submits = 0;
};

TEST_F(RatePopupTest, ItOpensOnFiveWithTheCountStartedAgainAndAsksForTheTicket) {
    Review().WinCountAfterLastUnlockableCourt = 10;
    Open();
    EXPECT_EQ(popup->Point(), 5);
    EXPECT_EQ(popup->Slider()->Value(), 5.0f);
    EXPECT_EQ(Filled(), std::vector<bool>(5, true));
    EXPECT_FALSE(HideButtonShown());
    EXPECT_EQ(SavedReview().value("WinCountAfterLastUnlockableCourt", -1), 0);
    for (const char* line :
         {"RatePopup: Init", "RatePopup: InitNativeReviewManager: Started", "RatePopup: RequestFlow: Started",
          "RatePopup: InitNativeReviewManager: Finished"})
        EXPECT_EQ(Lines(line), 1) << line;
    EXPECT_FALSE(popup->HasReviewInfo()) << "the ticket comes a frame later";
    Run(0.2);
    EXPECT_TRUE(popup->HasReviewInfo());
    EXPECT_FALSE(popup->WaitingReviewInfo());
    EXPECT_EQ(log.Count("RatePopup: RequestFlow: Finished"), 1);
}

TEST_F(RatePopupTest, TheHideButtonShowsOnTheThirdTickAndTheCountdownThenLetsGo) {
    Open();
    Tick();
    Tick();
    EXPECT_FALSE(HideButtonShown());
    Tick();
    EXPECT_TRUE(HideButtonShown());
    Tick();
    EXPECT_EQ(popup->HideButtonShowDuration(), 0) << "no tick reaches it after the third";

    Press(popup->HideButton());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(SavedReview().value("IsRatePopupSubmitBtnClicked", true)) << "hiding stores nothing";
    Open();
    EXPECT_FALSE(HideButtonShown()) << "each show counts again";
}

TEST_F(RatePopupTest, BallsAndTheSliderSelectTheRating) {
    Open();
    Press(Ball(2)->Button());
    EXPECT_EQ(popup->Point(), 2);
    EXPECT_EQ(popup->Slider()->Value(), 2.0f);
    EXPECT_EQ(popup->SliderAmountText()->GetText(), "2");
    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_FALSE(popup->InfoContainerAnimator()->GetBool(RatePopup::IsValueEqualZero));

    popup->Slider()->SetValue(1.3f);
    EXPECT_EQ(popup->Point(), 1);
    EXPECT_EQ(popup->SliderAmountText()->GetText(), "1");
    EXPECT_EQ(Filled(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(popup->InfoContainerAnimator()->GetBool(RatePopup::IsValueEqualZero)) << "a rating of 1";
    Run(0.1);
    EXPECT_TRUE(popup->InfoContainerAnimator()->IsInState("InfoLow"));
}

struct SubmitCase {
    const char* name;
    int point;
    bool failing;     // the review client answers the request with an error
    bool waitTicket;  // a frame passes between showing and the submit
    int launches;
};

TEST_F(RatePopupTest, ASubmitIsStoredWhateverTheRatingAndLaunchesTheReviewAboveThreeWithTheTicket) {
    // One popup object for all, in this order: a ticket it got stays until a launch uses it.
    const std::vector<SubmitCase> cases{
        {"5 before the ticket came", 5, false, false, 0},
        {"5 after a failed request", 5, true, true, 0},
        {"3 opens no review", 3, false, true, 0},
        {"4 with the ticket", 4, false, true, 1},
        {"5 after a failed request, the last ticket used", 5, true, true, 0},
        {"5 with the ticket", 5, false, true, 1},
    };
    for (const SubmitCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayReview::SetFailing(c.failing);
        Review().IsRatePopupSubmitBtnClicked = false;
        submits = 0;
        const int before = Launches();
        Open();
        if (c.waitTicket) Run(0.2);
        if (c.point != 5) Press(Ball(c.point)->Button());
        popup->OnBtnRateClick();
        // The launch is asked at the submit itself, before the popup hides.
        EXPECT_EQ(Launches() - before, c.launches);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(submits, 1);
        EXPECT_TRUE(SavedReview().value("IsRatePopupSubmitBtnClicked", false));
        EXPECT_FALSE(review->AllowShowReviewButton());
        Run(0.5);
        EXPECT_EQ(Launches() - before, c.launches) << "nothing launches once the popup is gone";
    }
    EXPECT_EQ(log.Count("RatePopup: OnBtnRateClick: Android"), 5);
    EXPECT_EQ(log.Count("RatePopup: RequestFlow: Error: ErrorRequestingFlow"), 2);
    for (const Platform::PlayReviewCall& call : PlayReview::Calls())
        if (call.Name == PlayReview::LAUNCH_CALL) {
            EXPECT_EQ(call.Error, Platform::ReviewErrorCode::NoError) << "no launch with a used ticket";
        }
}

// A later show whose request fails still launches with the ticket the first show got.
TEST_F(RatePopupTest, ATicketFromAnEarlierShowServesALaterSubmit) {
    OpenWithTicket();
    popup->OnBtnHideClick();
    PlayReview::SetFailing(true);
    Open();
    Run(0.2);
    ASSERT_EQ(log.Count("RatePopup: RequestFlow: Error: ErrorRequestingFlow"), 1);
    popup->OnBtnRateClick();
    ASSERT_EQ(Launches(), 1);
    EXPECT_EQ(PlayReview::Calls().back().Ticket, 1);
    EXPECT_EQ(PlayReview::Calls().back().Error, Platform::ReviewErrorCode::NoError);
}

TEST_F(RatePopupTest, ARatingOutsideOneToFiveIsRefused) {
    Open();
    for (int point : {0, 6}) {
        try {
            popup->SelectPoint(point);
            ADD_FAILURE() << point << " was taken";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "Not expected rate value: " + std::to_string(point));
        }
    }
}

TEST_F(RatePopupTest, AHiddenPopupHearsNothing) {
    Open();
    Press(Ball(2)->Button());
    popup->OnBtnHideClick();
    ASSERT_FALSE(Shown());
    EXPECT_FALSE(duration->OnDurationManagerTimerTickedEvent.HasHandlers());
    EXPECT_FALSE(popup->Slider()->ValueChanged.HasHandlers());
    EXPECT_FALSE(Ball(3)->OnClickEvent.HasHandlers());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
