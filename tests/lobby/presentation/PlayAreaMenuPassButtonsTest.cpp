#include <gtest/gtest.h>

#include <string>

#include "LobbyMenuTestSupport.h"
#include "framework/core/KMissing.h"
#include "lobby/presentation/playarea/PlayAreaMenuCasinoRoyaleButtonView.h"
#include "lobby/presentation/playarea/PlayAreaMenuWorldTourButtonView.h"
#include "passes/presentation/DailyPassesTestSupport.h"
#include "platform/core/Log.h"
#include "platform/widgets/Slider.h"

// The play area's World Tour and Casino Royale buttons: shown while their pass runs or is in
// its claim-only time, reading the pass's cumulative progress against its current tier's
// cumulative target, and taking the lobby to the events page with that pass.
namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Data::DailyPassState;
using Data::DailyPassType;

class PlayAreaMenuPassButtonsTest : public LobbyMenuFixture {
protected:
    void BuildWithPasses() {
        passes = Swishvale::Testing::BeginDailyPasses(
            *managers, Platform::Json::array({Data::Testing::DailyPass("WorldTour", 3, 4, {3, 3, 5}),
                                              Data::Testing::DailyPass("CasinoRoyale", 3, 4, {5, 10})}));
        Build();
        // Without the stats manager the cycles count from no register day: the windows are
        // the test's to set.
        SetState(DailyPassType::WorldTour, DailyPassState::Active);
        SetState(DailyPassType::CasinoRoyale, DailyPassState::Active);
    }
    void SetState(DailyPassType type, DailyPassState state) {
        passes->GetDailyPassUserData(type)->State = state;
    }

    bool WorldTourShown() const { return view->WorldTourButtonView()->Object().ActiveInHierarchy(); }
    bool CasinoRoyaleShown() const { return view->CasinoRoyaleButtonView()->Object().ActiveInHierarchy(); }

    Application::Managers::DailyPassManager* passes = nullptr;
};

TEST_F(PlayAreaMenuPassButtonsTest, AButtonShowsOnlyWhileItsPassIsActiveOrClaimable) {
    BuildWithPasses();
    struct Case {
        DailyPassState state;
        bool shown;
    };
    for (const Case& c : {Case{DailyPassState::Active, true}, Case{DailyPassState::Claimable, true},
                          Case{DailyPassState::Inactive, false}, Case{DailyPassState::Locked, false}}) {
        SetState(DailyPassType::WorldTour, c.state);
        SetState(DailyPassType::CasinoRoyale, c.state);
        controller->Show();
        EXPECT_EQ(WorldTourShown(), c.shown) << Platform::EnumName(c.state);
        EXPECT_EQ(CasinoRoyaleShown(), c.shown) << Platform::EnumName(c.state);
        controller->Hide();
    }

    // One pass running, the other paused: only its button.
    SetState(DailyPassType::WorldTour, DailyPassState::Inactive);
    SetState(DailyPassType::CasinoRoyale, DailyPassState::Active);
    controller->Show();
    EXPECT_FALSE(WorldTourShown());
    EXPECT_TRUE(CasinoRoyaleShown());
    // The court menu hides them; back on the main page they are filled again.
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
    EXPECT_FALSE(CasinoRoyaleShown());
    SetState(DailyPassType::WorldTour, DailyPassState::Claimable);
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::Main);
    EXPECT_TRUE(WorldTourShown());
    EXPECT_TRUE(CasinoRoyaleShown());
}

TEST_F(PlayAreaMenuPassButtonsTest, TheTextsReadTheCumulativeProgressAndTheSliderTheCurrentTier) {
    BuildWithPasses();
    // Tiers 3, 3 and 5 holding 3, 3 and 2: 8 of 11, the slider 2 of 5.
    Swishvale::Testing::SetTierValues(*passes, DailyPassType::WorldTour, {3, 3, 2});
    // Casino Royale in its first tier: 4 of 5.
    Swishvale::Testing::SetTierValues(*passes, DailyPassType::CasinoRoyale, {4, 0});
    Platform::LogCapture log;
    controller->Show();
    const auto& worldTour = view->WorldTourButtonView()->References();
    EXPECT_EQ(worldTour.TxtProgress->Text(), "8");
    EXPECT_EQ(worldTour.TxtTier->Text(), "11");
    EXPECT_FLOAT_EQ(worldTour.ProgressSlider->MaxValue(), 5.0f);
    EXPECT_FLOAT_EQ(worldTour.ProgressSlider->Value(), 2.0f);
    const auto& casinoRoyale = view->CasinoRoyaleButtonView()->References();
    EXPECT_EQ(casinoRoyale.TxtProgress->Text(), "4");
    EXPECT_EQ(casinoRoyale.TxtTier->Text(), "5");
    EXPECT_FLOAT_EQ(casinoRoyale.ProgressSlider->MaxValue(), 5.0f);
    EXPECT_FLOAT_EQ(casinoRoyale.ProgressSlider->Value(), 4.0f);
    EXPECT_EQ(Core::MissingLine::Count(log, "PlayAreaMenuController", "DailyPassManager"), 0);

    // Every tier complete: the last one, full.
    Swishvale::Testing::SetTierValues(*passes, DailyPassType::WorldTour, {3, 3, 5});
    controller->Hide();
    controller->Show();
    EXPECT_EQ(worldTour.TxtProgress->Text(), "11");
    EXPECT_EQ(worldTour.TxtTier->Text(), "11");
    EXPECT_FLOAT_EQ(worldTour.ProgressSlider->Value(), 5.0f);
}

TEST_F(PlayAreaMenuPassButtonsTest, ThePassesUpdateRefillsTheButtonsOnTheMainPageOnly) {
    BuildWithPasses();
    controller->Show();
    ASSERT_TRUE(WorldTourShown());
    SetState(DailyPassType::WorldTour, DailyPassState::Inactive);
    passes->OnDailyPassUpdatedEvent.Raise(passes, Core::KEventArgs::Empty());
    EXPECT_FALSE(WorldTourShown());
    EXPECT_TRUE(CasinoRoyaleShown());

    // On the court menu the update waits for the next show of the main page.
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
    SetState(DailyPassType::WorldTour, DailyPassState::Active);
    passes->OnDailyPassUpdatedEvent.Raise(passes, Core::KEventArgs::Empty());
    EXPECT_FALSE(WorldTourShown());
    EXPECT_TRUE(CourtMenu().Object().ActiveSelf());

    // A hidden play area no longer listens.
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::Main);
    controller->Hide();
    passes->OnDailyPassUpdatedEvent.Raise(passes, Core::KEventArgs::Empty());
    EXPECT_FALSE(WorldTourShown());
}

TEST_F(PlayAreaMenuPassButtonsTest, ATapReportsItsNameAndOpensTheEventsPageWithThatPass) {
    BuildWithPasses();
    struct Case {
        DailyPassType type;
        const char* name;
        EventsMenu menu;
    };
    for (const Case& c :
         {Case{DailyPassType::WorldTour, "PlayAreaWorldTour", EventsMenu::WorldTour},
          Case{DailyPassType::CasinoRoyale, "PlayAreaCasinoRoyale", EventsMenu::CasinoRoyale}}) {
        Lobby().ChangeLobbyMenu(LobbyMenu::Home);
        Lobby().ChangeHomeMenu(HomeMenu::PlayArea);
        controller->Show();
        Platform::Analytics::ClearLoggedEvents();
        Press(c.type == DailyPassType::WorldTour ? view->WorldTourButtonView()->References().Button
                                                 : view->CasinoRoyaleButtonView()->References().Button);
        EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", c.name), 1) << c.name;
        EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Home) << c.name;
        EXPECT_EQ(Lobby().HomeMenu(), HomeMenu::Events) << c.name;
        EXPECT_EQ(Lobby().EventsMenu(), c.menu) << c.name;
        controller->Hide();
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
