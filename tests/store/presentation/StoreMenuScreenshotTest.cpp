// The lobby's store drawn off-screen: scrolled to the box screen (the free box counting down,
// the three box cards, the epic box's price red with 150 gems) and to the gem screen.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "StoreMenuTestSupport.h"
#include "app/RepositoryContainer.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/RichText.h"
#include "platform/render/Screenshot.h"
#include "platform/time/Clock.h"
#include "store/presentation/StoreHelper.h"

namespace Tessaly::Swishvale::Store::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// Freezes the clock, fixes the balances and opens the lobby's store, then snaps to one screen and
// checks it in two ways. The recorded draw list gives each label's text and colour, and a captured
// image shows that pixels of that colour really land in the label's area. SetUp puts the store in
// the same state for both tests, and each test snaps before it records or captures, because both
// read whatever is in view at that moment. Each test also writes a PNG for a person to look at.
constexpr std::int64_t NOW_MS = 1'767'000'000'000;

class StoreMenuScreenshotTest : public StoreMenuLobbyTest {
protected:
    // The clock and the card packs are set before the lobby loads, so loading already sees them.
    // The Lobby state is needed for Snap, since a snap request in the tutorial, training or game
    // state does not scroll.
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        Platform::Clock::SetManual(NOW_MS);
        ConfigurePacks(true);
        LoadLobby();
        appController->SetActiveAppState(App::AppState::Lobby);
        auto* boxes = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>();
        ASSERT_NE(boxes, nullptr);
        if (boxes->DataCollection() == nullptr) boxes->Load();
        ASSERT_NE(boxes->DataCollection(), nullptr);
        // 3,900,000 ms are 65 minutes, which the countdown shows as 1 hour and 5 minutes.
        boxes->DataCollection()->FreeBoxData.EndDate = Platform::DateTime::FromUnixMs(NOW_MS + 3'900'000);
        // 150 gems pay for the rare box at exactly 150 but not for the epic box at 400, so one
        // price stays white and the other turns red.
        SetBalances(150, 500);
        OpenStore();
    }
    // The manual clock is global, so without this later tests in the same process would still run
    // at NOW_MS.
    void TearDown() override { Platform::Clock::UseSystem(); }

    // The scroll takes one second; 1.2 seconds leave a margin so the row is at rest when the test
    // records it.
    void Snap(StoreProductType type) {
        StoreHelper::StoreMenuSnapRequest(type);
        engine.RunFor(1.2, FRAME);
    }
    static void Save(const char* name) {
        const std::string path = Platform::Testing::ShotPath(name);
        EXPECT_TRUE(Platform::Screenshot::Capture(path, 1920, 1080));
        std::cout << "store: " << path << "\n";
    }
};

TEST_F(StoreMenuScreenshotTest, AtTheBoxScreenTheFreeBoxCountsDownBesideThreeBoxesOneOfThemRed) {
    Snap(StoreProductType::Box);
    Platform::DrawList list;
    // No frame runs between this recording and the capture below, so the areas of the commands
    // match the pixels.
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* time = Drawn(list, "StoreFreeBox/TimeContainer/TxtRemainingTime/TxtValue/Face");
    const DrawCommand* rare = Drawn(list, "StoreRareBox/Btn_Purchase/Price/TxtValue/Face");
    const DrawCommand* epic = Drawn(list, "StoreEpicBox/Btn_Purchase/Price/TxtValue/Face");
    const DrawCommand* legendary = Drawn(list, "StoreLegendaryBox/TxtName/Face");
    for (const DrawCommand* part : {time, rare, epic, legendary}) ASSERT_NE(part, nullptr);
    EXPECT_EQ(Platform::RichText::Strip(time->text), "1 H 5 M ") << "the unit letters drawn small";
    EXPECT_EQ(rare->text, "150");
    EXPECT_EQ(Utilities::KHtmlColor::ToHexRGB(rare->color), "FFFFFF");
    EXPECT_EQ(Utilities::KHtmlColor::ToHexRGB(epic->color), "FF3A25");
    EXPECT_EQ(legendary->text, "LEGENDARY");

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    Save("swishvale-store-boxes.png");
    // A recorded command does not prove that its text is on screen. More than 30 pixels close to
    // its colour inside its area do.
    EXPECT_GT(CountNear(shot, Area(*epic), epic->color, 0.1f), 30) << "the red price is drawn";
    EXPECT_GT(CountNear(shot, Area(*legendary), legendary->color, 0.1f), 30) << "the last box is in view";
}

TEST_F(StoreMenuScreenshotTest, AtTheGemScreenTheSixPacksShowTheirPrices) {
    Snap(StoreProductType::Gem);
    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    // The first and the sixth pack stand for the whole row. Their price texts are not compared,
    // only printed when a pixel count is too low.
    const DrawCommand* first = Drawn(list, "gem_pack_1/BtnPurchase/TxtPrice/Face");
    const DrawCommand* last = Drawn(list, "gem_pack_6/BtnPurchase/TxtPrice/Face");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    Save("swishvale-store-gems.png");
    EXPECT_GT(CountNear(shot, Area(*first), first->color, 0.1f), 30) << first->text;
    EXPECT_GT(CountNear(shot, Area(*last), last->color, 0.1f), 30) << last->text;
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store::Testing
