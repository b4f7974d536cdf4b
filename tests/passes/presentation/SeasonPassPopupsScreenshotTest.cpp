// The season pass screens drawn off-screen: the reminder popup an hour before the season's end,
// the card reward popup with its three cards revealed, and the home season pass button locked
// (dark trim, shaded caption) beside its unlocked look.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "framework/core/KMono.h"
#include "passes/application/SeasonPassPopupData.h"
#include "passes/presentation/HomeMenuSeasonPassButtonController.h"
#include "passes/presentation/HomeMenuSeasonPassButtonView.h"
#include "passes/presentation/SeasonPassCardRewardPopup.h"
#include "passes/presentation/SeasonPassPopupsTestSupport.h"
#include "passes/presentation/SeasonPassReminderPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/random/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::PopupManager;
using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// Each popup test places its popup, opens it through the popup manager and calls Shoot, which
// checks the texts first in the recorded draw list and then in the pixels. The home button test
// skips the popup manager and builds its own canvas.
class SeasonPassPopupsScreenshotTest : public SeasonPassPopupsFixture {
protected:
    // The font check stands ahead of the base set-up, as these tests are about drawn text.
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        SeasonPassPopupsFixture::SetUp();
        // The popups are placed beside the fixture's error popup, under its parent, and that
        // parent gets the canvas they are drawn on.
        container = errorPopup->Object().Parent();
        UI::Controls::ScreenBuilder::Canvas(*container, "Default", 0);
    }

    static PopupManager& Popups() { return *App::AppManagerContainer::Find<App::AppManagerSlot::Popup>(); }

    // Call it before Open. The popup already stands in the container when the manager is given
    // that container and initialised; Open then refers to the popup by name only.
    template <typename TPopup>
    TPopup* Place() {
        TPopup* popup = Mvc::MvcFactory::Instance().PlaceView<TPopup>(*container);
        Popups().SetContainer({&container->GetTransform()});
        Popups().Init();
        return popup;
    }
    // If the manager refuses the popup, ASSERT_TRUE leaves only this helper and the test goes on.
    // The run covers the show animation plus one frame, so the picture is taken of a popup that
    // has finished opening.
    void Open(const char* name, std::shared_ptr<UI::KPopupData> data) {
        ASSERT_TRUE(Popups().Show(PopupManager::CreatePopupConfigData(name, std::move(data), false)));
        Run(UI::PopupFrame::SHOW_LENGTH + FRAME);
    }

    // Draws the frame, saves it as `file` and checks that each of the texts shows.
    void Shoot(const char* file, const std::vector<std::pair<std::string, std::string>>& texts) {
        Platform::DrawList list;
        Platform::DrawRegistry::Current().RecordFrame(list);
        // The commands are looked up in list, so list has to stay alive and unchanged until the
        // pixel loop at the end has read them.
        std::vector<const DrawCommand*> drawn;
        for (const auto& [path, text] : texts) {
            const DrawCommand* command = Drawn(list, path);
            // A missing text leaves the helper here, before a picture is written.
            ASSERT_NE(command, nullptr) << path;
            EXPECT_EQ(command->text, text) << path;
            drawn.push_back(command);
        }
        const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
        const std::string path = Platform::Testing::ShotPath(file);
        EXPECT_TRUE(Platform::PngFile::Write(path, shot));
        std::cout << file << ": " << path << "\n";
        // A shaded caption has no one colour to look for.
        for (const DrawCommand* text : drawn) {
            if (text->pointColors.empty()) {
                // A text can be in the draw list and still be covered in the picture. More than 20
                // pixels close to its colour inside its own area show that it really came out.
                EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 20) << text->text;
            }
        }
    }

    Platform::SceneObject* container = nullptr;
};

TEST_F(SeasonPassPopupsScreenshotTest, TheReminderAnHourBeforeTheSeasonsEnd) {
    auto* reminder = Place<Passes::SeasonPassReminderPopup>();
    StartSeason();
    auto data = std::make_shared<Application::Managers::SeasonPassReminderPopupData>();
    // Filled after StartSeason, because the config is taken from the season manager.
    data->ConfigData = season->SeasonPassConfigData();
    Open(Passes::SeasonPassReminderPopup::POPUP_NAME, data);
    ASSERT_TRUE(reminder->Visible());
    Shoot("swishvale-season-pass-reminder-popup.png",
          {{"TxtSeasonName/Text", "SEASON 7"},
           {"TxtCurrentSeasonTime/Text", "1h "},
           {"TxtRewardsWaiting/Text", "YOUR REWARDS ARE WAITING!"}});
}

TEST_F(SeasonPassPopupsScreenshotTest, ThreeRareCardsRevealed) {
    auto* cards = Place<Passes::SeasonPassCardRewardPopup>();
    StartSeason();
    // The cards' heights and tilts are random. Seeding before the popup opens keeps the picture
    // the same from run to run.
    Platform::Random::SetSeed(11);
    auto data = std::make_shared<Application::Managers::SeasonPassCardRewardPopupData>();
    data->CardRarity = Common::CardRarity::Rare;
    data->RewardedCardList = {
        {Common::CardId::CleanShot, 1}, {Common::CardId::SlowMo, 2}, {Common::CardId::CleanShot, 3}};
    Open(Passes::SeasonPassCardRewardPopup::POPUP_NAME, data);
    // One tap reveals one card, and the claim button appears after the last. With fewer taps than
    // cards the CLAIM label that Shoot looks for would not be drawn.
    for (int tap = 0; tap < 3; ++tap) {
        cards->References().BtnTap->Click();
        Run(0.5);
    }
    Shoot("swishvale-season-pass-card-reward-popup.png", {{"BtnClaim/Label", "CLAIM"}});
}

TEST_F(SeasonPassPopupsScreenshotTest, TheHomeButtonLockedAndUnlocked) {
    Platform::SceneObject::Create("KMono")->AddBehaviour<Core::KMono>();
    Platform::SceneObject* home = Platform::SceneObject::Create("HomeMenuView");
    UI::Controls::ScreenBuilder::Canvas(*home, "Default", 0);
    auto* view = Mvc::MvcFactory::Instance().PlaceView<Passes::HomeMenuSeasonPassButtonView>(*home);
    ASSERT_NE(view, nullptr);
    StartSeason();
    // One level short of the unlock level gives the locked look.
    SetPlayerLevel(UNLOCK_LEVEL - 1);
    auto model = std::make_shared<Passes::HomeMenuSeasonPassButtonModel>();
    model->SeasonPassUserData = season->SeasonPassUserData();
    auto controller =
        Mvc::MvcFactory::Instance().CreateController<Passes::HomeMenuSeasonPassButtonController>(model, view);
    controller->Show();
    Run(0.3);
    // The same caption is expected in both pictures: in spite of its path, it is still drawn once
    // the button is unlocked.
    const std::string caption = "LockedStateContainer/TxtTitle/Text";
    Shoot("swishvale-season-pass-button-locked.png", {{caption, "SEASON PASS"}});

    SetPlayerLevel(UNLOCK_LEVEL);
    // The level and the mark that the unlock animation has been played are both set before
    // Refresh, so the button is drawn from the two together.
    menuState->MenuStateUnlockAnimationPlayed(Data::MenuStateId::SeasonPassButton);
    controller->Refresh();
    Run(0.3);
    // Unlocked, the button also has to show the season's name and the current tier's progress.
    Shoot("swishvale-season-pass-button-unlocked.png", {{caption, "SEASON PASS"},
                                                        {"InfoContainer/TxtSeasonName/Text", "SEASON 7"},
                                                        {"InfoContainer/TxtProgress/Text", "40/100"}});
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
