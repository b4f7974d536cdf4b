// The loading screen as the player sees it at 65 %, drawn off-screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "InitSceneTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TextMetrics.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

using namespace Tessaly;
using Tessaly::Platform::Color;
using Tessaly::Platform::DrawCommand;
using Tessaly::Platform::DrawRect;

namespace {

using Platform::Testing::CountNear;
using Platform::Testing::Near;

// The text command the face copy of `path` recorded this frame.
const DrawCommand* FaceText(const Platform::DrawList& list, const std::string& path) {
    for (const DrawCommand& command : list.Commands())
        if (command.kind == DrawCommand::Kind::Text && command.source.ends_with(path + "/Face"))
            return &command;
    return nullptr;
}

DrawRect Box(const DrawCommand& command) {
    return {command.center.x - command.size.x / 2, command.center.y - command.size.y / 2, command.size.x,
            command.size.y};
}

class InitSceneScreenshotTest : public Swishvale::App::Testing::InitSceneTest {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        Platform::Camera::SetScreenSize({1920, 1080});
    }
};

TEST_F(InitSceneScreenshotTest, AtSixtyFivePercentThePercentageAndTheCaptionAreDrawn) {
    Platform::Device::SetAppVersion("1.4.0");
    LoadInitScene();
    engine.RunFor(2.2, 1.0f / 60.0f);  // the maker logo and the ballers have played
    loading->SetLoadingProcessInfo(0.65f);
    engine.RunFor(0.3, 1.0f / 60.0f);

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* percentage = FaceText(list, "InitializeProgressView/TxtLoadingInfo");
    const DrawCommand* caption = FaceText(list, "InitializeProgressView/TxtProgressInfo");
    ASSERT_NE(percentage, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(percentage->text, "65%");
    EXPECT_EQ(caption->text, "Controlling the nets...");
    EXPECT_EQ(FaceText(list, "SplashView/KLogo/Name"), nullptr) << "the maker logo has gone";

    Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    // One file per process: the in-order and the shuffled runs go side by side.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("swishvale-init-scene-65-" + std::to_string(::getpid()) + ".png"))
                                 .string();
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "loading screen: " << path << "\n";

    // Letters in the texts' colours where the texts are laid out, the dark court around.
    EXPECT_GT(CountNear(shot, Box(*percentage), percentage->color), 400) << "the percentage is drawn";
    EXPECT_GT(CountNear(shot, Box(*caption), caption->color), 300) << "the caption is drawn";
    const DrawRect empty{Box(*percentage).x - 400, Box(*percentage).y, 200, Box(*percentage).h};
    EXPECT_EQ(CountNear(shot, empty, percentage->color), 0);

    // The bar is filled to 65 % of its width in orange, the rest is the dark track.
    Platform::SceneObject& bar = Part("InitializeProgressView/SliderLoadingBar");
    const DrawRect track = Platform::RectTransform::Of(bar).ScreenBounds();
    const Color fill =
        Platform::RectTransform::Of(bar).Object().FindChild("Fill")->Get<Platform::Image>()->GetColor();
    const int y = static_cast<int>(track.y + track.h / 2);
    EXPECT_TRUE(Near(shot.Pixel(static_cast<int>(track.x + track.w * 0.6f), y), fill));
    EXPECT_FALSE(Near(shot.Pixel(static_cast<int>(track.x + track.w * 0.7f), y), fill));
}

}  // namespace
