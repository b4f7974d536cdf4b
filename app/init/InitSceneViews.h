#pragma once

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::App {

class AppLoadingView;

// The init scene's screens that another scene reuses.
struct InitSceneViews {
    InitSceneViews() = delete;

    // The loading screen without the splash, on its own canvas on `root` (the tutorial
    // scene's download screen).
    static AppLoadingView& CreateLoadingScreen(Platform::SceneObject& root);
};

}  // namespace Tessaly::Swishvale::App
