// The characters menu drawn off-screen: Kai, a Rare character in Prime at level 23, equipped,
// in the panel with three stars, Upgrade and Customise; the row holding the premium characters
// open at level 5, the defaults and the locked Max and Lou.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "characters/presentation/CharacterInfoTestSupport.h"
#include "characters/presentation/CharacterMenu.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Lobby::Presentation::CharacterMenuController;
using Lobby::Presentation::CharacterMenuModel;
using Lobby::Presentation::CharacterMenuView;
using Platform::DrawCommand;
using Platform::Testing::Area;
using Platform::Testing::CountNear;
using Platform::Testing::Drawn;

// Prepares one equipped character, shows the menu on a canvas and checks the result twice: first
// as recorded draw commands, then as pixels of a captured image. The commands found by path supply
// the areas and colours for the pixel check, so the draw list has to outlive the pointers taken
// from it. The controller is a member rather than a local, which lets TearDown call its DeInit
// even when an assertion ended the test early.
class CharacterMenuScreenshotTest : public CharacterInfoTest {
protected:
    void SetUp() override {
        SWISHVALE_SKIP_WITHOUT_FONTS();
        CharacterInfoTest::SetUp();
        // The binding is a reference, so the assignment changes the manager's own map and not a
        // copy.
        for (auto& [id, played] : *manager->CharacterItemViewLockAnimationMap()) played = true;
        Tessaly::UI::Controls::ScreenBuilder::Canvas(*canvas, "Default", 0);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a skip or a fatal failure in SetUp, so menu can
        // still be null here.
        if (menu) menu->DeInit();
        CharacterInfoTest::TearDown();
    }
    std::unique_ptr<CharacterMenuController> menu;
};

TEST_F(CharacterMenuScreenshotTest, APrimeCharacterEquippedAndTheThreeLists) {
    Place(Premium("kai"), Common::CharacterPeriod::Prime, 3);
    // Written after Place so that 23 has the last word; the panel's level text is compared with it
    // below.
    Premium("kai").TotalLevel = 23;
    manager->CharacterUserData()->EquippedCharacterId = "kai";
    manager->EquipCharacter();
    auto* view = Mvc::MvcFactory::Instance().PlaceView<CharacterMenuView>(*canvas);
    ASSERT_NE(view, nullptr);
    menu = Mvc::MvcFactory::Instance().CreateController<CharacterMenuController>(
        std::make_shared<CharacterMenuModel>(), view);
    menu->Show();
    Run(0.5);

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    // Drawn gives null when no command matches the path, so the checks below use it to prove both
    // presence and absence.
    const DrawCommand* name = Drawn(list, "CharacterEquippedView/ImgNameBg/TxtName/Face");
    const DrawCommand* level = Drawn(list, "GoLevelContainer/TxtLevel/Face");
    const DrawCommand* title = Drawn(list, "CharacterMenuView/TxtTitle/Face");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(name->text, "KAI");
    EXPECT_EQ(level->text, "23");
    // Four positions are probed although three stars are expected, so a fourth star drawn by
    // mistake would give 4 and fail.
    int stars = 0;
    for (int star = 0; star < 4; ++star)
        stars += Drawn(list, "CharacterEquippedView/ImgStar" + std::to_string(star),
                       DrawCommand::Kind::Rect) != nullptr;
    EXPECT_EQ(stars, 3);
    EXPECT_NE(Drawn(list, "BtnUpgrade/Label"), nullptr);
    EXPECT_NE(Drawn(list, "BtnCustomize/Label"), nullptr);
    // Prime at level 23 can still be upgraded, so Upgrade is drawn and Info is not.
    EXPECT_EQ(Drawn(list, "BtnInfo/Label"), nullptr);
    EXPECT_NE(Drawn(list, "CharacterView/Body/ImgCharacter", DrawCommand::Kind::Rect), nullptr)
        << "the panel's picture";
    // The items on screen draw their names, in the lists' order; the rest lie further along the row.
    std::vector<std::string> items;
    for (const DrawCommand& command : list.Commands())
        if (command.kind == DrawCommand::Kind::Text &&
            command.source.find("CharacterItemView_") != std::string::npos &&
            command.source.ends_with("/TxtName/Face"))
            items.push_back(command.text);
    // Vector equality checks the order and the count together, so one extra name on screen fails
    // too.
    EXPECT_EQ(items, (std::vector<std::string>{"Zed", "Amy", "Kai", "Ray", "Pat"}));

    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-characters-menu.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "characters menu: " << path << "\n";
    // A command in the list proves only that the text was submitted. More than 20 pixels near its
    // colour inside its area show that it was not covered or left out of the image.
    for (const DrawCommand* text : {name, level, title})
        EXPECT_GT(CountNear(shot, Area(*text), text->color, 0.1f), 20) << text->text;
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
