// The level-up popup's card page drawn off-screen over the match screen's popup area: the
// panel with its title, the two new cards with their pictures, rarity frames and texts, and
// the claim button. The picture is written beside the test's temporary files for a look.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "LevelUpPopupTestSupport.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Platform::DrawCommand;
using Platform::DrawRect;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;
using Platform::Testing::ShotPath;

std::vector<const DrawCommand*> AllDrawn(const Platform::DrawList& list, const std::string& ending,
                                         DrawCommand::Kind kind) {
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& command : list.Commands())
        if (command.kind == kind && command.source.ends_with(ending)) found.push_back(&command);
    return found;
}

bool Inside(const DrawRect& inner, const DrawRect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

class LevelUpPopupScreenshotTest : public LevelUpPopupFixture {
protected:
    void SetUp() override { SWISHVALE_SKIP_WITHOUT_FONTS(); }
};

TEST_F(LevelUpPopupScreenshotTest, TheCardPageShowsThePanelTitleBothCardsAndTheClaimButton) {
    PlaceMatchScreen();
    Matchmaking::LevelUpPopupPanels panels;
    panels.AllowShowCard = true;
    panels.AllowShowGemReward = true;
    Open(panels);
    Run(0.5);  // the row has laid its cards out

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* panel = Drawn(list, "LevelUpPopup/Panel", DrawCommand::Kind::Rect);
    const DrawCommand* title = Drawn(list, "TxtTitle/Face");
    const DrawCommand* claim = Drawn(list, "Panel/BtnClaim", DrawCommand::Kind::Rect);
    const DrawCommand* dim = Drawn(list, "PopupArea/ImgOverlaySafeArea", DrawCommand::Kind::Rect);
    const std::vector<const DrawCommand*> frames =
        AllDrawn(list, "LevelUpPopupCardItem(Clone)/ImgCardFrame", DrawCommand::Kind::Rect);
    const std::vector<const DrawCommand*> pictures =
        AllDrawn(list, "ImgCardFrame/ImgCard", DrawCommand::Kind::Rect);
    const std::vector<const DrawCommand*> infos = AllDrawn(list, "TxtInfo/Face", DrawCommand::Kind::Text);
    const std::vector<const DrawCommand*> amounts =
        AllDrawn(list, "TxtCardAmount/Face", DrawCommand::Kind::Text);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(claim, nullptr);
    EXPECT_NE(dim, nullptr) << "the match screen's popup area dims the screen";
    EXPECT_EQ(title->text, "LEVEL UP!");
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(pictures.size(), 2u);
    ASSERT_EQ(infos.size(), 2u);
    ASSERT_EQ(amounts.size(), 2u);
    EXPECT_EQ(pictures[0]->sprite, "Image_Card_Gravity_S");
    EXPECT_EQ(pictures[1]->sprite, "Image_Card_FreeZone_S");
    EXPECT_EQ(amounts[0]->text, "x2");
    EXPECT_EQ(Drawn(list, "GemRewardContainer/TxtGemRewardAmount/TxtValue/Face"), nullptr)
        << "only one page at a time";

    // The panel is about 1100 x 760 in the middle of the screen; everything sits on it, the
    // cards side by side without touching, the button below them.
    const DrawRect panelArea = Area(*panel);
    EXPECT_NEAR(panelArea.w, 1100.0f, 1.0f);
    EXPECT_NEAR(panelArea.h, 760.0f, 1.0f);
    EXPECT_NEAR(panelArea.x + panelArea.w / 2.0f, 960.0f, 1.0f);
    for (const DrawCommand* part : {title, claim, frames[0], frames[1], infos[0], infos[1]})
        EXPECT_TRUE(Inside(Area(*part), panelArea)) << part->source;
    EXPECT_GT(Area(*frames[1]).x, Area(*frames[0]).x + Area(*frames[0]).w);
    EXPECT_LT(Area(*claim).y + Area(*claim).h, Area(*frames[0]).y);

    Run(0.02);
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    EXPECT_TRUE(Platform::PngFile::Write(ShotPath("LevelUpPopup_Cards.png"), shot));
    std::printf("screenshot: %s\n", ShotPath("LevelUpPopup_Cards.png").c_str());

    // The panel's own colour at its corners, the title's letters, each card's picture and
    // the band of its rarity frame around it, and its texts.
    const DrawRect corner{panelArea.x + 10.0f, panelArea.y + 10.0f, 60.0f, 60.0f};
    EXPECT_GT(CountNear(shot, corner, panel->color, 0.05f), 3000);
    EXPECT_GT(CountNear(shot, Area(*title), title->color, 0.1f), 300);
    const Common::CardRarity rarities[] = {Common::CardRarity::Rare, Common::CardRarity::Epic};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        const DrawRect picture = Area(*pictures[i]);
        EXPECT_GT(CountNear(shot, picture, pictures[i]->color),
                  static_cast<int>(picture.w * picture.h * 0.3f));
        const DrawRect band{picture.x - 10.0f, picture.y, 8.0f, picture.h};
        EXPECT_GT(CountNear(shot, band, Utilities::KRarityColor::GetCardRarityColor(rarities[i])),
                  static_cast<int>(picture.h * 4));
        EXPECT_GT(CountNear(shot, Area(*infos[i]), infos[i]->color, 0.1f), 30);
        EXPECT_GT(CountNear(shot, Area(*amounts[i]), amounts[i]->color, 0.1f), 30);
    }
    const DrawRect button = Area(*claim);
    EXPECT_GT(CountNear(shot, button, claim->color), static_cast<int>(button.w * button.h * 0.3f));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
