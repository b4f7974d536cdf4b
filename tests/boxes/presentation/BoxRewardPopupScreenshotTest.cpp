// The box reward popup's final view drawn off-screen: the opened box in its two halves, the
// five reward cards with their pictures and amounts, the prompt, over the dimmed screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "BoxRewardPopupTestSupport.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/widgets/RectTransform.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Platform::Testing::CountNear;
using Platform::Testing::Near;

using Common::CardId;
using Platform::Color;
using Platform::DrawCommand;
using Platform::DrawRect;

// Plays one box to its final view, then checks that view twice: first as recorded draw commands,
// then as pixels of a captured image. Recorded picks commands by kind and by the ending of their
// source path, keeping draw order, and returns pointers into the list, which must therefore
// outlive them unchanged. Bounds, Inside and Overlap turn those commands into layout checks. The
// same rectangles then say where in the image to count pixels of each command's colour.
std::vector<const DrawCommand*> Recorded(const Platform::DrawList& list, const std::string& ending,
                                         DrawCommand::Kind kind) {
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& command : list.Commands())
        if (command.kind == kind && command.source.ends_with(ending)) found.push_back(&command);
    return found;
}

// Commands carry a centre and a size, while the checks need a corner: a centre x of 100 with a
// width of 40 gives x = 80.
DrawRect Bounds(const DrawCommand& command) {
    return {command.center.x - command.size.x / 2, command.center.y - command.size.y / 2, command.size.x,
            command.size.y};
}

// Allows half a unit on each side, so rounding in the layout does not fail a part that lies on the
// edge.
bool Inside(const DrawRect& inner, const DrawRect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// Strict comparisons, so rectangles that merely touch do not overlap: one ending at x = 10 and one
// starting there give false.
bool Overlap(const DrawRect& a, const DrawRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class BoxRewardPopupScreenshotTest : public BoxRewardPopupTest {
protected:
    // The text checks count glyph pixels, so without the fonts the test is skipped instead of
    // failing.
    void SetUp() override { SWISHVALE_SKIP_WITHOUT_FONTS(); }
};

TEST_F(BoxRewardPopupScreenshotTest, TheFinalViewShowsTheOpenBoxEveryCardItsAmountAndThePrompt) {
    // A court-coloured screen under the popup layer, so the dimming shows.
    using Screen = Tessaly::UI::Controls::ScreenBuilder;
    Platform::SceneObject& view = *popup->Object().Parent()->Parent();
    Platform::SceneObject& backdrop =
        Screen::Cover(
            view,
            {.name = "Backdrop", .color = Tessaly::UI::Controls::ScreenPalette::ORANGE, .blocking = false})
            ->Object();
    // First among its siblings, the backdrop is drawn before the popup and lies beneath its
    // dimming. It is also non-blocking, so it does not take the taps meant for the popup.
    backdrop.SetAsFirstSibling();
    Screen::Box(backdrop, {.name = "Floor",
                           .position = {0.0f, -380.0f},
                           .size = {1920.0f, 320.0f},
                           .color = Tessaly::UI::Controls::ScreenPalette::ORANGE_DARK});
    // The order matters: the expected amounts and the picture indexes below follow it, with
    // Pistons, the rare card, at index 2.
    Open({Box("LegendaryBox", {Coin(150), Gem(5), Card(CardId::Pistons, 3), Card(CardId::FreeZone, 2),
                               Card(CardId::CleanShot, 4)})});
    // Seven taps reach the final view: one for the cover, five for the rewards and one for the
    // view itself. An eighth would close the popup. The second after each tap lets that step
    // finish before the next.
    while (popup->StepCount() < 7) {
        Tap();
        Run(1.0);
    }
    // With the second already run after the last tap this makes 3.0 s, past the 2.6 s the pulse
    // takes, so the prompt is measured at its resting scale.
    Run(2.0);  // the prompt's pulse is over

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    // The ending names the panel itself, so children drawn under it do not match and one command
    // is expected.
    const std::vector<const DrawCommand*> panels =
        Recorded(list, "BoxRewardPopup/Panel", DrawCommand::Kind::Rect);
    const std::vector<const DrawCommand*> tops =
        Recorded(list, "BoxContainer/ImgBoxTop", DrawCommand::Kind::Rect);
    const std::vector<const DrawCommand*> bottoms =
        Recorded(list, "BoxContainer/ImgBoxBottom", DrawCommand::Kind::Rect);
    // Five and not six: the card of the single reward view must be hidden by now, or its picture
    // would be recorded too.
    const std::vector<const DrawCommand*> pictures =
        Recorded(list, "ImgCardFrame/ImgCard", DrawCommand::Kind::Rect);
    const std::vector<const DrawCommand*> amounts = Recorded(list, "TxtAmount/Face", DrawCommand::Kind::Text);
    const std::vector<const DrawCommand*> prompt = Recorded(list, "TxtCollect/Face", DrawCommand::Kind::Text);
    ASSERT_EQ(panels.size(), 1u);
    ASSERT_EQ(tops.size(), 1u);
    ASSERT_EQ(bottoms.size(), 1u);
    ASSERT_EQ(pictures.size(), 5u);
    ASSERT_EQ(amounts.size(), 5u);
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_EQ(prompt.front()->text, "TAP TO COLLECT");
    EXPECT_EQ(tops.front()->sprite, "Image_Box_LegendaryBox_Large_Top");
    std::vector<std::string> amountTexts;
    for (const DrawCommand* amount : amounts) amountTexts.push_back(amount->text);
    // Currencies are written with a plus sign and cards with an x, in the order the rewards were
    // given.
    EXPECT_EQ(amountTexts, (std::vector<std::string>{"+150", "+5", "x3", "x2", "x4"}));
    EXPECT_EQ(pictures[0]->sprite, "Image_Card_Coin_B");
    EXPECT_EQ(pictures[2]->sprite, "Image_Card_Pistons_B");

    // Everything on the panel; the cards in one row, clear of the box and of each other.
    const DrawRect panel = Bounds(*panels.front());
    for (const DrawCommand* part : {tops.front(), bottoms.front(), prompt.front()})
        EXPECT_TRUE(Inside(Bounds(*part), panel)) << part->source;
    // The row is checked by equal top edges, and the gap by each card starting to the right of
    // where the previous one ends.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const DrawRect card = Bounds(*pictures[i]);
        EXPECT_TRUE(Inside(card, panel)) << i;
        EXPECT_FALSE(Overlap(card, Bounds(*tops.front()))) << i;
        EXPECT_NEAR(card.y, Bounds(*pictures[0]).y, 0.5f) << i;
        if (i > 0) {
            EXPECT_GT(card.x, Bounds(*pictures[i - 1]).x + Bounds(*pictures[i - 1]).w) << i;
        }
    }

    // The recorded bounds are used directly as pixel areas of this image, so the capture size has
    // to agree with the coordinates of the recorded frame.
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    // The process id keeps test runs going on at the same time from writing over each other's
    // image. The file is left in place and its path printed, so the view can be looked at
    // afterwards.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("swishvale-box-reward-popup-" + std::to_string(::getpid()) + ".png"))
                                 .string();
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "box reward popup: " << path << "\n";

    // The halves, the pictures and the texts are drawn where they are laid out.
    for (const DrawCommand* half : {tops.front(), bottoms.front()}) {
        const DrawRect area = Bounds(*half);
        // More than 30 percent of the area must be near the command's own colour: a part of 100 by
        // 100 needs over 3000 such pixels.
        EXPECT_GT(CountNear(shot, area, half->color), static_cast<int>(area.w * area.h * 0.3f))
            << half->source;
    }
    for (const DrawCommand* picture : pictures) {
        const DrawRect area = Bounds(*picture);
        EXPECT_GT(CountNear(shot, area, picture->color), static_cast<int>(area.w * area.h * 0.3f))
            << picture->sprite;
    }
    // Glyphs cover little of their rectangle, so texts get a fixed minimum instead of a share of
    // the area. The longer prompt must reach 300 pixels, an amount 30.
    for (const DrawCommand* amount : amounts)
        EXPECT_GT(CountNear(shot, Bounds(*amount), amount->color, 0.1f), 30) << amount->text;
    EXPECT_GT(CountNear(shot, Bounds(*prompt.front()), prompt.front()->color, 0.1f), 300);
    // The rare card's frame shows its rarity tint around its picture.
    const DrawRect rare = Bounds(*pictures[2]);
    // Samples a strip 8 wide that starts 10 left of the picture and so ends 2 short of it, where
    // the frame shows. The minimum of rare.h * 4 is half of the strip.
    EXPECT_GT(CountNear(shot, {rare.x - 10, rare.y, 8, rare.h},
                        Utilities::KRarityColor::GetCardRarityColor(Common::CardRarity::Rare)),
              static_cast<int>(rare.h * 4));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
