// The whole match-end screen drawn off-screen, result screen and bars together, once its
// sequence has run: a won match on a Crown court after the reply named its box, and a tie.
// The pictures are written beside the test's temporary files for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "../../game/MatchTestSupport.h"
#include "game/application/GameManagerContainer.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "matchmaking/application/data/OpponentInfo.h"
#include "matchmaking/presentation/gameend/GameEndController.h"
#include "matchmaking/presentation/gameend/GameEndModel.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "normal/GameEndScreenTestSupport.h"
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
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;
using Platform::Testing::ShotPath;

// The score colours looked for in the captured pixels: green after a win, red after a loss or a
// tie.
const Color WIN = Color::FromBytes(0x0D, 0xBF, 0x00);
const Color LOSE = Color::FromBytes(0xE8, 0x3E, 0x0B);
// Tight enough that the dimmed banner colours do not count as the score colours.
constexpr float TOLERANCE = 0.06f;
// The win's reward is already in it: with 120 coins won the bar counts from 400 up to 520, while
// after a tie it stands at 520 throughout.
constexpr int BALANCE = 520;

// The comparisons are strict, so rectangles that merely touch do not overlap: with a from x 0 to
// 10 and b starting at x 10, `b.x < a.x + a.w` is 10 < 10, which is false.
bool Overlap(const DrawRect& a, const DrawRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The result screen's fixture (court "T": fee 50, 120 coins and the Crown board for a win,
// 40 or 15 experience) inside a running match, with the level manager, a balance of 520 coins
// after the match, and the match-end screen placed from its own template.
class GameEndScreenshotTest : public GameEndScreenFixture {
protected:
    void SetUp() override {
        // Stands before anything is built. If the set-up ends here, `match` and `screen` are still
        // null, which TearDown allows for.
        SWISHVALE_SKIP_WITHOUT_FONTS();
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.LoadRepository(*players.GetRepositoryInfo(players.Get<App::RepositorySlot::Level>()));
        // Pairs of a level and the experience it takes. Level 3 takes 300, which gives the
        // "60/300" the win test reads from the bar.
        players.Get<App::RepositorySlot::Level>()->DataCollection()->LevelInfoDataList = {
            {1, 100}, {2, 200}, {3, 300}, {4, 400}};
        // The 60 is chosen with care: the screen sees a level-up when the experience left is below
        // what the match gave. 60 is below neither 40 nor 15, so no level-up popup comes into
        // either picture.
        players.Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData = {3, 60};
        // The model points at this copy while the repository holds its own, so both must be given
        // the same values.
        level = {3, 60};
        players.Get<App::RepositorySlot::Currency>()->DataCollection()->CoinData.Value = BALANCE;
        managers->Set<Slot::Level>(std::make_unique<Application::Managers::LevelManager>());
        match = Game::Testing::LaunchMatch();
        engine.Tick(FRAME);
        opponent.ProfileData.Name = "Mika";
    }
    void TearDown() override {
        // The screen goes before the match, because it follows the match's menu manager while it
        // is shown.
        if (screen) screen->DeInit();
        if (match != nullptr) match->DeInit();
    }

    // Shows the screen for the current scores and runs its whole sequence.
    void ShowAndRun() {
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        GameEndView* view = factory.PlaceView<GameEndView>(*engine.Scenes().ActiveScene());
        ASSERT_NE(view, nullptr);
        view->Object().SetActive(false);
        auto model = factory.CreateModel<GameEndModel>();
        Data::GameplayModeConfigData mode;
        mode.CourtId = "T";
        mode.MatchType = Common::MatchType::NormalMode;
        mode.XpWinValue = 40;
        mode.XpLoseValue = 15;
        model->GameplayModeConfigData = mode;
        // The model receives the addresses of fixture members, which must therefore outlive the
        // screen. The scores have to be set, through Won, before this helper is called.
        model->GameStatsData = &stats;
        model->PlayerProfileData = &playerProfile;
        model->OpponentProfileData = &opponent;
        model->PlayerLevelData = &level;
        model->PlayerScore = &playerScore;
        model->OpponentScore = &opponentScore;
        screen = factory.CreateController<GameEndController>(model, view);
        gameEnd = view;
        screen->Show();
        // Adds up to 4.8 seconds. A tie has no count-up, so its sequence ends earlier and the
        // spare time simply passes.
        engine.RunFor(0.5 + 2.0 + 0.8 + 1.0 + 0.5, FRAME);  // fade, show, count-up, the second, the fills
        // The blocker is let go one second after the experience animations start, which makes it
        // the sign that the sequence is through.
        ASSERT_FALSE(gameEnd->ClickBlocker()->ActiveSelf()) << "the sequence has run";
    }
    Platform::PixelImage Capture(const std::string& name) {
        // One more frame, so that what changed since the sequence, such as the box named by the
        // reply, is in the picture.
        engine.Tick(FRAME);
        Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
        // A failed write is reported but does not stop the test; the pixel checks use the image in
        // memory, not the file.
        EXPECT_TRUE(Platform::PngFile::Write(ShotPath(name), shot));
        std::printf("screenshot: %s\n", ShotPath(name).c_str());
        return shot;
    }
    // No bar frame covers the banner or the result panel's frame.
    void ExpectBarsClearOf(const Platform::DrawList& list, const DrawCommand& banner) {
        for (const char* bar :
             {"GameEndHudXpBarUI/ImgBg", "GameEndHudCoinBarUI/ImgBg", "GameEndHudGemBarUI/ImgBg"}) {
            const DrawCommand* frame = Drawn(list, bar, DrawCommand::Kind::Rect);
            // Must be fatal, as the frame is dereferenced on the next line.
            ASSERT_NE(frame, nullptr) << bar << " is drawn";
            EXPECT_FALSE(Overlap(Area(*frame), Area(banner))) << bar << " lies over the banner";
        }
    }

    Game::GameManagerContainer* match = nullptr;
    Data::OpponentInfo opponent;
    GameEndView* gameEnd = nullptr;
    std::unique_ptr<GameEndController> screen;
};

TEST_F(GameEndScreenshotTest, AWonCrownMatchShowsTheWinBannerGreenScoresRewardsTheBoxAndTheBars) {
    Won(21, 14);
    ShowAndRun();
    // Sent once the sequence has run, so the box block has to appear on a screen that is already
    // standing.
    Reply(true, true, "RareBox", "inst-1");
    const Platform::PixelImage shot = Capture("GameEnd_Won.png");

    // The picture gives the pixels, while this list gives the texts and the places to look for
    // them. No frame is ticked between the two, so the positions match the captured image.
    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* banner = Drawn(list, "ImgYouWin", DrawCommand::Kind::Rect);
    const DrawCommand* score = Drawn(list, "TxtPlayerScore/Face");
    const DrawCommand* coin = Drawn(list, "TxtRewardCoin/Face");
    const DrawCommand* xp = Drawn(list, "TxtRewardXp/Face");
    const DrawCommand* balance = Drawn(list, "TxtSoftCurrency/Face");
    const DrawCommand* progress = Drawn(list, "TxtXpProgress/Face");
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(score, nullptr);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(xp, nullptr);
    ASSERT_NE(balance, nullptr);
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(Drawn(list, "TxtBoxName/Text"), nullptr) << "the box block is drawn once the reply is in";
    EXPECT_EQ(Drawn(list, "TxtYouLose/Face"), nullptr);
    EXPECT_EQ(coin->text, "120");
    EXPECT_EQ(xp->text, "+40");
    EXPECT_EQ(balance->text, std::to_string(BALANCE)) << "the count-up ended on the balance";
    EXPECT_EQ(progress->text, "60/300");
    // Counted only inside the score's own rectangle, so that green elsewhere on the screen cannot
    // satisfy the check.
    EXPECT_GT(CountNear(shot, Area(*score), WIN, TOLERANCE), 200) << "the score is drawn in green";
    // Looks at the whole picture, and so leaves room for a few hundred stray pixels of a similar
    // red in other artwork.
    EXPECT_LT(CountNear(shot, {0, 0, 1920, 1080}, LOSE, TOLERANCE), 500);
    ExpectBarsClearOf(list, *banner);
}

TEST_F(GameEndScreenshotTest, ATieShowsTheLoseBannerRedScoresNoCoinsTheLoseExperienceAndNoBox) {
    // Equal scores count as not won: the screen takes the losing side's banner, colours and
    // experience.
    Won(14, 14);
    ShowAndRun();
    // The same reply as in the win test, box included, so it is the result of the match that keeps
    // the box block away and not a missing reply.
    Reply(true, true, "RareBox", "inst-1");
    const Platform::PixelImage shot = Capture("GameEnd_Tie.png");

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* banner = Drawn(list, "ImgYouLose", DrawCommand::Kind::Rect);
    // The opponent's score this time, where the win test samples the player's, so between them the
    // two tests cover both score texts.
    const DrawCommand* score = Drawn(list, "TxtOpponentScore/Face");
    const DrawCommand* coin = Drawn(list, "TxtRewardCoin/Face");
    const DrawCommand* xp = Drawn(list, "TxtRewardXp/Face");
    const DrawCommand* balance = Drawn(list, "TxtSoftCurrency/Face");
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(score, nullptr);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(xp, nullptr);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(Drawn(list, "TxtYouWin/Face"), nullptr);
    EXPECT_EQ(Drawn(list, "TxtBoxName/Text"), nullptr) << "no box block after a tie";
    EXPECT_EQ(coin->text, "0");
    EXPECT_EQ(xp->text, "+15");
    EXPECT_EQ(balance->text, std::to_string(BALANCE)) << "no count-up: the balance as it is";
    EXPECT_GT(CountNear(shot, Area(*score), LOSE, TOLERANCE), 200) << "the score is drawn in red";
    // The win test's check the other way round: green must be nearly absent from the whole
    // picture.
    EXPECT_LT(CountNear(shot, {0, 0, 1920, 1080}, WIN, TOLERANCE), 500);
    ExpectBarsClearOf(list, *banner);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
