// A screen built from widgets, clicked through the pointer and drawn off-screen.

#include <gtest/gtest.h>

#include <functional>

#include "WidgetTestSupport.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

using namespace Tessaly::Platform;
using namespace Tessaly::Platform::Testing;

namespace {

constexpr Color RED = Color::FromBytes(255, 0, 0);
constexpr Color BLUE = Color::FromBytes(0, 0, 255);
constexpr Color GREEN = Color::FromBytes(0, 255, 0);
constexpr Color WHITE = Color::White();
class ScreenshotTest : public WidgetTest {};

}  // namespace

TEST_F(ScreenshotTest, MenuClickedByPointerAndDrawnWhereItStands) {
    // A play button in the lower middle, a title with one tagged word, and a scroll list.
    Image* play = PlaceImage(Root(), "Play", {960, 200}, {400, 120});
    play->SetColor(BLUE);
    Button* button = play->Object().AddBehaviour<Button>();
    int clicks = 0;
    button->Clicked.Add([&] { ++clicks; });

    RectTransform* titleRect = Place(Root(), "Title", {960, 800}, {1200, 160});
    Text* title = titleRect->Object().AddBehaviour<Text>();
    title->SetFontSize(120);
    title->SetColor(WHITE);
    title->SetText("WIN <color=#FF0000>BIG</color>");

    Image* list = PlaceImage(Root(), "List", {300, 540}, {300, 500});
    list->SetColor(GREEN);
    list->Object().AddBehaviour<ScrollView>();

    Tap({960, 200});
    EXPECT_EQ(clicks, 1) << "the listener runs in the frame of the click";
    Tap({960, 500});
    EXPECT_EQ(clicks, 1) << "a tap beside the button does nothing";

    PixelImage shot = Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    EXPECT_TRUE(Near(shot.Pixel(960, 200), BLUE));
    EXPECT_TRUE(Near(shot.Pixel(1300, 200), camera->Background()));
    EXPECT_TRUE(Near(shot.Pixel(300, 540), GREEN));

    // The title's white letters sit left of centre, the red tagged word right of it.
    DrawRect left{360, 730, 600, 140}, right{960, 730, 600, 140};
    EXPECT_GT(CountNear(shot, left, WHITE), 200);
    EXPECT_EQ(CountNear(shot, left, RED), 0);
    EXPECT_GT(CountNear(shot, right, RED), 200);
}

TEST_F(ScreenshotTest, PopupLayerCoversLobbyLayer) {
    // The popup canvas is made first: its layer, not its age, puts it on top.
    Canvas* popup = SceneObject::Create("PopupCanvas")->AddBehaviour<Canvas>();
    popup->SetSortingLayer("Popup");
    canvas->SetSortingLayer("Lobby");
    canvas->SetSortingOrder(500);
    PlaceImage(popup->Object(), "Dialog", {960, 540}, {600, 400})->SetColor(RED);
    PlaceImage(Root(), "Home", {960, 540}, {1000, 600})->SetColor(BLUE);
    engine.Tick(FRAME);

    PixelImage shot = Screenshot::CaptureImage(1920, 1080);
    EXPECT_TRUE(Near(shot.Pixel(960, 540), RED));
    EXPECT_TRUE(Near(shot.Pixel(600, 540), BLUE)) << "the lobby shows around the popup";
}

#include "platform/headless/SceneDump.h"
#include "platform/widgets/WidgetDump.h"

TEST_F(ScreenshotTest, SceneDumpCarriesLabelsAndControls) {
    Place(Root(), "Title", {960, 800}, {600, 100})->Object().AddBehaviour<Text>()->SetText("<b>Hi</b>");
    PlaceImage(Root(), "Play", {960, 200}, {200, 100})
        ->Object()
        .AddBehaviour<Button>()
        ->SetInteractable(false);
    WidgetDump::Install();
    nlohmann::json dump = SceneDump::Capture();
    SceneDump::ClearDescribers();
    std::string text = dump.dump();
    EXPECT_NE(text.find(R"("text":"Hi")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("interactable":false)"), std::string::npos) << text;
}

// The dump tells what a check of a screenshot needs: the placeholder a picture stands for and
// where it lies, and a label's drawn size and where its lines fall (screen pixels).
TEST_F(ScreenshotTest, SceneDumpNamesPicturesAndPlacesTheLinesOfLabels) {
    Image* plate = PlaceImage(Root(), "Plate", {960, 540}, {400, 90});
    plate->SetSprite("Image_Plate");
    auto* name = Place(plate->Object(), "TxtName", {200, 45}, {380, 76})->Object().AddBehaviour<Text>();
    name->SetText("Player_2484697820");
    name->SetFontSize(50);
    name->SetWordWrap(false);
    name->SetAutoSize(true);
    name->SetAutoSizeRange(24, 50);
    WidgetDump::Install();
    const nlohmann::json dump = SceneDump::Capture();
    SceneDump::ClearDescribers();
    const nlohmann::json* plateEntry = nullptr;
    const nlohmann::json* nameEntry = nullptr;
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& o) {
        if (o.value("name", "") == "Plate") plateEntry = &o;
        if (o.value("name", "") == "TxtName") nameEntry = &o;
        if (o.contains("children"))
            for (const auto& child : o.at("children")) visit(child);
    };
    for (const auto& scene : dump["scenes"])
        for (const auto& root : scene["objects"]) visit(root);
    ASSERT_NE(plateEntry, nullptr);
    ASSERT_NE(nameEntry, nullptr);
    EXPECT_EQ(plateEntry->value("sprite", ""), "Image_Plate");
    EXPECT_EQ(plateEntry->at("screenRect"), nlohmann::json::array({760, 495, 400, 90}));
    // Estimated metrics: seventeen characters of 0.55 em fit across 380 at 40, 1.2 em tall.
    EXPECT_FLOAT_EQ(nameEntry->value("fontSize", 0.0f), 40.0f);
    const auto& lines = nameEntry->at("textRect");
    EXPECT_NEAR(lines[0].get<float>(), 960 - 17 * 22 / 2.0f, 0.01f);
    EXPECT_NEAR(lines[1].get<float>(), 540 - 24, 0.01f);
    EXPECT_NEAR(lines[2].get<float>(), 17 * 22, 0.01f);
    EXPECT_NEAR(lines[3].get<float>(), 48, 0.01f);
}
