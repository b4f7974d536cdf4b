// The debug panel's Coin page drawn off-screen: every category's tab down the left, the Coin
// tab lit, and the page's three grant buttons with their labels.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "debug/SROptions.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/sdk/DebugPanel.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Debug {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// Opens the debug panel on its Coin page, advances one frame and checks the result twice. The
// recorded draw list must hold the expected text at each listed path, and the captured image must
// show enough pixels of that text's colour within its area. The second check relies on the
// commands kept from the first, and the whole test is skipped where the fonts are not available.
TEST(DebugPanelScreenshotTest, TheCoinPage) {
    SWISHVALE_SKIP_WITHOUT_FONTS();
    Platform::Engine engine;
    SROptions::StartDebugPanel();
    Platform::DebugPanel::ShowCategory("Coin");
    engine.Tick(1.0f / 60.0f);

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    struct Expected {
        const char* path;
        const char* text;
    };
    // Object paths drop the punctuation that labels keep: the category "Tasks: Monetization" is
    // found under Tab_TasksMonetization.
    const Expected expected[] = {
        {"DebugPanel/TxtCategory/Label", "Coin"},
        {"DebugPanel/IncreaseCoin_1000/Label", "+1000"},
        {"DebugPanel/IncreaseCoin_10000/Label", "+10000"},
        {"DebugPanel/IncreaseCoin_500000/Label", "+500.000"},
        {"DebugPanel/Tab_Coin/Label", "Coin"},
        {"DebugPanel/Tab_AFMatchmakingActions/Label", "AF-MatchmakingActions"},
        {"DebugPanel/Tab_TasksMonetization/Label", "Tasks: Monetization"},
        {"DebugPanel/BtnClose/Label", "CLOSE"},
    };
    // These point into `list`, which therefore has to stay alive and unchanged until the pixel
    // check at the end.
    std::vector<const DrawCommand*> drawn;
    for (const Expected& e : expected) {
        const DrawCommand* command = Drawn(list, e.path);
        ASSERT_NE(command, nullptr) << e.path;
        EXPECT_EQ(command->text, e.text) << e.path;
        drawn.push_back(command);
    }

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-debug-panel-coin.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "debug panel, Coin page: " << path << "\n";
    // More than 20 pixels close to the text colour count as drawn text. A low threshold leaves
    // room for thin glyphs and softened edges.
    for (const DrawCommand* text : drawn)
        EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 20) << text->text;
}

}  // namespace
}  // namespace Tessaly::Swishvale::Debug
