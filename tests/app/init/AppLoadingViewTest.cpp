/*
 * Runs the init scene's loading screen through its looks: the splash logo, the ballers whose clip
 * end is reported to the app controller, the download look, the version and backend id texts, and
 * the notice for failed downloads. The base fixture loads the scene and finds its parts by name,
 * and the helpers here turn container visibility into a list that can be compared at once. Tests
 * must load the scene before they use the loading view, and set up a fake controller, version or
 * stored id before that load when the scene needs it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InitSceneTestSupport.h"
#include "app/AppTestFakes.h"
#include "app/init/InitView.h"
#include "app/init/SplashView.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "framework/core/KMissing.h"

using namespace Tessaly;
using Tessaly::Swishvale::App::AppLoadingView;
using Tessaly::Swishvale::App::InitializationState;
using Tessaly::Swishvale::App::InitView;
using Tessaly::Swishvale::App::IPlayFabStartUp;
using Tessaly::Swishvale::App::SplashView;
using Tessaly::Swishvale::App::Testing::FakeAppController;
using Tessaly::Swishvale::Backend::PlayFabLoginDataStore;
using Tessaly::Swishvale::Infrastructure::Addressables::AssetDownloadsFailedEventArgs;
using Tessaly::Swishvale::Infrastructure::Addressables::AssetGroupFailure;

namespace {

class AppLoadingViewTest : public Swishvale::App::Testing::InitSceneTest {
protected:
    // Which containers show, in the order of the look table.
    std::vector<bool> Containers() const {
        // Each position stands for one container, so an expected list must keep the order of the
        // names below. The last one, the strip light, stays on in all the looks tested here.
        std::vector<bool> shown;
        for (const char* name :
             {"LoadingBallContainer", "SwishvaleLogoContainer", "CardsContainer", "InitBallersContainer",
              "DownloadingBallersContainer", "StripLightContainer"})
            shown.push_back(Shown(name));
        return shown;
    }
    // Counts root objects by name, to show that a surplus copy is really gone from the scene.
    int Roots(const std::string& name) {
        int count = 0;
        for (Platform::SceneObject* root : engine.Scenes().AllRootObjects())
            if (root->Name() == name) ++count;
        return count;
    }
};

TEST_F(AppLoadingViewTest, TheSplashBringsUpTheLogoThenTheBallersWhoseEndReachesTheAppController) {
    // Nothing hands the fake to the view; that it exists is enough for the view to reach it. The
    // next test leaves it out and gets the missing line.
    FakeAppController controller;
    LoadInitScene();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(Shown("VfxContainer")) << "the splash turns the effects on";
    EXPECT_EQ(Containers(), (std::vector<bool>{false, false, false, false, false, true})) << "as placed";

    // The extra 0.05 seconds is two and a half frames, so the check does not fall on the very
    // frame where the clip ends.
    engine.RunFor(SplashView::LOGO_CLIP_SECONDS + 0.05, FRAME);
    EXPECT_FALSE(Shown("SplashView/KLogo"));
    EXPECT_EQ(Containers(), (std::vector<bool>{false, true, false, true, false, true}));
    EXPECT_EQ(controller.splashes, 0);

    engine.RunFor(AppLoadingView::BALLER_CLIP_SECONDS + 0.05, FRAME);
    EXPECT_EQ(controller.splashes, 1);
    // A looping clip would reach its end again and raise the count.
    engine.RunFor(2.0, FRAME);
    EXPECT_EQ(controller.splashes, 1) << "the ballers' clip does not loop";
}

TEST_F(AppLoadingViewTest, WithoutAnAppControllerTheSplashEndIsSkippedWithOneLine) {
    Platform::LogCapture log;
    LoadInitScene();
    // Long enough for the logo and the ballers' clip to end, which is when the controller is
    // looked up.
    engine.RunFor(3.0, FRAME);
    EXPECT_EQ(Core::MissingLine::Count(log, "AppLoadingView", "AppController"), 1);
}

TEST_F(AppLoadingViewTest, TheDownloadLookSwapsTheContainersAndAnOtherStateChangesNothing) {
    LoadInitScene();
    engine.RunFor(1.1, FRAME);
    loading->SetStateToDownload();
    EXPECT_EQ(Containers(), (std::vector<bool>{true, false, true, false, true, true}));
    // A state without a look of its own must leave the last look standing, not hide everything.
    loading->RefreshContainers(static_cast<InitializationState>(2));
    EXPECT_EQ(Containers(), (std::vector<bool>{true, false, true, false, true, true}));
    // Going back swaps each container except the strip light, so no part of the download look
    // remains.
    loading->RefreshContainers(InitializationState::Initialization);
    EXPECT_EQ(Containers(), (std::vector<bool>{false, true, false, true, false, true}));
}

TEST_F(AppLoadingViewTest, TheVersionAndTheBackendIdTexts) {
    Platform::Device::SetAppVersion("2.7.1");
    PlayFabLoginDataStore::SetPlayFabId("9F3A2C1D");
    LoadInitScene();
    EXPECT_EQ(TextOf("TxtVersion"), "v.2.7.1");
    EXPECT_FALSE(Shown("TxtPlayFabId")) << "hidden before the login succeeded, whatever is stored";

    // The backend calls it right after a successful login.
    loading->InitPlayFabIdText();
    EXPECT_TRUE(Shown("TxtPlayFabId"));
    EXPECT_EQ(TextOf("TxtPlayFabId"), "ID: 9F3A2C1D");

    // With an empty id the text is hidden again, instead of showing a bare "ID: ".
    PlayFabLoginDataStore::SetPlayFabId("");
    loading->InitPlayFabIdText();
    EXPECT_FALSE(Shown("TxtPlayFabId"));

    PlayFabLoginDataStore::SetPlayFabId("77AA");
    // With the flag set, Init fills and shows the id itself, with no separate call to
    // InitPlayFabIdText.
    IPlayFabStartUp::PLAYFAB_LOGIN_SUCCESS = true;
    loading->Init(InitializationState::Initialization);
    EXPECT_TRUE(Shown("TxtPlayFabId"));
    EXPECT_EQ(TextOf("TxtPlayFabId"), "ID: 77AA");
}

TEST_F(AppLoadingViewTest, AFailedDownloadShowsItsNoticeWhoseRetryHidesItAndRetriesOnce) {
    LoadInitScene();
    engine.Tick(FRAME);
    EXPECT_FALSE(Shown("DownloadFailed"));
    int retries = 0;
    // Two failed groups, and the notice shows their number: "2 game packs".
    AssetDownloadsFailedEventArgs failed({{"Lobby", "timeout"}, {"Game", "timeout"}});
    loading->ShowAssetDownloadFailed(failed, [&] { ++retries; });
    // Both callbacks raise the same counter, so a count of 1 after the click proves that only one
    // of them ran.
    loading->ShowAssetDownloadFailed(failed, [&] { ++retries; });  // shown twice, one retry
    EXPECT_TRUE(Shown("DownloadFailed"));
    EXPECT_EQ(TextOf("DownloadFailed/TxtDownloadFailed"), "2 game packs could not be downloaded.");

    Platform::Button* retry = Part("DownloadFailed/BtnRetry").Get<Platform::Button>();
    engine.Tick(FRAME);  // the button starts
    retry->Click();
    engine.RunFor(0.15, FRAME);
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(Shown("DownloadFailed"));
    // The notice is hidden by now, and a further click on its button must not retry again.
    retry->Click();
    engine.RunFor(0.15, FRAME);
    EXPECT_EQ(retries, 1);
}

TEST_F(AppLoadingViewTest, ASecondCopyInTheSceneRemovesItselfAndTheFirstStays) {
    FakeAppController controller;
    // Builds the scene with two copies of its views.
    LoadInitScene(nullptr, 2);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading, views.Loading);
    EXPECT_EQ(InitView::Instance(), views.Init);
    // The surplus copies need a frame to leave the scene, so the roots are counted after it.
    engine.Tick(FRAME);
    EXPECT_EQ(Roots("AppLoadingView"), 1);
    EXPECT_EQ(Roots("InitView"), 1);
    EXPECT_EQ(AppLoadingView::Instance(), views.Loading);
    EXPECT_EQ(InitView::Instance(), views.Init);

    // Enough time for both clips; a second screen still running would report its own splash and
    // make the count 2.
    engine.RunFor(2.5, FRAME);
    EXPECT_EQ(controller.splashes, 1) << "only the first screen reports its splash";
}

}  // namespace
