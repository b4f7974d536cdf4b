/*
 * Drives the init view's two blocking panels, the no-server view and the force-update popup,
 * through button clicks in a scene built by the shared fixture. The panel tests show a panel
 * through the init view, run a frame, press a button and then read the panel's active flag, the
 * captured log or what the device recorded. Absent collaborators are part of the setup: whoever
 * looks for one is expected to log a single line, and counting those lines shows how far a retry
 * got.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InitSceneTestSupport.h"
#include "app/ServiceContainer.h"
#include "app/init/ForceUpdateView.h"
#include "app/init/InitView.h"
#include "app/init/NoServerConnectionView.h"
#include "app/init/UrlConfig.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

using namespace Tessaly;
using Tessaly::Swishvale::App::ForceUpdateView;
using Tessaly::Swishvale::App::InitView;
using Tessaly::Swishvale::App::ServiceContainer;
using Tessaly::Swishvale::App::UrlConfig;

namespace {

class InitViewTest : public Swishvale::App::Testing::InitSceneTest {
protected:
    // The path starts at the init view's own object, whereas the inherited Part starts at the
    // loading screen.
    Platform::SceneObject& InitPart(const std::string& path) {
        Platform::SceneObject* found = views.Init->Object().FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Clicks a button of the init view as the pointer would and lets its 0.1 s pass.
    void Press(const std::string& path) {
        InitPart(path).Get<Platform::Button>()->Click();
        engine.RunFor(0.15, FRAME);
    }
};

TEST_F(InitViewTest, RetryHidesTheNoServerViewAndRetriesTheConnection) {
    // The callback runs before the views are placed, so the container already exists when they are
    // built.
    LoadInitScene([](Platform::Scene& scene) {
        scene.CreateObject("ServiceContainer")->AddBehaviour<ServiceContainer>();
    });
    Platform::SceneObject& view = InitPart("NoServerConnectionView");
    EXPECT_FALSE(view.ActiveSelf());

    views.Init->ShowNoServerConnectionView();
    EXPECT_TRUE(view.ActiveSelf());
    engine.Tick(FRAME);
    // Capturing starts after the scene has loaded, so lines logged during the load stay out of the
    // counts.
    Platform::LogCapture log;
    Press("NoServerConnectionView/Panel/BtnRetry");
    EXPECT_FALSE(view.ActiveSelf());
    // The container's retry asks for the first missing step, the login, of a backend not made.
    EXPECT_EQ(Core::MissingLine::Count(log, "ServiceContainer", "PlayFabService"), 1);

    // A new failure shows it again, and its retry works again.
    views.Init->ShowNoServerConnectionView();
    engine.Tick(FRAME);
    Press("NoServerConnectionView/Panel/BtnRetry");
    EXPECT_FALSE(view.ActiveSelf());
    // The same capture is still open, so the count adds up: one line from the first retry and one
    // from this.
    EXPECT_EQ(Core::MissingLine::Count(log, "ServiceContainer", "PlayFabService"), 2);
}

TEST_F(InitViewTest, WithoutAServiceContainerTheRetryIsSkippedWithOneLine) {
    LoadInitScene();
    views.Init->ShowNoServerConnectionView();
    engine.Tick(FRAME);
    Platform::LogCapture log;
    Press("NoServerConnectionView/Panel/BtnRetry");
    // The view hides although nothing takes the retry, and the missing line now names the view as
    // the one who looked.
    EXPECT_FALSE(InitPart("NoServerConnectionView").ActiveSelf());
    EXPECT_EQ(Core::MissingLine::Count(log, "NoServerConnectionView", "ServiceContainer"), 1);
}

TEST_F(InitViewTest, TheForceUpdatePopupCoversEverythingAndItsButtonOpensTheStoreAndQuits) {
    LoadInitScene();
    engine.Tick(FRAME);
    views.Init->ShowForceUpdatePopup();
    Platform::SceneObject& view = InitPart("ForceUpdateView");
    ASSERT_TRUE(view.ActiveSelf());
    auto* canvas = view.Get<Platform::Canvas>();
    EXPECT_EQ(canvas->SortingLayerName(), "AppFront");
    EXPECT_EQ(canvas->SortingOrder(), 32767);
    // The last canvas in the drawing list lies on top, so this checks the combined outcome of
    // layer and order, not just the two settings.
    EXPECT_EQ(Platform::Canvas::DrawingCanvases().back(), canvas);
    using Text = Swishvale::Components::UI::BorderedTextUIComponent;
    EXPECT_EQ(InitPart("ForceUpdateView/Panel/TxtFirstHeader").Get<Text>()->Text(), "NEW UPDATE AVAILABLE!");
    EXPECT_EQ(InitPart("ForceUpdateView/Panel/TxtSecondHeader").Get<Text>()->Text(),
              "PLEASE UPDATE THE GAME FOR MORE FUN!");
    EXPECT_TRUE(InitPart("ForceUpdateView/Dim").Get<Platform::Image>()->RaycastTarget())
        << "it takes every tap";

    engine.Tick(FRAME);
    // Checked before the press, so that the request found at the end can only come from the
    // button.
    EXPECT_FALSE(Platform::Device::QuitRequested());
    Press("ForceUpdateView/Panel/BtnUpdate");
    EXPECT_EQ(Platform::Device::OpenedUrls(), std::vector<std::string>{UrlConfig::AppUrlStore});
    EXPECT_EQ(std::string(UrlConfig::AppUrlStore),
              "https://play.google.com/store/apps/details?id=games.tessaly.swishvale");
    EXPECT_TRUE(Platform::Device::QuitRequested());
}

TEST_F(InitViewTest, TheInitializerSkipsTheFlyLayerCameraWithOneLineBeforeItsFirstFrame) {
    // The capture has to open before the load, because the line is due before the first frame.
    // Three frames then show that it is not repeated on every frame.
    Platform::LogCapture log;
    LoadInitScene();
    engine.Run(3, FRAME);
    EXPECT_EQ(Core::MissingLine::Count(log, "InitSceneInitializer", "CurrencyAnimationUI"), 1);
}

}  // namespace
