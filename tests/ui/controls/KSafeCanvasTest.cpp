/*
 * Checks how KSafeCanvas fits areas to the device's safe area and reports changes of orientation
 * and resolution. Tests alter the simulated device, tick the engine and then read the anchors of
 * the areas and the list of events heard. The list of canvases, the events and the last seen
 * screen values are shared by the whole class, so several tests create or destroy canvases to see
 * which one watches and what outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/device/Device.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KSafeCanvas.h"

using namespace Tessaly;
using Tessaly::Platform::Device;
using Tessaly::Platform::PixelRect;
using Tessaly::Platform::RectTransform;
using Tessaly::Platform::SceneObject;
using Tessaly::Platform::ScreenOrientation;
using Tessaly::Platform::Vec2;
using Tessaly::UI::KSafeCanvas;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// A phone held upright: 1170 x 2532 pixels with a notch and a home bar.
class KSafeCanvasTest : public UI::Testing::UiTest {
protected:
    KSafeCanvasTest() : UiTest({1170, 2532}) {
        Device::SetOrientation(ScreenOrientation::Portrait);
        // The rectangle is x, y, width and height in pixels, so the safe area spans y from 102 to
        // 102 + 2361 = 2463 of 2532. It is set before a canvas exists, so the first canvas finds
        // the phone in this state.
        Device::SetSafeArea({0, 102, 1170, 2361});
        // The events belong to the class, so they can be subscribed to before a canvas exists.
        // Both write to one list, which also shows their order.
        KSafeCanvas::onOrientationChange.Add([this] { heard.push_back("orientation"); });
        KSafeCanvas::onResolutionChange.Add([this] { heard.push_back("resolution"); });
    }

    // A canvas with a safe canvas and one area to fit ("SafeArea", full size at first).
    KSafeCanvas* MakeSafeCanvas(const std::string& name, RectTransform** areaOut = nullptr) {
        SceneObject* object = SceneObject::Create(name);
        object->AddBehaviour<Platform::Canvas>()->SetReferenceResolution({1170, 2532});
        RectTransform* area = RectTransform::Create(*object, "SafeArea");
        area->Stretch();
        auto* safe = object->AddBehaviour<KSafeCanvas>();
        // Handed over before the caller's first tick, because the areas are fitted when the
        // behaviour starts.
        safe->SetSafeAreaTransformList({area});
        if (areaOut) *areaOut = area;
        return safe;
    }
    static void ExpectAnchors(const RectTransform& area, Vec2 min, Vec2 max) {
        // The tolerance admits expected values written with six decimals.
        EXPECT_NEAR(area.AnchorMin().x, min.x, 1e-6f);
        EXPECT_NEAR(area.AnchorMin().y, min.y, 1e-6f);
        EXPECT_NEAR(area.AnchorMax().x, max.x, 1e-6f);
        EXPECT_NEAR(area.AnchorMax().y, max.y, 1e-6f);
    }

    std::vector<std::string> heard;
};

}  // namespace

TEST_F(KSafeCanvasTest, AtStartTheAreasAreAnchoredToTheSafeArea) {
    RectTransform* area = nullptr;
    MakeSafeCanvas("Canvas_Safe", &area);
    engine.Tick(FRAME);
    // Anchors are fractions of the screen: 102 / 2532 = 0.040284 at the bottom and 2463 / 2532 =
    // 0.972749 at the top. The full width is safe, so x runs from 0 to 1.
    ExpectAnchors(*area, {0.0f, 0.040284f}, {1.0f, 0.972749f});
    EXPECT_TRUE(heard.empty()) << "the first canvas recorded the screen as it found it";
}

TEST_F(KSafeCanvasTest, RotatingToLandscapeRaisesOnlyTheOrientationChange) {
    RectTransform* area = nullptr;
    MakeSafeCanvas("Canvas_Safe", &area);
    engine.Tick(FRAME);
    EXPECT_FALSE(KSafeCanvas::isLandscape());

    Device::SetOrientation(ScreenOrientation::LandscapeRight);
    // Turning also swaps width and height, yet this must not count as a resolution change as well.
    Device::SetScreenSize(2532, 1170);
    Device::SetSafeArea({132, 0, 2268, 1170});
    engine.Tick(FRAME);
    EXPECT_EQ(heard, std::vector<std::string>{"orientation"});
    EXPECT_TRUE(KSafeCanvas::isLandscape());
    // The right anchor comes from the far edge, 132 + 2268 = 2400, not from the width.
    ExpectAnchors(*area, {132.0f / 2532.0f, 0.0f}, {2400.0f / 2532.0f, 1.0f});

    engine.Run(3, FRAME);
    EXPECT_EQ(heard, std::vector<std::string>{"orientation"}) << "each change is reported once";

    Device::SetScreenSize(2400, 1170);  // a window resized without turning
    engine.Tick(FRAME);
    EXPECT_EQ(heard, (std::vector<std::string>{"orientation", "resolution"}));
    EXPECT_TRUE(KSafeCanvas::isLandscape());
}

TEST_F(KSafeCanvasTest, AnOrientationChangeAloneDoesNotRefitTheAreas) {
    RectTransform* area = nullptr;
    MakeSafeCanvas("Canvas_Safe", &area);
    engine.Tick(FRAME);
    Device::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    // Puts the area at full size by hand as a marker: a refit would move the anchors back to about
    // 0.04 and 0.97, so finding them untouched proves that none took place.
    area->SetAnchors({0, 0}, {1, 1});
    engine.Tick(FRAME);
    EXPECT_EQ(heard, std::vector<std::string>{"orientation"});
    ExpectAnchors(*area, {0, 0}, {1, 1});
}

TEST_F(KSafeCanvasTest, OnlyTheOldestCanvasWatchesAndASafeAreaChangeRefitsEveryCanvas) {
    RectTransform* firstArea = nullptr;
    RectTransform* secondArea = nullptr;
    KSafeCanvas* first = MakeSafeCanvas("Canvas_First", &firstArea);
    KSafeCanvas* second = MakeSafeCanvas("Canvas_Second", &secondArea);
    engine.Tick(FRAME);
    ASSERT_EQ(KSafeCanvas::helpers(), (std::vector<KSafeCanvas*>{first, second}));

    // Both changes land in the same frame: the safe area must reach both canvases, while the turn
    // must be reported once.
    Device::SetSafeArea({0, 0, 1170, 2400});
    Device::SetOrientation(ScreenOrientation::LandscapeLeft);
    engine.Tick(FRAME);
    EXPECT_EQ(heard, std::vector<std::string>{"orientation"}) << "raised by one canvas only";
    ExpectAnchors(*firstArea, {0, 0}, {1, 2400.0f / 2532.0f});
    ExpectAnchors(*secondArea, {0, 0}, {1, 2400.0f / 2532.0f});

    SceneObject::Destroy(&first->Object());
    // Lets the destroyed canvas leave the list before the next turn, so the second canvas is the
    // oldest by then.
    engine.Tick(FRAME);
    EXPECT_EQ(KSafeCanvas::helpers(), std::vector<KSafeCanvas*>{second});
    Device::SetOrientation(ScreenOrientation::Portrait);
    engine.Tick(FRAME);
    EXPECT_EQ(heard, (std::vector<std::string>{"orientation", "orientation"})) << "the survivor watches now";
}

TEST_F(KSafeCanvasTest, TheLastSeenValuesAreRecordedOnlyByTheFirstCanvasOfTheRun) {
    KSafeCanvas* first = MakeSafeCanvas("Canvas_Init");
    engine.Tick(FRAME);
    SceneObject::Destroy(&first->Object());
    engine.Tick(FRAME);
    ASSERT_TRUE(KSafeCanvas::helpers().empty());

    // Turned while no safe canvas lived: the next scene's canvas still sees the change.
    Device::SetOrientation(ScreenOrientation::LandscapeLeft);
    MakeSafeCanvas("Canvas_Lobby");
    // The new canvas compares with the portrait values recorded by the destroyed one. Had it
    // recorded the screen at its own start, the turn would go unnoticed.
    engine.Tick(FRAME);
    EXPECT_EQ(heard, std::vector<std::string>{"orientation"});
}

TEST_F(KSafeCanvasTest, SafeAreaSizeComesFromTheFirstCanvasWithAnArea) {
    EXPECT_EQ(KSafeCanvas::GetCanvasSize(), Vec2{}) << "no canvas registered";
    SceneObject* plain = SceneObject::Create("Canvas_Plain");
    plain->AddBehaviour<Platform::Canvas>()->SetReferenceResolution({1170, 2532});
    // Gets no area list and stays registered to the end, so the later size has to come from a
    // canvas further down the list.
    plain->AddBehaviour<KSafeCanvas>();
    engine.Tick(FRAME);
    const Vec2 canvasSize = KSafeCanvas::GetCanvasSize();
    EXPECT_NEAR(canvasSize.x, 1170.0f, 0.01f);
    EXPECT_NEAR(canvasSize.y, 2532.0f, 0.01f);
    // Without an area the whole canvas counts as safe.
    EXPECT_EQ(KSafeCanvas::GetSafeAreaSize(), canvasSize) << "no canvas has an area";

    RectTransform* area = nullptr;
    MakeSafeCanvas("Canvas_Safe", &area);
    engine.Tick(FRAME);
    const Vec2 size = KSafeCanvas::GetSafeAreaSize();
    EXPECT_NEAR(size.x, 1170.0f, 0.01f);
    // The fitted height is 2463 - 102 = 2361, as canvas units equal pixels here. Stretched anchors
    // with zero offsets give a size delta of zero, which would be the wrong thing to read.
    EXPECT_NEAR(size.y, 2361.0f, 0.01f) << "the fitted area, not its size delta (zero offsets)";
}
