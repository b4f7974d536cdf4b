// The last-chance offer drawn off-screen over the match-end screen: the warning in its own red
// before the box's name in the rarity's tint. The picture is written beside the test's
// temporary files for a look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "LastChanceTestSupport.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Platform::Color;
using Platform::DrawCommand;
using Platform::DrawRect;
using Platform::Testing::Area;
using Platform::Testing::Drawn;
using Platform::Testing::Near;
using Platform::Testing::ShotPath;

// Shared by the red and the tint, so both colours are searched for with the same strictness.
constexpr float TOLERANCE = 0.08f;

// The leftmost and rightmost columns of the pixels near `color` in `area`, and their count.
struct Columns {
    int count = 0;
    // Starts beyond any real column, as last starts before any, so the first hit sets both. With
    // no hit they stay at 1 << 30 and -1, which is why a caller must look at count before
    // comparing columns.
    int first = 1 << 30;
    int last = -1;
};
// Cuts the area to the image, so a box that reaches over an edge reads no pixel outside it. Edges
// are truncated and the far one is left out: x = 100.6 with a width of 50 scans columns 100 to
// 149.
Columns ColumnsOf(const Platform::PixelImage& image, const DrawRect& area, Color color) {
    Columns columns;
    for (int y = std::max(0, static_cast<int>(area.y));
         y < std::min(image.height, static_cast<int>(area.y + area.h)); ++y)
        for (int x = std::max(0, static_cast<int>(area.x));
             x < std::min(image.width, static_cast<int>(area.x + area.w)); ++x)
            if (Near(image.Pixel(x, y), color, TOLERANCE)) {
                ++columns.count;
                // The scan goes row by row, so a lower row can still reach further left or right
                // than the ones before it.
                columns.first = std::min(columns.first, x);
                columns.last = std::max(columns.last, x);
            }
    return columns;
}

class GameEndLastChanceScreenshotTest : public LastChanceFixture {
protected:
    void SetUp() override { SWISHVALE_SKIP_WITHOUT_FONTS(); }
};

TEST_F(GameEndLastChanceScreenshotTest, TheWarningStandsInItsRedBeforeTheBoxNameInTheRarityTint) {
    ShowScreen("EpicBox");
    engine.RunFor(3.0, FRAME);  // the screen's sequence runs out
    // The offer opens only once the end screen's own sequence has run out, so that sequence is not
    // still moving under the picture.
    ShowOffer();
    engine.Tick(FRAME);
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    EXPECT_TRUE(Platform::PngFile::Write(ShotPath("GameEnd_LastChance.png"), shot));
    std::printf("screenshot: %s\n", ShotPath("GameEnd_LastChance.png").c_str());

    Platform::DrawList list;
    // No frame runs between the capture and this recording, so the title's rectangle from the list
    // fits the pixels in the image.
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* name = Drawn(list, "GameEndLastChanceUI/Panel/ImgTitleFrame/TxtBoxName/Text");
    ASSERT_NE(name, nullptr) << "the offer's title is drawn";
    EXPECT_NE(Drawn(list, "TxtRequiredAdInfo/Text"), nullptr);
    EXPECT_NE(Drawn(list, "BtnLoseTheBox/Label"), nullptr) << "the buttons are drawn";

    const Color warning = Color::FromBytes(0xDA, 0x2C, 0x4F);
    const Color tint = Utilities::KRarityColor::GetBoxRarityColor(Common::BoxRarity::Epic, false);
    // Both colours are looked for in the same rectangle, as the warning and the box's name are
    // parts of one text.
    const Columns red = ColumnsOf(shot, Area(*name), warning);
    const Columns rarity = ColumnsOf(shot, Area(*name), tint);
    // The two counts also guard the order check below: with neither colour found it would compare
    // -1 with 1 << 30 and pass.
    EXPECT_GT(red.count, 150) << "\"YOU WILL LOSE !\" is drawn in #DA2C4F";
    EXPECT_GT(rarity.count, 150) << "the box's name in the rarity's tint";
    // Stricter than comparing starts: the last red column must lie left of the first tinted one,
    // so the two parts may not overlap or swap places.
    EXPECT_LT(red.last, rarity.first) << "the warning comes first";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
