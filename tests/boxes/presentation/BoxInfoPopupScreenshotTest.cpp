// An unlocking Rare box's info popup over the lobby, with "LobbyView" placed as the game's
// lobby scene places it, drawn off-screen: the title, the box, the contents panel, the time
// left and the gem price on the open-now button beside the advert button.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/RepositoryContainer.h"
#include "boxes/presentation/BoxInfoPopup.h"
#include "framework/utilities/KHtmlColor.h"
#include "lobby/presentation/LobbySceneTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Platform::DrawCommand;
using Platform::DrawRect;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;
using Platform::Testing::ShotPath;

bool Inside(const DrawRect& inner, const DrawRect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

class BoxInfoPopupScreenshotTest : public LobbySceneFixture {
protected:
    void SetUp() override { SWISHVALE_SKIP_WITHOUT_FONTS(); }
};

TEST_F(BoxInfoPopupScreenshotTest, AnUnlockingBoxShowsItsTimeLeftAndGemPriceOverTheLobby) {
    // A player past the Box tutorial: the buttons keep their own names; the scene's reward was
    // given, so the lobby opens no tutorial reward popup over the box's.
    App::RepositoryContainer& players = App::RepositoryContainer::Instance();
    players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Tutorial>()));
    players.Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData.BoxPartData->State =
        Data::TutorialPartState::Complete;
    players.Get<App::RepositorySlot::Tutorial>()->DataCollection()->SceneTutorialRewardData->IsRewardGiven =
        true;
    LoadLobby();
    auto* popups = managers->Get<App::AppManagerSlot::Popup>();
    ASSERT_TRUE(popups->IsRegistered(BoxInfoPopup::POPUP_NAME)) << "placed in the lobby's popup container";

    // A slot's box an hour, 2 minutes and 5 seconds from the end of its unlock. The shipped
    // price table raises 3725 s to the next minute (3780 s): 18 + 180 x 24 / 7200 = 18.6 -> 19.
    auto data = std::make_shared<Data::BoxInfoPopupData>();
    data->BoxData.ItemId = "RareBox";
    data->BoxData.BoxType = Data::BoxType::Timed;
    data->BoxData.Id = data->BoxData.ItemInstanceId = "slot-box";
    data->BoxData.DurationState = Data::DurationEntityState::InProgress;
    data->BoxData.Duration = 3725.0;
    ASSERT_TRUE(popups->Show(
        Application::Managers::PopupManager::CreatePopupConfigData(BoxInfoPopup::POPUP_NAME, data, true)));
    engine.RunFor(0.6, FRAME);

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* panel = Drawn(list, "BoxInfoPopup/Panel", DrawCommand::Kind::Rect);
    const DrawCommand* time = Drawn(list, "GoModeOpenNow/TxtModeOpenNowDuration/Text");
    const DrawCommand* price = Drawn(list, "BtnModeOpenNow/Normal/TxtModeOpenNowPrice/Face");
    const DrawCommand* gemButton = Drawn(list, "GoModeOpenNow/BtnModeOpenNow", DrawCommand::Kind::Rect);
    const DrawCommand* advert =
        Drawn(list, "GoOpenNowWithAdContainer/BtnModeOpenNowWithAd", DrawCommand::Kind::Rect);
    const DrawCommand* name = Drawn(list, "ImgTitleBorder/TxtBoxName/Text");
    const DrawCommand* box = Drawn(list, "Panel/ImgBox", DrawCommand::Kind::Rect);
    const DrawCommand* cards = Drawn(list, "BoxContainsInfoUI/GoCards/TxtBoxContentCardAmount/Text");
    const DrawCommand* dim = Drawn(list, "PopupArea/ImgOverlaySafeArea", DrawCommand::Kind::Rect);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(time, nullptr);
    ASSERT_NE(price, nullptr);
    ASSERT_NE(gemButton, nullptr);
    ASSERT_NE(advert, nullptr);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(cards, nullptr);
    EXPECT_NE(dim, nullptr) << "the lobby's popup area dims what is under the popup";
    EXPECT_EQ(time->text, "1h 2m 5s");
    EXPECT_EQ(price->text, "19");
    EXPECT_EQ(cards->text, "11") << "the last table of the shipped Rare box";
    EXPECT_EQ(Utilities::KHtmlColor::ToHexRGB(price->color), "FF3A25") << "no gems in this lobby";
    EXPECT_EQ(Drawn(list, "GoModeUnlock/BtnModeUnlock", DrawCommand::Kind::Rect), nullptr);
    EXPECT_EQ(Drawn(list, "GoModeForceOpen/BtnModeForceOpen", DrawCommand::Kind::Rect), nullptr);

    // Everything sits on the 1300 x 880 panel in the middle of the screen; the gem button and
    // the advert button side by side under the time.
    const DrawRect panelArea = Area(*panel);
    EXPECT_NEAR(panelArea.w, 1300.0f, 1.0f);
    EXPECT_NEAR(panelArea.h, 880.0f, 1.0f);
    EXPECT_NEAR(panelArea.x + panelArea.w / 2.0f, 960.0f, 1.0f);
    for (const DrawCommand* part : {time, price, gemButton, advert, name, box, cards})
        EXPECT_TRUE(Inside(Area(*part), panelArea)) << part->source;
    EXPECT_GT(Area(*advert).x, Area(*gemButton).x + Area(*gemButton).w);
    EXPECT_GT(Area(*time).y, Area(*gemButton).y + Area(*gemButton).h);

    engine.Tick(FRAME);
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    EXPECT_TRUE(Platform::PngFile::Write(ShotPath("BoxInfoPopup_Unlocking.png"), shot));
    std::printf("screenshot: %s\n", ShotPath("BoxInfoPopup_Unlocking.png").c_str());

    const DrawRect corner{panelArea.x + 10.0f, panelArea.y + 10.0f, 60.0f, 60.0f};
    EXPECT_GT(CountNear(shot, corner, panel->color, 0.05f), 3000) << "the panel is drawn";
    EXPECT_GT(CountNear(shot, Area(*time), time->color, 0.1f), 100) << "the time left is written";
    EXPECT_GT(CountNear(shot, Area(*price), price->color, 0.1f), 40) << "the red price is written";
    const DrawRect button = Area(*gemButton);
    EXPECT_GT(CountNear(shot, button, gemButton->color), static_cast<int>(button.w * button.h * 0.3f));
    const DrawRect picture = Area(*box);
    EXPECT_GT(CountNear(shot, picture, box->color), static_cast<int>(picture.w * picture.h * 0.5f));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
