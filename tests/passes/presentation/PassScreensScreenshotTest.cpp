// The World Tour menu and the missions popup drawn off-screen, as a player meets them: the
// menu with a claimed tier, a completed tier to claim, the current tier at 35 and the locked
// gem and box tiers; the popup with its two claimable single-match rows over the others.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "passes/presentation/DailyPassMenuTestSupport.h"
#include "passes/presentation/TasksPopupTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// The texts drawn this frame, by the path of the object that drew them (for a failure's note).
std::string DrawnTexts(const Platform::DrawList& list) {
    std::string texts;
    for (const DrawCommand& command : list.Commands())
        if (command.kind == DrawCommand::Kind::Text) texts += command.source + " = " + command.text + "\n";
    return texts;
}

// Writes the frame and checks each text is drawn in its colour.
void Capture(const char* file, const std::vector<const DrawCommand*>& texts) {
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath(file);
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << file << ": " << path << "\n";
    for (const DrawCommand* text : texts)
        EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 20) << text->text;
}

class DailyPassMenuScreenshotTest : public DailyPassMenuTest {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        DailyPassMenuTest::SetUp();
    }
};

TEST_F(DailyPassMenuScreenshotTest, AWorldTourMenuWithClaimableAndLockedRows) {
    Begin();
    Tessaly::UI::Controls::ScreenBuilder::Canvas(*view->Object().Parent(), "Default", 0);
    SetTiers({{1, 10, true, true},
              {2, 20, true, false},
              {3, 5, false, false},
              {4, 0, false, false},
              {5, 0, false, false}});
    Show();
    Run(2.0);  // the snap and the unlock have played

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    struct Expected {
        const char* path;
        std::string text;
    };
    const Expected expected[] = {
        {"Tier_1/TxtRequiredValue/Text", "10"},
        {"Tier_3/TxtRequiredValue/Text", "60"},
        {"Tier_3/CurrentValueMarker/TxtCurrentValue/Text", "35"},
        {"Tier_2/AvailableDisplay/Btn_Claim/Label", "CLAIM"},
    };
    std::vector<const DrawCommand*> drawn;
    for (const Expected& e : expected) {
        const DrawCommand* command = Drawn(list, e.path);
        ASSERT_NE(command, nullptr) << e.path << "\n" << DrawnTexts(list);
        EXPECT_EQ(command->text, e.text) << e.path;
        drawn.push_back(command);
    }
    EXPECT_EQ(Drawn(list, "Tier_2/RewardUI/LockAnimation"), nullptr) << "the unlock has ended";
    Capture("swishvale-world-tour-menu.png", drawn);
}

class TasksPopupScreenshotTest : public TasksPopupTest {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        TasksPopupTest::SetUp();
        Tessaly::UI::Controls::ScreenBuilder::Canvas(*container, "Default", 0);
    }
};

TEST_F(TasksPopupScreenshotTest, TheMissionsPopupWithAClaimableRow) {
    Report(Data::TaskSubType::PlayMatch, 1);
    Open();
    Run(1.2);  // the claim buttons have popped in
    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const char* paths[] = {"Mission_gold_b/InfoContainer/TaskText/TxtTask/Text",
                           "Mission_gold_b/ButtonContainer/Btn_Claim/Label",
                           "Mission_gems_c/InfoContainer/Progress/TxtProgress/Text", "TxtTimeLeft/Text"};
    std::vector<const DrawCommand*> drawn;
    for (const char* path : paths) {
        const DrawCommand* command = Drawn(list, path);
        ASSERT_NE(command, nullptr) << path << "\n" << DrawnTexts(list);
        drawn.push_back(command);
    }
    EXPECT_EQ(Drawn(list, "Mission_gems_c/ButtonContainer/Btn_Claim/Label"), nullptr)
        << "only claimable rows have one";
    Capture("swishvale-missions-popup.png", drawn);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
