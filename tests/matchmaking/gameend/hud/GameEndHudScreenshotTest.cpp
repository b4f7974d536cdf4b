// The bar row after a won match on a crown court, drawn off-screen.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>

#include "GameEndHudTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Platform::DrawCommand;

// Finds the first command of this kind whose source ends with the path, or null if nothing was
// drawn there, which the test also uses to prove absence. Matching the end keeps "SliderXp" from
// finding its child "SliderXp/Fill". The result points into the list, so the list must outlive it.
const DrawCommand* Recorded(const Platform::DrawList& list, const std::string& path, DrawCommand::Kind kind) {
    for (const DrawCommand& command : list.Commands())
        if (command.kind == kind && command.source.ends_with(path)) return &command;
    return nullptr;
}

class GameEndHudScreenshotTest : public GameEndHudFixture {
protected:
    // The fixture's constructor has already built the match and its managers by now; only the test
    // body depends on the fonts, since it looks for drawn text.
    void SetUp() override { SWISHVALE_SKIP_WITHOUT_FONTS(); }
};

TEST_F(GameEndHudScreenshotTest, TheRowAfterAWonCrownMatchShowsLevelCoinsAndGemsSideBySide) {
    SetAfterTheMatch(3, 30, 1000, 35);
    SetWinner(Common::UserType::Player);
    ShowRow();
    // Puts the coin text at 880 before the count-up starts. The 1.0 s limit leaves room for the
    // 0.8 s count; if it ran out first, the check for "1000" further down would be the one to
    // notice.
    view->InitCoinBarUITexts(Common::UserType::Player);
    bool counted = false;
    Coin().PlayRewardCoinAnimation([&] { counted = true; });
    RunUntil([&] { return counted; }, 1.0);
    view->PlayBarUIProgressAnimations();
    RunFor(1.5);  // the fills, the bounces and the star's turn are over

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* level = Recorded(list, "GameEndHudXpBarUI/TxtLevel/Face", DrawCommand::Kind::Text);
    const DrawCommand* progress =
        Recorded(list, "GameEndHudXpBarUI/TxtXpProgress/Face", DrawCommand::Kind::Text);
    const DrawCommand* coins =
        Recorded(list, "GameEndHudCoinBarUI/TxtSoftCurrency/Face", DrawCommand::Kind::Text);
    const DrawCommand* gems = Recorded(list, "GameEndHudGemBarUI/TxtGem/Face", DrawCommand::Kind::Text);
    // Fill and track are compared by width. 30 of 300 experience is a tenth, and the margin of
    // 0.02 accepts what 24 to 36 experience would draw.
    const DrawCommand* fill = Recorded(list, "GameEndHudXpBarUI/SliderXp/Fill", DrawCommand::Kind::Rect);
    const DrawCommand* track = Recorded(list, "GameEndHudXpBarUI/SliderXp", DrawCommand::Kind::Rect);
    // These stop the test on a missing element, because the lines below read through the pointers.
    ASSERT_NE(level, nullptr);
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(gems, nullptr);
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(level->text, "3");
    EXPECT_EQ(progress->text, "30/300");
    EXPECT_EQ(coins->text, "1000");
    EXPECT_EQ(gems->text, "35");
    EXPECT_EQ(Recorded(list, "GameEndHudSeasonPassBarUI/TxtCurrentTier/Face", DrawCommand::Kind::Text),
              nullptr)
        << "no season-pass bar without its manager";
    EXPECT_EQ(Recorded(list, "GameEndHudCoinBarUI/ImgPlus", DrawCommand::Kind::Rect), nullptr)
        << "no plus badge while the store is not initialised";
    // A tenth of the track filled, the texts left to right along the top of the screen.
    EXPECT_NEAR(fill->size.x / track->size.x, 0.1f, 0.02f);
    // Centres are compared, so the order holds whatever the width of each text; "1000" is much
    // wider than "3".
    EXPECT_LT(level->center.x, coins->center.x);
    EXPECT_LT(coins->center.x, gems->center.x);
    // Drawn with y up: the row keeps to the top fifth of the screen.
    for (const DrawCommand* text : {level, coins, gems})
        EXPECT_GT(text->center.y, 1080.0f * 0.8f) << text->source;

    const std::string path = Platform::Testing::ShotPath("GameEndHudRow.png");
    // The picture is written for viewing and no pixel of it is compared; the checks above work on
    // the recorded commands. Failing to write it still fails the test.
    ASSERT_TRUE(Platform::Screenshot::Capture(path, 1920, 1080));
    std::cout << "row drawn to " << path << "\n";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
