// The Blacktop results panel: the normal panel's rules without the tutorial, and its box
// waiting indicator shown exactly while the end-match reply is outstanding.

#include <gtest/gtest.h>

#include "GameEndScreenTestSupport.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenBlacktopGameResultsUI.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// The fixture builds the panel by hand on its own canvas, without the result screen around it.
// Tests therefore feed it data and app state, then call its event handlers directly in place of
// the end-match request.
class GameEndScreenBlacktopGameResultsUITest : public GameEndScreenFixture {
protected:
    void SetUp() override {
        Platform::SceneObject* root = Platform::SceneObject::Create("BlacktopResults");
        Screen::Canvas(*root, "Default", 10);
        GameEndScreenBlacktopGameResultsUI::SceneReferences r;
        auto box = [&](Platform::SceneObject& parent, const char* name) {
            return Screen::Box(parent, {.name = name, .size = {100.0f, 100.0f}, .color = Palette::PANEL});
        };
        auto text = [&](Platform::SceneObject& parent, const char* name) {
            return Screen::Bordered(parent, {.name = name, .size = {100.0f, 50.0f}, .fontSize = 30.0f});
        };
        // The banners are kept as scene objects because they are switched on and off as a whole,
        // while the frame below keeps its image widget.
        r.ImgYouWin = &box(*root, "ImgYouWin")->Object();
        r.ImgYouLose = &box(*root, "ImgYouLose")->Object();
        r.ImgFrame = box(*root, "ImgFrame");
        r.TxtPlayerScore = text(*root, "TxtPlayerScore");
        r.TxtOpponentScore = text(*root, "TxtOpponentScore");
        r.TxtSeperator = text(*root, "TxtSeperator");
        // The nesting matters: the XP row, separator and box block sit under the reward container,
        // and the box contents and waiting indicator sit under the box block. A check on an inner
        // object can therefore depend on its parents too.
        r.GoRewardContainer = &Screen::Fill(*root, "GoRewardContainer");
        r.GoXpRewardContainer = &Screen::Fill(*r.GoRewardContainer, "GoXpRewardContainer");
        r.TxtRewardXp = text(*r.GoXpRewardContainer, "TxtRewardXp");
        r.GoSeperator = &Screen::Fill(*r.GoRewardContainer, "GoSeperator");
        r.GoBoxRewardContainer = &Screen::Fill(*r.GoRewardContainer, "GoBoxRewardContainer");
        r.AnimViewControllerBoxContainer =
            r.GoBoxRewardContainer->AddBehaviour<UI::Views::AnimViewController>();
        r.GoBoxContainer = &Screen::Fill(*r.GoBoxRewardContainer, "GoBoxContainer");
        r.GoWaitingResponse = &Screen::Fill(*r.GoBoxRewardContainer, "GoWaitingResponse");
        r.ImgBox = box(*r.GoBoxContainer, "ImgBox");
        r.TxtBoxName = Screen::Label(*r.GoBoxContainer, {.name = "TxtBoxName", .fontSize = 30.0f});
        r.TxtRarity = Screen::Label(*r.GoBoxContainer, {.name = "TxtRarity", .fontSize = 30.0f});
        r.BtnBox = Screen::Button(*r.GoBoxContainer, {.name = "BtnBox", .size = {100.0f, 100.0f}});
        panel = root->AddBehaviour<GameEndScreenBlacktopGameResultsUI>();
        // The references go in before the first tick, so whatever the panel does in its first
        // frame already finds its widgets.
        panel->SetSceneReferences(r);
        engine.Tick(FRAME);
    }

    void ShowPanel(int player, int opponent) {
        auto data = std::make_shared<GameEndScreenBlacktopGameResultsUIData>();
        // A tie counts as the opponent's win: 12 to 8 gives Player, while 8 to 8 gives Enemy.
        data->GameStatsData.Winner = opponent >= player ? Common::UserType::Enemy : Common::UserType::Player;
        data->PlayerScore.Value = player;
        data->OpponentScore.Value = opponent;
        // Data comes before Show, since the outcome and scores that decide the banner and box
        // block are read from it.
        panel->SetData(data);
        panel->Show();
    }
    // This writes app state and tells the panel nothing; a handler or RefreshState must run
    // afterwards for the change to appear. Arrival and slot are separate flags because a reply can
    // name a box that found no free slot.
    void SetReply(bool arrived, bool gotSlot, const std::string& boxId, const std::string& instanceId) {
        appState->IsGiveBoxRewardResponseSucceeded = arrived;
        appState->IsGiveBoxRewardSucceeded = gotSlot;
        appState->CurrentCourtGameEndDroppedBoxId = boxId;
        appState->CurrentCourtGameEndDroppedBoxInstanceId = instanceId;
    }

    GameEndScreenBlacktopGameResultsUI* panel = nullptr;
};

TEST_F(GameEndScreenBlacktopGameResultsUITest, AWonBoxShowsOnceTheReplyNamesItAndAFailureHidesIt) {
    ShowPanel(12, 8);
    const auto& r = panel->References();
    EXPECT_TRUE(Shown(r.ImgYouWin));
    EXPECT_FALSE(Shown(r.GoBoxRewardContainer)) << "waiting for the reply";
    EXPECT_TRUE(Shown(r.GoXpRewardContainer));

    // The state must be filled before the handler runs: the event arguments are empty, so the box
    // id can reach the panel only through the app state.
    SetReply(true, true, "EpicBox", "inst-9");
    panel->OnBlacktopEndMatchRequestSucceeded(nullptr, Core::KEventArgs::Empty());
    EXPECT_TRUE(Shown(r.GoBoxRewardContainer));
    EXPECT_TRUE(Shown(r.GoBoxContainer));
    EXPECT_FALSE(Shown(r.GoWaitingResponse));
    // The id "EpicBox" becomes the upper-case name "EPIC BOX". Searching for it, not comparing the
    // whole text, leaves room for markup around the name.
    EXPECT_NE(r.TxtBoxName->GetText().find("EPIC BOX"), std::string::npos);

    // The app state still describes a successful reply with a box here, so it is the failure event
    // itself that must hide the block and its separator.
    panel->OnBlacktopEndMatchRequestFailed(nullptr, Core::KEventArgs::Empty());
    EXPECT_FALSE(Shown(r.GoBoxRewardContainer));
    EXPECT_FALSE(Shown(r.GoSeperator));
}

TEST_F(GameEndScreenBlacktopGameResultsUITest, NoTutorialBoxAndNoRenamingWhileTheTutorialRuns) {
    // The tutorial state is set before the panel is shown, because showing is the moment a
    // tutorial box would appear.
    SetBoxTutorialComplete(false);
    ShowPanel(3, 8);
    const auto& r = panel->References();
    EXPECT_TRUE(Shown(r.ImgYouLose));
    EXPECT_FALSE(Shown(r.GoBoxRewardContainer)) << "a lost Blacktop match has no box block, tutorial or not";
    // The normal panel renames this button during the tutorial; here the name given in SetUp must
    // survive.
    EXPECT_EQ(r.BtnBox->Object().Name(), "BtnBox");

    // A list asking for the box: the waiting indicator follows the reply alone.
    panel->_didDroppedBoxRewardClaimed = false;
    SetReply(false, false, "", "");
    // The list names the box explicitly, so the panel has to choose between box and indicator even
    // though the match was lost. With no reply in, the indicator wins.
    panel->RefreshState({GameEndScreenResult::Box});
    // ActiveSelf reads the object's own switch, which keeps the result independent of whether the
    // parent containers are visible.
    EXPECT_TRUE(r.GoWaitingResponse->ActiveSelf());
    EXPECT_FALSE(r.GoBoxContainer->ActiveSelf());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
