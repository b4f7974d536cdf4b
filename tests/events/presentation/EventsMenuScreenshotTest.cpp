// The events screen drawn off-screen with its four buttons in four states: World Tour open
// with two tiers to claim, Casino Royale locked until level 8, King's Cup running with a
// day and five hours left, GOAT ended and in its results period.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LeaderboardScreensTestSupport.h"
#include "app/RepositoryContainer.h"
#include "events/presentation/eventsmenu/EventsMenuButtonControllers.h"
#include "events/presentation/eventsmenu/EventsMenuController.h"
#include "lobby/presentation/home/HomeMenuController.h"
#include "passes/application/data/DailyPassDataRepository.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"
#include "platform/time/Clock.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// The prefix ends with a slash, so a button's own path can be appended to it directly.
constexpr const char* MAIN = "LobbyView/HomeMenuView/EventsMenuView/MainContainer/";

// Each pass and window gets its end as an offset from a clock set by hand, which is why the
// countdown texts can be compared exactly. The passes go into the repository before the screen
// opens; the two event buttons get their windows straight in their models once it is up.
class EventsMenuScreenshotTest : public LeaderboardScreensFixture {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        // This instant is 14:00Z, or 15:00 local with the offset below. It must be set before any
        // record is made, because the helpers add their seconds to Now().
        Platform::Clock::SetManual(1'773'151'200'000);
        Platform::Clock::SetLocalOffsetMinutes(60);
        worldTour.UnlockLevel = 3;
        casinoRoyale.UnlockLevel = 8;
    }

    // The two passes' records, as the daily pass manager holds them once the lobby is up.
    void GivePasses() {
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::DailyPass>()));
        // The list is taken by reference, so the changes below reach the repository's own records;
        // a copy would leave the buttons with nothing to show.
        auto& list =
            players.Get<App::RepositorySlot::DailyPass>()->DataCollection()->DailyPassData.UserDataList;
        list.clear();
        list.push_back(Pass(Data::DailyPassType::WorldTour, Data::DailyPassState::Claimable, 2, worldTour));
        list.push_back(
            Pass(Data::DailyPassType::CasinoRoyale, Data::DailyPassState::Locked, 0, casinoRoyale));
    }

    // The record keeps the config's address, so the caller has to pass an object that outlives the
    // record's use, such as a fixture member, and not a temporary.
    static Data::DailyPassUserData Pass(Data::DailyPassType type, Data::DailyPassState state, int claimable,
                                        const Data::DailyPassConfigData& config) {
        Data::DailyPassUserData pass;
        pass.DailyPassType = type;
        pass.State = state;
        pass.EndDate = Platform::DateTime::Now().AddSeconds(5 * 3600 + 20 * 60);
        pass.Config = &config;
        for (int tier = 1; tier <= 5; ++tier) {
            Data::DailyPassTierUserData row;
            row.Id = tier;
            // With claimable 2, tiers 1 and 2 of the five are completed and 3 to 5 are not, which
            // is where the badge's "2" comes from.
            row.IsCompleted = tier <= claimable;
            pass.TierUserDataList.push_back(row);
        }
        return pass;
    }

    // The model is filled first and Show comes last, so the button draws the window given here in
    // place of what it showed when the screen opened. A negative secondsLeft makes a window that
    // has already ended.
    static void ShowWindow(Events::EventsMenuEventButtonController& button, Data::EventState state,
                           double secondsLeft) {
        auto window = std::make_shared<Data::EventUserData>();
        window->State = state;
        window->EndDate = Platform::DateTime::Now().AddSeconds(secondsLeft);
        button.Model()->ActiveEventUserData = window;
        Application::Modules::EventWindowConfig config;
        // The results period lasts an hour past the end: a window that ended 600 seconds ago still
        // has 3000 seconds of it left.
        config.ExtraDuration = 3600;
        button.Model()->EventConfigData = config;
        button.Show();
    }

    Data::DailyPassConfigData worldTour;
    Data::DailyPassConfigData casinoRoyale;
};

TEST_F(EventsMenuScreenshotTest, TheFourButtonsShowTheirStatesBadgeAndCountdowns) {
    LoadLobby();
    // The passes must be stored before the change to the events screen, since nothing later in the
    // test asks the pass buttons to read them again.
    GivePasses();
    Lobby().ChangeHomeMenu(Lobby::HomeMenu::Events);
    Events::EventsMenuController* screen = Root()->HomeMenuController()->EventsMenuController();
    ASSERT_NE(screen, nullptr);
    // This is 104430 seconds: one day, five hours and 30 seconds. The text keeps the two largest
    // units, so the 30 seconds do not appear.
    ShowWindow(*screen->KingsCupButtonController(), Data::EventState::Active, 86400 + 5 * 3600 + 30);
    ShowWindow(*screen->GOATButtonController(), Data::EventState::ExtraDuration, -600);
    engine.Tick(FRAME);

    // The list stays in scope to the end of the test, as the commands looked up below are used
    // until the last check.
    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    EXPECT_TRUE(Platform::Screenshot::Capture(Platform::Testing::ShotPath("events-screen.png"), 1920, 1080));
    auto time = [&](const char* button) {
        return Drawn(list, std::string(MAIN) + button + "/TxtTimeLeft/Face");
    };
    const DrawCommand* worldTourTime = time("WorldTourButton/EventsMenuWorldTourButtonView/BtnWorldTour");
    const DrawCommand* kingsCupTime = time("KingsCupButton/EventsMenuKingsCupButtonView/BtnKingsCup");
    const DrawCommand* goatTime = time("GOATButton/EventsMenuGOATButtonView/BtnGOAT");
    const DrawCommand* level =
        Drawn(list, std::string(MAIN) +
                        "CasinoRoyaleButton/EventsMenuCasinoRoyaleButtonView/BtnCasinoRoyale/"
                        "GoLockedState/TxtRequiredLevel/Face");
    const DrawCommand* badge =
        Drawn(list,
              std::string(MAIN) +
                  "WorldTourButton/EventsMenuWorldTourButtonView/BtnWorldTour/GoNotificationContainer/"
                  "TxtNotificationAmount/Text",
              DrawCommand::Kind::Text);
    // The lookups give null for a text that was not drawn, so these checks stop the test before
    // the pointers are read.
    ASSERT_NE(worldTourTime, nullptr);
    ASSERT_NE(kingsCupTime, nullptr);
    ASSERT_NE(goatTime, nullptr);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(worldTourTime->text, "5h 20m ");
    EXPECT_EQ(kingsCupTime->text, "1d 5h");
    EXPECT_EQ(goatTime->text, "Finished!");
    EXPECT_EQ(level->text, "8");
    EXPECT_EQ(badge->text, "2");
    EXPECT_EQ(Hex(kingsCupTime->color), "#F4C618");
    EXPECT_EQ(Hex(goatTime->color), "#4EF418");

    // The recorded commands prove the text and colour; this second capture proves that pixels of
    // that colour really land in each text's area.
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    EXPECT_GT(CountNear(shot, Platform::Testing::Area(*kingsCupTime), kingsCupTime->color), 40)
        << "the countdown is drawn";
    EXPECT_GT(CountNear(shot, Platform::Testing::Area(*goatTime), goatTime->color), 40)
        << "the green end is drawn";
    // The bound is lower than the 40 above because a single digit covers far fewer pixels than a
    // countdown.
    EXPECT_GT(CountNear(shot, Platform::Testing::Area(*level), level->color), 10)
        << "the unlock level is drawn";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
