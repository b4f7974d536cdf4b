// The normal search screen after the opponent was found, drawn off-screen.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SearchScreenTestSupport.h"
#include "matchmaking/presentation/OpponentSearchNormalModeAnimationController.h"
#include "matchmaking/presentation/OpponentSearchNormalModeController.h"
#include "matchmaking/presentation/OpponentSearchNormalModePlayerInfoUI.h"
#include "matchmaking/presentation/OpponentSearchNormalModeRewardsUI.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Platform::Testing::CountNear;
using Platform::Testing::Near;

using Platform::Color;
using Platform::DrawCommand;
using Platform::DrawRect;

// The command recorded this frame by the object whose path ends with `path` (and passes
// through `within`).
const DrawCommand* Recorded(const Platform::DrawList& list, const std::string& path, DrawCommand::Kind kind,
                            const std::string& within = "") {
    // The first match in recording order wins. The suffix alone can be ambiguous:
    // "TxtEntryFee/Face" is looked up for both panels, and only `within` tells the two apart.
    for (const DrawCommand& command : list.Commands())
        if (command.kind == kind && command.source.ends_with(path) &&
            command.source.find(within) != std::string::npos)
            return &command;
    // No match gives null, so callers must check before dereferencing. A found pointer refers into
    // the list itself, which therefore has to outlive it unchanged.
    return nullptr;
}

// Turns a centre and size into a corner and size: a command centred at x 100 and 40 wide gives x
// 80, w 40, so x + w is its far edge at 120.
DrawRect Box(const DrawCommand& command) {
    return {command.center.x - command.size.x / 2, command.center.y - command.size.y / 2, command.size.x,
            command.size.y};
}

class OpponentSearchScreenshotTest : public SearchScreenFixture {
protected:
    // A googletest skip raised in SetUp keeps the test body from running. The fixture's court and
    // repositories are prepared in its constructor, so they exist before this point.
    void SetUp() override { SWISHVALE_SKIP_WITHOUT_FONTS(); }
};

TEST_F(OpponentSearchScreenshotTest, TheFoundScreenShowsBothPanelsTheirFeesAndTheCounter) {
    // Seeded before the controller is created and shown, so the random draws of the search repeat
    // from run to run.
    Platform::Random::SetSeed(3);
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto* view = factory.PlaceView<OpponentSearchNormalModeView>(*engine.Scenes().ActiveScene());
    ASSERT_NE(view, nullptr);
    engine.Tick(FRAME);
    auto model = std::make_shared<OpponentSearchNormalModeModel>();
    // The fixture's only court, "T": fee 50 and a win reward of 120, the source of the amounts
    // checked further down.
    model->CourtConfigInfoData = Courts().CourtConfigInfoDataList.front();
    model->PlayerName = "Rafa";
    model->OpponentName = "Mika";
    auto controller = factory.CreateController<OpponentSearchNormalModeController>(model, view);
    controller->Show();
    // Ends at the clip's start or after six seconds of frame time, without telling which, so the
    // time is read again and asserted before it is dereferenced.
    RunUntil([&] { return Started(OpponentSearchAnimationController::SFX_OPPONENT_FOUND).has_value(); }, 6.0);
    const std::optional<double> found = Started(OpponentSearchAnimationController::SFX_OPPONENT_FOUND);
    ASSERT_TRUE(found) << "the opponent was never found";
    // Found, the fees paid in and the counter counted up; the hand-over is still to come.
    engine.RunFor(*found + 3.0 - engine.Time(), FRAME);

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* playerPanel = Recorded(
        list, "OpponentSearchNormalModeView/PlayerContainerHolder/PlayerContainer", DrawCommand::Kind::Rect);
    const DrawCommand* opponentPanel =
        Recorded(list, "OpponentSearchNormalModeView/OpponentContainerHolder/OpponentContainer",
                 DrawCommand::Kind::Rect);
    // The slashes on both sides matter: "/PlayerContainer/" does not match the parent
    // "PlayerContainerHolder".
    const DrawCommand* playerFee =
        Recorded(list, "TxtEntryFee/Face", DrawCommand::Kind::Text, "/PlayerContainer/");
    const DrawCommand* opponentFee =
        Recorded(list, "TxtEntryFee/Face", DrawCommand::Kind::Text, "/OpponentContainer/");
    const DrawCommand* counter = Recorded(list, "TxtCoinRewards/Face", DrawCommand::Kind::Text);
    const DrawCommand* opponentName =
        Recorded(list, "OpponentNameContainer/TxtName/Face", DrawCommand::Kind::Text);
    // Fatal checks, since everything below dereferences these pointers.
    ASSERT_NE(playerPanel, nullptr);
    ASSERT_NE(opponentPanel, nullptr);
    ASSERT_NE(playerFee, nullptr);
    ASSERT_NE(opponentFee, nullptr);
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(opponentName, nullptr);
    EXPECT_EQ(playerFee->text, "0") << "the fee was counted down";
    EXPECT_EQ(opponentFee->text, "0");
    EXPECT_EQ(counter->text, "120");
    EXPECT_EQ(opponentName->text, "Mika");

    // Side by side, both inside the screen.
    EXPECT_LT(Box(*playerPanel).x + Box(*playerPanel).w, Box(*counter).x);
    // With the check above, this places the counter strictly between the panels, so they cannot
    // overlap each other horizontally.
    EXPECT_GT(Box(*opponentPanel).x, Box(*counter).x + Box(*counter).w);
    for (const DrawCommand* panel : {playerPanel, opponentPanel}) {
        EXPECT_GE(Box(*panel).x, 0.0f);
        EXPECT_LE(Box(*panel).x + Box(*panel).w, 1920.0f);
    }

    // No frame runs between the recording and this capture, so the recorded boxes and colours can
    // be compared with the pixels. The width matches the 1920 limit used above.
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    // The panels' colour fills a good part of each block (the rest is its card and stats).
    for (const DrawCommand* panel : {playerPanel, opponentPanel}) {
        const DrawRect area = Box(*panel);
        // The threshold scales with the panel: one of 500 by 400 needs more than 40000 matching
        // pixels.
        EXPECT_GT(CountNear(shot, area, panel->color, 0.02f), static_cast<int>(area.w * area.h * 0.2f))
            << panel->source;
    }
    // Text covers little of its box, so a small fixed pixel count is used here instead of a share
    // of the area.
    EXPECT_GT(CountNear(shot, Box(*playerFee), playerFee->color), 40) << "the player's fee is drawn";
    EXPECT_GT(CountNear(shot, Box(*opponentFee), opponentFee->color), 40) << "the opponent's fee is drawn";
    EXPECT_GT(CountNear(shot, Box(*counter), counter->color), 150) << "the counter is drawn";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
