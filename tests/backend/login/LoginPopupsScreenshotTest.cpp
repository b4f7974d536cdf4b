// The keep-or-restore popup's choice panel and the sign-in failure popup, drawn off-screen
// over the lobby's popup canvas: their texts and buttons on the panel.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "AccountLinkingFixture.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Backend::Testing {
namespace {

using Application::Managers::PopupManager;
using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

class LoginPopupsScreenshotTest : public AccountLinkingTest {
protected:
    void SetUp() override {
        // The check for fonts comes first, before the backend and the popups are built, because
        // the texts looked for in these tests cannot be drawn without them.
        SWISHVALE_SKIP_WITHOUT_FONTS();
        AccountLinkingTest::SetUp();
        Tessaly::UI::Controls::ScreenBuilder::Canvas(*container, "Default", 0);
    }

    // The image is written before the texts are checked, so a failing run still leaves a picture
    // to look at. Each text then needs more than 20 pixels close to its own colour inside its
    // area, which catches a text that is in the draw list but covered or blank on screen. The
    // commands must not be null, and their list has to be alive.
    void Shoot(const std::string& file, const std::vector<const DrawCommand*>& texts) {
        const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
        ASSERT_EQ(shot.width, 1920);
        const std::string path = Platform::Testing::ShotPath(file);
        EXPECT_TRUE(Platform::PngFile::Write(path, shot));
        std::cout << file << ": " << path << "\n";
        for (const DrawCommand* text : texts)
            EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 20) << text->text;
    }
};

TEST_F(LoginPopupsScreenshotTest, TheChoicePanelNamesThisDevicesProfileAndOffersBothChoices) {
    // The name is set before Show(), so that the popup finds it at whatever moment of opening it
    // reads the profile.
    App::RepositoryContainer::Instance()
        .Get<App::RepositorySlot::PlayerProfile>()
        ->DataCollection()
        ->PlayerProfileData.Name = "Hoopster42";
    ASSERT_TRUE(popups->Show(PopupManager::CreatePopupConfigData(
        LoginSelectAccountPopup::POPUP_NAME, std::make_shared<LoginSelectAccountPopupData>(), false)));
    // One second passes before the frame is recorded, which gives the popup time to finish
    // opening.
    Run(1.0);

    Platform::DrawList list;
    // The commands found below are used through pointers down to Shoot(), so this list has to stay
    // in scope and unchanged until then.
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* title = Drawn(list, "LoginSelectAccountPopup/Panel/TxtTitle/Face");
    const DrawCommand* name = Drawn(list, "Panel/TxtProfileName/Face");
    const DrawCommand* keep =
        Drawn(list, "ButtonContainerMain/BtnUseCurrentAccount", DrawCommand::Kind::Rect);
    const DrawCommand* restore = Drawn(list, "ButtonContainerMain/BtnUseOldAccount", DrawCommand::Kind::Rect);
    // Drawn() gives null for a part that is not drawn, so this stops the test before title->text
    // and name->text are read.
    for (const DrawCommand* part : {title, name, keep, restore}) ASSERT_NE(part, nullptr);
    EXPECT_EQ(title->text, "ACCOUNT FOUND");
    EXPECT_EQ(name->text, "Hoopster42");
    // Here null is the wanted result: a panel that is merely inactive must not leave a rectangle
    // in the frame.
    EXPECT_EQ(Drawn(list, "BtnConfirmUseOldAccount", DrawCommand::Kind::Rect), nullptr)
        << "the confirmation panels wait hidden";
    Shoot("swishvale-login-select-account-popup.png", {title, name});
}

TEST_F(LoginPopupsScreenshotTest, TheFailPopupSaysSoAndOffersTryAgainAndCancel) {
    ASSERT_TRUE(popups->Show(PopupManager::CreatePopupConfigData(
        LoginFailPopup::POPUP_NAME, std::make_shared<LoginFailPopupData>(), false)));
    Run(1.0);

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* info = Drawn(list, "LoginFailPopup/Panel/TxtInfo/Face");
    const DrawCommand* tryAgain = Drawn(list, "Panel/BtnTryAgain", DrawCommand::Kind::Rect);
    const DrawCommand* cancel = Drawn(list, "Panel/BtnCancel", DrawCommand::Kind::Rect);
    // Both buttons are checked by their presence alone; the text is checked further and also
    // looked for in the picture.
    for (const DrawCommand* part : {info, tryAgain, cancel}) ASSERT_NE(part, nullptr);
    EXPECT_EQ(info->text, "OOPS!\nSIGN IN FAILED!");
    Shoot("swishvale-login-fail-popup.png", {info});
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend::Testing
