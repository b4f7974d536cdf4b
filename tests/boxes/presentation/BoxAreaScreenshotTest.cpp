// The lobby's home screen as a level-1 player past the tutorial sees it: a rare box counting
// down in the first slot (time and gem price), two boxes waiting behind it and the last slot
// locked by level, drawn off-screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/RepositoryContainer.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "lobby/presentation/LobbySceneTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"
#include "platform/widgets/Image.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// Ends in a slash so that object names can be appended directly. It begins at the box area, so the
// draw list lookups use it as it is, while SceneObject::Find gets the home menu's path put in
// front.
constexpr const char* SLOT_0 = "BoxAreaView/BoxSlot_0/FullState/InProgressState/Btn_BoxSlot_OpenNow/";

// SetUp writes the player's state into the repositories, and the test then loads the lobby over it
// and checks the result twice: first as recorded draw commands, then as pixels.
class BoxAreaScreenshotTest : public LobbySceneFixture {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.Init();
        players.Launch();
        Data::TutorialData& tutorial =
            players.Get<App::RepositorySlot::Tutorial>()->DataCollection()->TutorialData;
        // The steps matter as well as the part: until the first box step is complete, the slots
        // show as empty whatever boxes they hold.
        tutorial.BoxPartData->State = Data::TutorialPartState::Complete;
        for (auto& step : tutorial.BoxPartData->StepDataList) step.State = Data::TutorialStepState::Complete;
        auto& boxes = *players.Get<App::RepositorySlot::Box>()->DataCollection();
        // While the tutorial's box part runs, a tutorial box takes slot 0, so none may be left
        // over. Clearing the list makes the first box added land in slot 0.
        boxes.TutorialBoxData.reset();
        boxes.TimedBoxDataList.clear();
        // Boxes fill the slots in the order they are added. The fourth goes to the last slot,
        // where the level lock hides it.
        AddBox("RareBox", "rare-1", Data::DurationEntityState::InProgress, UNLOCKING_SECONDS);
        AddBox("EpicBox", "epic-2", Data::DurationEntityState::Idle, 10800.0);
        AddBox("CommonBox", "common-3", Data::DurationEntityState::Idle, 900.0);
        AddBox("LegendaryBox", "legendary-4", Data::DurationEntityState::Idle, 28800.0);
    }

    // 45 * 60 + 35, shown as "45m 35s". The test repeats 2735 for the price, so the two must
    // change together.
    static constexpr double UNLOCKING_SECONDS = 2735.0;

    // Appends to the list, which takes ownership of the box.
    static void AddBox(const std::string& itemId, const std::string& instanceId,
                       Data::DurationEntityState state, double seconds) {
        auto box = std::make_unique<Data::TimedBoxData>();
        box->ItemId = itemId;
        box->BoxType = Data::BoxType::Timed;
        box->Id = box->ItemInstanceId = instanceId;
        box->CourtId = "1";
        box->DurationState = state;
        box->Duration = seconds;
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Box>()
            ->DataCollection()
            ->TimedBoxDataList.push_back(std::move(box));
    }
};

TEST_F(BoxAreaScreenshotTest, TheHomeScreenShowsAnUnlockingSlotWithItsTimeAndPrice) {
    LoadLobby();
    ASSERT_TRUE(Shown("LobbyView/HomeMenuView/MainContainer/BoxAreaView/BoxSlot_0"));

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    const DrawCommand* time = Drawn(list, std::string(SLOT_0) + "TxtDuration/Face");
    const DrawCommand* price = Drawn(list, std::string(SLOT_0) + "ImgStrip/TxtUnlockPrice/Face");
    const DrawCommand* top = Drawn(list, std::string(SLOT_0) + "ImgBoxTop", DrawCommand::Kind::Rect);
    const DrawCommand* level = Drawn(list, "BoxSlot_3/LockedState/ImgStrip/TxtRequiredLevel/Face");
    // This LockedState lies under FullState: the slot holds a box that waits for another unlock.
    // The level lock of slot 3 sits directly under the slot.
    const DrawCommand* waiting =
        Drawn(list, "BoxSlot_1/FullState/LockedState/Btn_BoxSlot_Info/ImgBoxTop", DrawCommand::Kind::Rect);
    ASSERT_NE(time, nullptr);
    ASSERT_NE(price, nullptr);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(level, nullptr) << "the last slot waits for level 5";
    ASSERT_NE(waiting, nullptr) << "the epic box waits behind the unlock";
    EXPECT_EQ(time->text, "45m 35s");
    // Taken from the calculator, so a change of prices doesn't break the test.
    EXPECT_EQ(price->text,
              std::to_string(Application::Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(2735)));
    EXPECT_EQ(level->text, "5");
    const Platform::SceneObject* lidObject = Platform::SceneObject::Find(
        std::string("LobbyView/HomeMenuView/MainContainer/") + SLOT_0 + "ImgBoxTop");
    ASSERT_NE(lidObject, nullptr);
    // The sprite name contains the ItemId given in SetUp.
    EXPECT_EQ(lidObject->Get<Platform::Image>()->Sprite(), "Image_Box_RareBox_Medium_Top");

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    EXPECT_TRUE(Platform::Screenshot::Capture(Platform::Testing::ShotPath("lobby-box-area.png"), 1920, 1080));
    // A recorded command doesn't prove visible output, so pixels near the command's own colour are
    // counted inside its area.
    EXPECT_GT(CountNear(shot, Area(*time), time->color), 40) << "the countdown is drawn";
    EXPECT_GT(CountNear(shot, Area(*price), price->color), 40) << "the price is drawn";
    EXPECT_GT(CountNear(shot, Area(*top), top->color, 0.02f), 1000) << "the box's lid is drawn";
    // The row sits in the middle of the screen, under the title and clear of the menu bar.
    const Platform::DrawRect lid = Area(*top);
    // y grows downwards: a lid from 300 to 550 would pass both limits.
    EXPECT_GT(lid.y, 200.0f);
    EXPECT_LT(lid.y + lid.h, 700.0f);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
