// The lobby's home screen as a new level-1 player first sees it, drawn off-screen: the top bars
// with level 1, "0/100" and the balances, the menu bar with Home selected and Shop locked while
// the store is not ready.

#include <gtest/gtest.h>

#include <string>

#include "LobbySceneTestSupport.h"
#include "app/RepositoryContainer.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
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

// Both prefixes end in a slash, so a child path can be appended as it stands: TOP +
// "XpBarUI/TxtLevel/Face" becomes "ProfileBarUIContainer/ProfileBarUI/XpBarUI/TxtLevel/Face".
constexpr const char* TOP = "ProfileBarUIContainer/ProfileBarUI/";
constexpr const char* BAR = "MenuBarUIContainer/MenuBarUI/ContainerContent/";

class LobbyHomeScreenshotTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        // A new player's level and balances, from the shipped player files.
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        // The files are loaded here, ahead of LoadLobby in the test body, so the bars are built
        // over these values. Both pointers are dereferenced unchecked, so both slots must be
        // filled by now.
        for (auto* info : {players.GetRepositoryInfo(players.Get<App::RepositorySlot::Level>()),
                           players.GetRepositoryInfo(players.Get<App::RepositorySlot::Currency>())})
            players.LoadRepository(*info);
    }
};

TEST_F(LobbyHomeScreenshotTest, HomeMainShowsTheLevelBalancesAndALockedShop) {
    LoadLobby();
    engine.Tick(FRAME);
    ASSERT_NE(Root(), nullptr);
    // The balances are compared with what the manager holds, so other starting amounts do not
    // break the test. The level and its progress are compared with fixed text and do depend on the
    // shipped files.
    auto* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>();
    ASSERT_NE(currency, nullptr);

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* level = Drawn(list, std::string(TOP) + "XpBarUI/TxtLevel/Face");
    const DrawCommand* xp = Drawn(list, std::string(TOP) + "XpBarUI/TxtXpProgress/Face");
    const DrawCommand* coins = Drawn(list, std::string(TOP) + "CoinBarUI/TxtSoftCurrency/Face");
    const DrawCommand* gems = Drawn(list, std::string(TOP) + "GemBarUI/TxtGem/Face");
    // The lock and the Play button are shapes, so the lookup asks for a rectangle. The four labels
    // above use the default kind, since their text is read.
    const DrawCommand* lock =
        Drawn(list, std::string(BAR) + "Btn_MenuBar_Shop/ShopLock/Body", DrawCommand::Kind::Rect);
    const DrawCommand* play = Drawn(list, std::string(BAR) + "PlayButtonContainer/Btn_MenuBar_Play/Face/Wide",
                                    DrawCommand::Kind::Rect);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(xp, nullptr);
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(level->text, "1");
    EXPECT_EQ(xp->text, "0/100");
    EXPECT_EQ(coins->text, std::to_string(currency->Coin().Value));
    EXPECT_EQ(gems->text, std::to_string(currency->Gem().Value));
    ASSERT_NE(lock, nullptr) << "the store is not ready: the Shop shows its lock";
    ASSERT_NE(play, nullptr);
    // Here a null result is the pass: Drawn gives null when the frame has no command from that
    // path.
    EXPECT_EQ(Drawn(list, std::string(TOP) + "CrownBarUI/TxtCrown/Face"), nullptr) << "no crowns on Home";

    // The character button stands clear of the box slots and of the right column's buttons.
    const DrawCommand* character =
        Drawn(list, "HomeMenuCharacterButtonView/Btn_HomeMenu_Character", DrawCommand::Kind::Rect);
    ASSERT_NE(character, nullptr) << "the character button is drawn";
    const Platform::DrawRect button = Area(*character);
    // Both counts must end above zero. Otherwise a renamed path would match nothing and the
    // overlap check would pass without comparing a single pair.
    int boxParts = 0;
    int columnParts = 0;
    for (const DrawCommand& command : list.Commands()) {
        const bool boxes = command.source.find("MainContainer/BoxAreaView/") != std::string::npos;
        const bool column = command.source.find("/HomeMenuRankingButtonView/") != std::string::npos ||
                            command.source.find("/HomeMenuEventsButtonView/") != std::string::npos;
        if (!boxes && !column) continue;
        ++(boxes ? boxParts : columnParts);
        const Platform::DrawRect other = Area(command);
        // Two rectangles are apart when one ends before the other begins on either axis. Touching
        // edges count as apart: a button at x 100 with width 50 clears a part starting at x 150,
        // because 150 <= 150.
        const bool apart = button.x + button.w <= other.x || other.x + other.w <= button.x ||
                           button.y + button.h <= other.y || other.y + other.h <= button.y;
        EXPECT_TRUE(apart) << command.source;
    }
    EXPECT_GT(boxParts, 0);
    EXPECT_GT(columnParts, 0);

    // The pixel counts below read this in-memory image; the second capture only writes the picture
    // to a file.
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    EXPECT_TRUE(Platform::Screenshot::Capture(Platform::Testing::ShotPath("lobby-home.png"), 1920, 1080));
    EXPECT_GT(CountNear(shot, Area(*coins), coins->color), 40) << "the coin balance is drawn";
    EXPECT_GT(CountNear(shot, Area(*level), level->color), 20) << "the level is drawn";
    const Platform::DrawRect playArea = Area(*play);
    // The threshold scales with the button: for a 200 by 100 area more than 6000 pixels must be
    // near its colour. The remaining 70 percent leaves room for what is drawn on top of it.
    EXPECT_GT(CountNear(shot, playArea, play->color, 0.05f), static_cast<int>(playArea.w * playArea.h * 0.3f))
        << "the Play button is drawn";
    EXPECT_GT(CountNear(shot, Area(*lock), lock->color, 0.05f), 50) << "the Shop's lock is drawn";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
