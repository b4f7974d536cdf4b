#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tessaly::Platform {
class Scene;
class SceneManager;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::App {

// The app's six scenes as the engine loads them. Each scene's contents come with the
// subsystem that owns them: so far the init scene holds the service container (with the
// timer and audio services), the scene controller, the scene transition and the loading
// overlay, and the reset scene holds the restart's controller.
class AppScenes {
public:
    AppScenes() = delete;

    // The objects kept across loads that the restart destroys, so that the next launch
    // makes them fresh: the root controller (its restart flag is cleared only when it is
    // made, and while it is set nothing is saved), the service container (whose store
    // step continues a launch once per container, and which holds the scene services as
    // its children) and the app manager container (with its scene managers).
    static inline const std::vector<std::string> RESET_OBJECT_NAMES = {"AppController", "ServiceContainer",
                                                                       "AppManagerContainer"};

    // Runs at the end of the init scene's build: its containers and scene services are placed
    // and hold nothing yet (the launch makes their parts once the scene has loaded).
    using InitPlaced = std::function<void(Platform::Scene&)>;

    // Registers "01-Init", "02-Tutorial", "03-Lobby", "04-Game", "05-Training" and
    // "99-Reset" with the engine's scene manager (replacing earlier builders), and the
    // developer build's login test scene "98-TestLogin". The game
    // passes no `initPlaced`; a test passes one to put its own parts into the slots first.
    static void Register(Platform::SceneManager& scenes, InitPlaced initPlaced = {});
};

}  // namespace Tessaly::Swishvale::App
