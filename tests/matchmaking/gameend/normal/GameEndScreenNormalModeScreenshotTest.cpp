// The normal result screen drawn off-screen: a won Crown match once the reply named its box,
// and a tie. The pictures are written beside the test's temporary files for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "GameEndScreenTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;
using Platform::Testing::Near;
using Platform::Testing::ShotPath;

using Platform::Color;
using Platform::DrawCommand;
using Platform::DrawRect;

// These are the bytes of #0DBF00 and #E83E0B, the colours the normal-mode test expects on scores
// and frame. If the panel's colours change, both places must follow.
const Color WIN = Color::FromBytes(0x0D, 0xBF, 0x00);
const Color LOSE = Color::FromBytes(0xE8, 0x3E, 0x0B);
// Tight enough that the dimmed banner colours do not count as the score colours.
constexpr float TOLERANCE = 0.06f;

// Two views of the same frame are checked: the draw list tells which texts are drawn and what they
// say, and the captured pixels tell whether the colours really reach the picture.
class GameEndScreenNormalModeScreenshotTest : public GameEndScreenFixture {
protected:
    // The check stands in SetUp so that it comes before any screen is built; without fonts neither
    // the texts nor the pixel counts would mean anything.
    void SetUp() override { SWISHVALE_SKIP_WITHOUT_FONTS(); }
    // The screen shown and its show animation run to its end.
    void ShowAndAnimate() {
        // The show animation lasts 2.0 s, so 2.1 s leaves a small margin for frame rounding.
        // Stopping earlier could catch titles and banners halfway through their entrance.
        Show();
        view->PlayScreenShowAnimations();
        engine.RunFor(2.1, FRAME);
    }
    // The extra tick lets changes made since the last frame, such as a reply, settle before
    // drawing. A failed file write fails the test but the image is still returned, so the colour
    // checks run anyway.
    Platform::PixelImage Capture(const std::string& name) {
        engine.Tick(FRAME);
        Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
        EXPECT_TRUE(Platform::PngFile::Write(ShotPath(name), shot));
        std::printf("screenshot: %s\n", ShotPath(name).c_str());
        return shot;
    }
};

TEST_F(GameEndScreenNormalModeScreenshotTest, AWonCrownMatchShowsTheWinBannerGreenScoresRewardsAndTheBox) {
    Won(21, 14);
    ShowAndAnimate();
    // The reply comes after the animation, so this also covers a box block that appears on a
    // screen already at rest.
    Reply(true, true, "RareBox", "inst-1");
    const Platform::PixelImage shot = Capture("GameEndScreenNormalMode_Won.png");

    // No tick happens between the capture and this recording, so the list and the picture describe
    // the same state.
    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    // Bordered texts are looked up by their "Face" child and plain labels by "Text"; the wrong
    // suffix would find nothing and read as a hidden widget.
    const DrawCommand* banner = Drawn(list, "TxtYouWin/Face");
    const DrawCommand* score = Drawn(list, "TxtPlayerScore/Face");
    const DrawCommand* coin = Drawn(list, "TxtRewardCoin/Face");
    const DrawCommand* xp = Drawn(list, "TxtRewardXp/Face");
    const DrawCommand* boxName = Drawn(list, "TxtBoxName/Text");
    const DrawCommand* fee = Drawn(list, "Normal/TxtCost/Face");
    // These are ASSERTs because the pointers are dereferenced below; an EXPECT would carry on into
    // a null pointer.
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(score, nullptr);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(xp, nullptr);
    ASSERT_NE(boxName, nullptr) << "the box block is drawn once the reply is in";
    ASSERT_NE(fee, nullptr);
    const DrawCommand* title = Drawn(list, "TxtRewardsTitle/Text");
    ASSERT_NE(title, nullptr) << "the rewards title has bounced in";
    EXPECT_EQ(title->text, "REWARDS");
    EXPECT_EQ(Drawn(list, "TxtYouLose/Face"), nullptr);
    EXPECT_EQ(Drawn(list, "TxtWaiting/Text"), nullptr);
    EXPECT_EQ(coin->text, "120");
    EXPECT_EQ(xp->text, "+40");
    EXPECT_EQ(fee->text, "50");
    // Counting inside the score's own rectangle keeps the green banner from satisfying this check.
    EXPECT_GT(CountNear(shot, Area(*score), WIN, TOLERANCE), 200) << "the score is drawn in green";
    // The picture has 2,073,600 pixels, so 20000 is roughly one percent: far more than the score
    // digits need to pass their own check, so large green surfaces must be present.
    EXPECT_GT(CountNear(shot, {0, 0, 1920, 1080}, WIN, TOLERANCE), 20000) << "the green banner and frame";
    // A few pixels of other artwork may fall near the losing colour, hence a ceiling of 500 and
    // not zero.
    EXPECT_LT(CountNear(shot, {0, 0, 1920, 1080}, LOSE, TOLERANCE), 500);
}

TEST_F(GameEndScreenNormalModeScreenshotTest, ATieShowsTheLoseBannerRedScoresNoCoinsAndNoBox) {
    Won(14, 14);
    ShowAndAnimate();
    // The reply is the same as in the won match, so a missing box block can come only from the
    // outcome.
    Reply(true, true, "RareBox", "inst-1");
    const Platform::PixelImage shot = Capture("GameEndScreenNormalMode_Tie.png");

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* score = Drawn(list, "TxtOpponentScore/Face");
    const DrawCommand* coin = Drawn(list, "TxtRewardCoin/Face");
    const DrawCommand* xp = Drawn(list, "TxtRewardXp/Face");
    ASSERT_NE(Drawn(list, "TxtYouLose/Face"), nullptr);
    ASSERT_NE(score, nullptr);
    // The coin text must still be drawn after a tie: the row stays and reads "0".
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(Drawn(list, "TxtYouWin/Face"), nullptr);
    EXPECT_EQ(Drawn(list, "TxtBoxName/Text"), nullptr) << "no box block after a tie";
    EXPECT_EQ(coin->text, "0");
    EXPECT_EQ(xp->text, "+15");
    EXPECT_GT(CountNear(shot, Area(*score), LOSE, TOLERANCE), 200) << "the score is drawn in red";
    EXPECT_LT(CountNear(shot, {0, 0, 1920, 1080}, WIN, TOLERANCE), 500);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
