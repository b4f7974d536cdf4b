// The Blacktop panels and the last-tournament rewards popup drawn off-screen over the lobby:
// the entry panel of court 1 with its fee and rewards, the court info of the running court 1
// with its leaderboard and both countdowns, and the rewards popup with a card won and one not.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Config.h"
#include "events/presentation/BlacktopPanelsTestSupport.h"
#include "events/presentation/blacktop/BlacktopCourtInfoController.h"
#include "events/presentation/blacktop/BlacktopCourtInfoView.h"
#include "events/presentation/blacktop/BlacktopEntryController.h"
#include "events/presentation/blacktop/BlacktopEntryView.h"
#include "events/presentation/blacktop/BlacktopLastTournamentRewardsPopup.h"
#include "events/presentation/blacktop/BlacktopRewardsView.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/time/Clock.h"
#include "ui/popups/PopupFrame.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Drawn;

// A test shows its panel or popup, runs some frames, and hands Shoot the texts that must have been
// drawn. The countdown texts rest on the clock and the period set in SetUp, so changing either one
// changes what the court info test has to expect.
class BlacktopPanelsScreenshotTest : public BlacktopPanelsFixture {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        // Tuesday 2026-01-06 10:00Z: the week's period ends on Monday 00:00Z.
        Platform::Clock::SetManual(1'767'693'600'000);
        BlacktopPanelsFixture::SetUp();
        // The court cards come from their builder: offline the resource service has no catalogue.
        services->SetSceneServices(nullptr, services->Get<App::ServiceSlot::Timer>(),
                                   services->Get<App::ServiceSlot::Audio>());
        // The period has 5 * 24 + 14 = 134 hours left, which the panel writes as "134h 0s": the
        // zero minutes drop out, the zero seconds stay. The court has 12307 seconds left, written
        // as "3h 25m 7s".
        SetPeriod(5 * 86400 + 14 * 3600, {Court("1", true, 3 * 3600 + 25 * 60 + 7)});
        // Over the lobby's bars, as the panels open over the play area.
        front = Platform::SceneObject::Create("FrontCanvas");
        Platform::RectTransform::Of(*front).SetSizeDelta({1920.0f, 1080.0f});
        // Order 60 stands against the 0 of the fixture's own canvas.
        UI::Controls::ScreenBuilder::Canvas(*front, "Lobby", 60);
    }

    Platform::SceneObject* front = nullptr;

    // Checks the texts and writes the frame's picture.
    void Shoot(const char* name, const std::vector<std::pair<std::string, std::string>>& texts) {
        // The texts are looked up in the recorded draw commands and not in the widgets, so a text
        // that is set but not drawn counts as missing. A missing path ends Shoot before the
        // picture is written, because the command is dereferenced next; a wrong text is reported
        // and the picture is still written.
        Platform::DrawList list;
        Platform::DrawRegistry::Current().RecordFrame(list);
        for (const auto& [path, text] : texts) {
            const DrawCommand* command = Drawn(list, path);
            ASSERT_NE(command, nullptr) << path;
            EXPECT_EQ(command->text, text) << path;
        }
        const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
        ASSERT_EQ(shot.width, 1920);
        const std::string path = Platform::Testing::ShotPath(std::string("swishvale-") + name + ".png");
        EXPECT_TRUE(Platform::PngFile::Write(path, shot));
        std::cout << name << ": " << path << "\n";
    }
};

TEST_F(BlacktopPanelsScreenshotTest, TheEntryPanelOfCourt1) {
    auto* view = Mvc::MvcFactory::Instance().PlaceView<Events::BlacktopEntryView>(*front);
    ASSERT_NE(view, nullptr);
    auto model = Mvc::MvcFactory::Instance().CreateModel<Events::BlacktopEntryModel>();
    // Set before the controller shows the view, since the name, fee and rewards come from this
    // court's configuration.
    model->CourtConfigData = blacktop->GetCourtConfigData("1");
    auto entry = Mvc::MvcFactory::Instance().CreateController<Events::BlacktopEntryController>(model, view);
    entry->Show();
    engine.Tick(FRAME);
    // The name and the fee are fixed values, but the first-place amount is read from the view.
    // That entry shows that the drawn text agrees with the widget, whatever amount the
    // configuration holds.
    Shoot("blacktop-entry-panel", {{"TxtCourtName/Face", "HARBOR YARD"},
                                   {"TxtEntryFee/Face", "300"},
                                   {"Place_1ST/TxtGemAmount/Face",
                                    TextOf(view->RewardsView()->References().TxtFirstPlaceRewardGemAmount)}});
    // Reached even after a failed ASSERT in Shoot, which leaves Shoot and not the test.
    entry->DeInit();
}

TEST_F(BlacktopPanelsScreenshotTest, TheCourtInfoOfTheRunningCourt1) {
    auto* view = Mvc::MvcFactory::Instance().PlaceView<Events::BlacktopCourtInfoView>(*front);
    ASSERT_NE(view, nullptr);
    auto model = Mvc::MvcFactory::Instance().CreateModel<Events::BlacktopCourtInfoModel>();
    model->CourtConfigData = blacktop->GetCourtConfigData("1");
    // Both this line and the next dereference without a check. They rely on SetUp having stored a
    // period that contains court 1.
    model->UserData = *blacktop->BlacktopData()->UserData;
    model->CourtUserData = *blacktop->GetTournamentCourtData("1");
    model->LeaderboardData = boards->GetLeaderboardData("Crown_Blacktop_1");
    auto info =
        Mvc::MvcFactory::Instance().CreateController<Events::BlacktopCourtInfoController>(model, view);
    info->Show();
    // The answer has to follow Show, because opening the panel is what asks for the board. The
    // first list holds the four rows of the board, the second just the player's own row.
    AnswerBoth("Crown_Blacktop_1",
               {Entry(0, "A", 12, "Rimshot"), Entry(1, "B", 9, "Nova"), Entry(2, PLAYER, 6, PLAYER_NAME),
                Entry(3, "C", 3, "Dunkin")},
               {Entry(2, PLAYER, 6, PLAYER_NAME)});
    engine.Tick(FRAME);
    Shoot("blacktop-court-info", {{"TxtCourtName/Face", "HARBOR YARD"},
                                  {"TxtBlacktopTimeLeft/Face", "134h 0s"},
                                  {"TxtEntryTimeLeft/Face", "3h 25m 7s"}});
    info->DeInit();
}

TEST_F(BlacktopPanelsScreenshotTest, TheLastTournamentRewardsWithACardWonAndOneNot) {
    auto data = std::make_shared<Events::BlacktopLastTournamentRewardsPopupData>();
    // Court 1 is won with 150 and court 2 is not won, so one picture holds both layouts of a card.
    // The cards' object names end in the court id, which lets the paths below tell them apart.
    data->BlacktopCourtRewardDataList = {{blacktop->GetCourtConfigData("1"), true, 150},
                                         {blacktop->GetCourtConfigData("2"), false, 0}};
    ASSERT_TRUE(popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(
        Events::BlacktopLastTournamentRewardsPopup::POPUP_NAME, data, true)));
    // Runs past the popup's opening time, so that the picture does not catch it half shown.
    engine.RunFor(UI::PopupFrame::SHOW_LENGTH + 2 * FRAME, FRAME);
    Shoot("blacktop-last-tournament-rewards",
          {{"BlacktopCourtReward_1/HasRewardUI/TxtRewardAmount/Face", "150"},
           {"BlacktopCourtReward_2/NoRewardUI/TxtNoReward/Face", "NO REWARD"}});
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
