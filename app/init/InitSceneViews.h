#pragma once

namespace Tessaly::Platform {
class Scene;
}

namespace Tessaly::Swishvale::App {

class AppLoadingView;
class ForceUpdateView;
class InitSceneInitializer;
class InitView;
class NoServerConnectionView;
class SplashView;

// Builds the views of the init scene as the editor would have placed them: the splash and
// loading screen, the no-server view, the force-update popup and the scene initializer.
// No art ships, so the screens are drawn from coloured shapes and texts on canvases of the
// front layer at the reference resolution 1920 x 1080.
//
// Call Create from the init scene's builder. The views register themselves (InitView and
// AppLoadingView Instance) when the scene's objects first become active, that is when the
// builder returns; the splash starts at once: the maker logo for LOGO_CLIP_SECONDS, then the
// game logo and the init ballers, whose clip (BALLER_CLIP_SECONDS) tells the root
// controller that the splash has been seen.
class InitSceneViews {
public:
    InitSceneViews() = delete;

    // Front-layer orders: the loading screen under the no-server view, both under the
    // loading overlay (90) and the scene transition (100); the force-update popup is over
    // everything (ForceUpdateView::SORTING_ORDER).
    static constexpr int LOADING_SCREEN_SORTING_ORDER = 0;
    static constexpr int NO_SERVER_SORTING_ORDER = 10;

    static constexpr const char* LOGO_STATE = "KLogoAnim";
    static constexpr float LOGO_CLIP_SECONDS = 1.0f;
    static constexpr const char* BALLER_STATE = "InitBallersAnim";
    static constexpr float BALLER_CLIP_SECONDS = 1.0f;

    struct Views {
        InitView* Init = nullptr;
        AppLoadingView* Loading = nullptr;
        SplashView* Splash = nullptr;
        NoServerConnectionView* NoServer = nullptr;
        ForceUpdateView* ForceUpdate = nullptr;
        InitSceneInitializer* Initializer = nullptr;
    };

    // Every view of the init scene, made in `scene` while it is being built.
    static Views Create(Platform::Scene& scene);

    // The loading screen alone (its canvas and AppLoadingView, no splash), with the
    // containers as placed: strip lights on, everything else hidden until a look is
    // chosen. The tutorial scene's copy is made this way.
    static AppLoadingView* CreateLoadingScreen(Platform::Scene& scene);
};

}  // namespace Tessaly::Swishvale::App
