// The court menu as a level-3 player with 30 coins opens it: snapped to court 2, whose fee is
// red, with court 3 locked and greyed, drawn off-screen.

#include <gtest/gtest.h>

#include "LobbyMenuTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

class CourtMenuScreenshotTest : public LobbyMenuFixture {
protected:
    void SetUp() override { SWISHVALE_SKIP_WITHOUT_FONTS(); }
};

TEST_F(CourtMenuScreenshotTest, AtLevelThreeWithThirtyCoinsTheRowSnapsToCourtTwoWithARedFee) {
    SetCoins(30);
    Build();
    OpenCourtMenu();

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* fee2 =
        Drawn(list, "Court_2/LockedStateManipulationContainer/GoEntranceCost/TxtEntranceCost/Face");
    const DrawCommand* back2 =
        Drawn(list, "Court_2/LockedStateManipulationContainer/ImgBackground", DrawCommand::Kind::Rect);
    const DrawCommand* back3 =
        Drawn(list, "Court_3/LockedStateManipulationContainer/ImgBackground", DrawCommand::Kind::Rect);
    const DrawCommand* lock3 = Drawn(list, "Court_3/LockedContainer/ImgLock", DrawCommand::Kind::Rect);
    ASSERT_NE(fee2, nullptr);
    ASSERT_NE(back2, nullptr);
    ASSERT_NE(back3, nullptr) << "court 3 is in view beside court 2";
    ASSERT_NE(lock3, nullptr) << "court 3 shows its lock";
    EXPECT_EQ(fee2->text, "50");
    EXPECT_EQ(Utilities::KHtmlColor::ToHexRGB(fee2->color), "FF3A25");
    EXPECT_EQ(Drawn(list, "Court_1/LockedContainer/ImgLock", DrawCommand::Kind::Rect), nullptr);

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    EXPECT_TRUE(Platform::Screenshot::Capture(Platform::Testing::ShotPath("court-menu.png"), 1920, 1080));
    // Court 2's left edge sits the row's padding in from the view's left edge (60 on screen).
    const Platform::DrawRect card2 = Area(*back2);
    EXPECT_NEAR(card2.x, 60.0f + 80.0f, 2.0f);
    EXPECT_GT(CountNear(shot, Area(*fee2), fee2->color), 60) << "the red fee is drawn";
    EXPECT_GT(CountNear(shot, card2, back2->color, 0.02f), static_cast<int>(card2.w * card2.h * 0.2f))
        << "court 2 is drawn open";
    // Court 3's picture is drawn in the panel colour times the grey, under its lock.
    EXPECT_LT(back3->color.b, back2->color.b);
    EXPECT_GT(CountNear(shot, Area(*lock3), lock3->color, 0.02f), 1000) << "court 3's lock is drawn";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
